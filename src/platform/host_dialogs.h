#pragma once
// The host's dialogs as a model, not a drawing: alerts, toasts, permission requests, the
// store-review prompt and the video stand-in card. The engine's UI draws what is open;
// the probe and tests press buttons by their English label.
//
// Callbacks never fire inside a show/request call: they fire from press(), dismiss() or update().
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DialogKind { Alert, Permission, ReviewPrompt, VideoCard };
const char* dialogKindName(DialogKind kind);

struct DialogButton {
  std::string label;               // English; what press() matches
  std::function<void()> callback;  // may be empty
  std::string text;                // shown text when it differs from the label (translated)
};

struct DialogButtonView {
  std::string label;
  std::string text;
};

struct DialogView {
  int id = 0;
  DialogKind kind = DialogKind::Alert;
  std::string title;
  std::string message;
  std::vector<DialogButtonView> buttons;
  double secondsLeft = 0;  // video card only
};

struct ToastView {
  int id = 0;
  std::string text;
  double secondsLeft = 0;
};

class HostDialogs {
 public:
  static constexpr double kVideoSeconds = 5.0;

  // One or two buttons; with none, a single "OK". Returns the dialog id.
  int showAlert(std::string title, std::string message, std::vector<DialogButton> buttons = {});
  int showToast(std::string text, double seconds);

  // A dialog with "Allow" and "Deny"; the callback gets the answer. A permission granted
  // earlier is answered true at the next update() without a dialog (returns 0 then).
  // `rationale` is shown in the message when the player denied it before.
  int requestPermission(const std::string& name, const std::function<void(bool granted)>& callback,
                        const std::string& rationale = {});
  bool permissionGranted(std::string_view name) const;
  // Android's rationale query: true after the player denied the permission once.
  bool shouldShowPermissionRationale(std::string_view name) const;

  // The store-review prompt with the game's own words, and "Rate" / "Not now". On the desktop
  // only this dialog.
  int showReviewPrompt(std::string title, std::string message,
                       const std::function<void(bool rated)>& done = {});

  // The stand-in for a video: counts down `seconds` of real time in update(), then closes
  // itself with done(true); its "Close" button ends it early with done(false).
  int showVideoCard(std::function<void(bool watched)> done, double seconds = kVideoSeconds);

  // Presses the button with this English label (exact, else case-insensitive). The dialog
  // closes first, then the button's callback runs. False when no such dialog or button.
  bool press(int dialogId, std::string_view label);
  // Presses the label on the newest open dialog that has it: the probe's `dialog:OK`.
  bool pressOnTop(std::string_view label);
  // The back key: presses the last button (Cancel, Deny, Close, Not now; the only one).
  bool dismiss(int dialogId);
  // Closes without any callback.
  bool close(int dialogId);

  // Advances toasts and video cards by real (not game) seconds and runs deferred answers.
  void update(double realSeconds);

  bool isOpen(int dialogId) const;
  std::vector<DialogView> openDialogs() const;  // oldest first; the last is on top
  std::vector<ToastView> toasts() const;
  bool empty() const { return dialogs_.empty() && toasts_.empty(); }
  // One line per open dialog and toast, for logs and the probe.
  std::string describe() const;

 private:
  struct Dialog {
    DialogView view;
    std::vector<std::function<void()>> callbacks;  // one per button
    std::function<void(bool)> videoDone;
  };
  int open(DialogKind kind, std::string title, std::string message,
           std::vector<DialogButton> buttons);
  Dialog* find(int id);
  const Dialog* find(int id) const;
  bool pressIndex(int id, std::size_t index);
  static std::string videoMessage(double secondsLeft);

  std::vector<Dialog> dialogs_;
  std::vector<ToastView> toasts_;
  std::vector<std::function<void()>> deferred_;
  std::set<std::string, std::less<>> granted_;
  std::set<std::string, std::less<>> denied_;
  int nextId_ = 1;
};

}  // namespace platform

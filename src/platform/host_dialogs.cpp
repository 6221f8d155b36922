/*
 * Keeps the open dialogs in one list, oldest first, and turns button presses and elapsed time into
 * callbacks. The show and request methods build their buttons and hand them to open(), which gives
 * the dialog an id and splits a button into a view for drawing and a callback kept beside it.
 * Presses end in pressIndex(), which removes the dialog before running the callback, so the
 * callback may change the list. Time enters through update(), which ages toasts, ends video cards
 * and delivers the permission answers that requestPermission() put off.
 */
#include "platform/host_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {
bool equalNoCase(std::string_view a, std::string_view b) {
  // The size test must come first, because std::equal takes the length from a alone and would read
  // past the end of a shorter b. The casts are there because std::tolower is undefined for
  // negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

const char* dialogKindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::Alert:
      return "alert";
    case DialogKind::Permission:
      return "permission";
    case DialogKind::ReviewPrompt:
      return "review";
    case DialogKind::VideoCard:
      return "video";
  }
  // Reached only by a value outside the enumeration, since the switch covers all four kinds.
  return "dialog";
}

int HostDialogs::open(DialogKind kind, std::string title, std::string message,
                      std::vector<DialogButton> buttons) {
  Dialog dialog;
  // Dialogs and toasts draw from the same counter, so an id is never shared between the two. It
  // starts at 1, which leaves 0 free as the "no dialog" result of requestPermission().
  dialog.view.id = nextId_++;
  dialog.view.kind = kind;
  dialog.view.title = std::move(title);
  dialog.view.message = std::move(message);
  for (DialogButton& b : buttons) {
    // The view and the callback are pushed together, so index i means the same button in both
    // lists; pressIndex() relies on that. A button without its own text shows its label. The label
    // is copied, not moved, because it may be needed twice here.
    dialog.view.buttons.push_back({b.label, b.text.empty() ? b.label : b.text});
    dialog.callbacks.push_back(std::move(b.callback));
  }
  int id = dialog.view.id;
  dialogs_.push_back(std::move(dialog));
  return id;
}

int HostDialogs::showAlert(std::string title, std::string message,
                           std::vector<DialogButton> buttons) {
  if (buttons.empty())
    buttons.push_back({"OK", {}});
  // Buttons past the second are dropped along with their callbacks.
  if (buttons.size() > 2)
    buttons.resize(2);
  return open(DialogKind::Alert, std::move(title), std::move(message), std::move(buttons));
}

// The toast stays listed until an update() brings its time to zero or below, so even one with 0
// seconds is visible until the next update().
int HostDialogs::showToast(std::string text, double seconds) {
  int id = nextId_++;
  toasts_.push_back({id, std::move(text), seconds});
  return id;
}

namespace {

// What a permission lets the game do, in the words a player reads; the id itself otherwise.
std::string permissionWords(const std::string& name) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"android.permission.ACCESS_COARSE_LOCATION", "your approximate location"},
      {"android.permission.ACCESS_FINE_LOCATION", "your location"},
      {"android.permission.WRITE_EXTERNAL_STORAGE", "your shared files"},
      {"android.permission.READ_EXTERNAL_STORAGE", "your shared files"},
      {"android.permission.POST_NOTIFICATIONS", "notifications"},
  };
  // A linear search by exact id; a name not in the table falls through to the quoted form below.
  for (const auto& [id, words] : kWords) {
    if (name == id) {
      return words;
    }
  }
  return "the permission \"" + name + "\"";
}

}  // namespace

int HostDialogs::requestPermission(const std::string& name,
                                   const std::function<void(bool)>& callback,
                                   const std::string& rationale) {
  // Wraps the callback once so that the three paths below need no test for an empty one. It holds
  // a copy, because the caller's reference may be gone by the time a button is pressed.
  auto answer = [callback](bool granted) {
    if (callback)
      callback(granted);
  };
  if (granted_.contains(name)) {
    // Answering here would run the callback inside the request, so the answer waits in deferred_
    // for update().
    deferred_.emplace_back([answer] { answer(true); });
    return 0;
  }
  std::string message = "Kerbside would like to use " + permissionWords(name) + ".";
  // The rationale appears only from the second request on, after a "Deny" has put the name into
  // denied_.
  if (denied_.contains(name) && !rationale.empty())
    message += "\n" + rationale;
  std::vector<DialogButton> buttons;
  buttons.push_back({"Allow", [this, name, answer] {
                       // The sets are changed before the answer goes out, so a callback that asks
                       // permissionGranted() already sees the new state. Allowing also clears an
                       // earlier denial, which keeps a name out of both sets at once.
                       granted_.insert(name);
                       denied_.erase(name);
                       answer(true);
                     }});
  // "Deny" comes last on purpose: dismiss() presses the last button, so the back key counts as a
  // refusal.
  buttons.push_back({"Deny", [this, name, answer] {
                       denied_.insert(name);
                       answer(false);
                     }});
  return open(DialogKind::Permission, "Permission", std::move(message), std::move(buttons));
}

bool HostDialogs::permissionGranted(std::string_view name) const {
  return granted_.contains(name);
}

bool HostDialogs::shouldShowPermissionRationale(std::string_view name) const {
  return denied_.contains(name);
}

int HostDialogs::showReviewPrompt(std::string title, std::string message,
                                  const std::function<void(bool)>& done) {
  std::vector<DialogButton> buttons;
  buttons.push_back({"Rate", [done] {
                       if (done)
                         done(true);
                     }});
  buttons.push_back({"Not now", [done] {
                       if (done)
                         done(false);
                     }});
  return open(DialogKind::ReviewPrompt, std::move(title), std::move(message), std::move(buttons));
}

std::string HostDialogs::videoMessage(double secondsLeft) {
  // Rounds up, so 3.2 seconds left reads "4 s" and the text does not reach 0 while time remains.
  // Negative input is raised to 0 first.
  int whole = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
  return "This card stands in for a video. It closes by itself in " + std::to_string(whole) + " s.";
}

int HostDialogs::showVideoCard(std::function<void(bool)> done, double seconds) {
  std::vector<DialogButton> buttons;
  // The button takes its own copy of done for the false answer, while videoDone below holds the
  // one for true. Either path removes the dialog, so only one of them can fire; a plain close()
  // fires neither.
  buttons.push_back({"Close", [done] {
                       if (done)
                         done(false);
                     }});
  int id = open(DialogKind::VideoCard, "Video", videoMessage(seconds), std::move(buttons));
  // open() has just added this dialog, so find() cannot return null here.
  Dialog* dialog = find(id);
  dialog->view.secondsLeft = seconds;
  dialog->videoDone = std::move(done);
  return id;
}

HostDialogs::Dialog* HostDialogs::find(int id) {
  // The result points into dialogs_, so it is valid only until a dialog is added or removed.
  auto it = std::find_if(dialogs_.begin(), dialogs_.end(),
                         [id](const Dialog& d) { return d.view.id == id; });
  return it == dialogs_.end() ? nullptr : &*it;
}

const HostDialogs::Dialog* HostDialogs::find(int id) const {
  return const_cast<HostDialogs*>(this)->find(id);
}

bool HostDialogs::pressIndex(int id, std::size_t index) {
  Dialog* dialog = find(id);
  if (!dialog || index >= dialog->callbacks.size())
    return false;
  // The callback must be moved out first: close() erases the dialog that owns it and leaves the
  // pointer dangling.
  std::function<void()> callback = std::move(dialog->callbacks[index]);
  close(id);  // closed before the callback, which may open another dialog
  if (callback)
    callback();
  return true;
}

bool HostDialogs::press(int dialogId, std::string_view label) {
  const Dialog* dialog = find(dialogId);
  if (!dialog)
    return false;
  const auto& buttons = dialog->view.buttons;
  // Exact matches are tried over all buttons before case is ignored, so with "ok" and "OK" side by
  // side the label "OK" presses the second one.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].label == label)
      return pressIndex(dialogId, i);
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (equalNoCase(buttons[i].label, label))
      return pressIndex(dialogId, i);
  }
  return false;
}

bool HostDialogs::pressOnTop(std::string_view label) {
  // Walks from the newest dialog down and skips those without the label, so the dialog pressed
  // need not be the topmost. Returning straight after press() matters, because the press may
  // change the list under the iterator.
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
    for (const DialogButtonView& b : it->view.buttons) {
      if (equalNoCase(b.label, label))
        return press(it->view.id, label);
    }
  }
  return false;
}

bool HostDialogs::dismiss(int dialogId) {
  const Dialog* dialog = find(dialogId);
  // With an unknown id or no buttons there is nothing to press, and close() then supplies the
  // result.
  if (!dialog || dialog->view.buttons.empty())
    return close(dialogId);
  return pressIndex(dialogId, dialog->view.buttons.size() - 1);
}

bool HostDialogs::close(int dialogId) {
  auto it = std::find_if(dialogs_.begin(), dialogs_.end(),
                         [dialogId](const Dialog& d) { return d.view.id == dialogId; });
  if (it == dialogs_.end())
    return false;
  dialogs_.erase(it);
  return true;
}

void HostDialogs::update(double realSeconds) {
  // A negative, infinite or NaN step counts as no time passing, but deferred answers are still
  // delivered below.
  if (realSeconds < 0 || !std::isfinite(realSeconds))
    realSeconds = 0;
  for (ToastView& t : toasts_)
    t.secondsLeft -= realSeconds;
  std::erase_if(toasts_, [](const ToastView& t) { return t.secondsLeft <= 0; });

  // Callbacks are gathered here and run after the loop, because one that opened a dialog would
  // invalidate the iterator.
  std::vector<std::function<void()>> finished;
  for (auto it = dialogs_.begin(); it != dialogs_.end();) {
    if (it->view.kind != DialogKind::VideoCard) {
      ++it;
      continue;
    }
    it->view.secondsLeft -= realSeconds;
    if (it->view.secondsLeft <= 0) {
      if (auto done = std::move(it->videoDone))
        finished.emplace_back([done] { done(true); });
      it = dialogs_.erase(it);
    } else {
      it->view.message = videoMessage(it->view.secondsLeft);
      ++it;
    }
  }
  std::vector<std::function<void()>> deferred;
  // Taking the list first means that an answer queued by a callback below waits for the next
  // update() instead of growing the list being walked.
  deferred.swap(deferred_);
  for (auto& f : finished)
    f();
  for (auto& f : deferred)
    f();
}

bool HostDialogs::isOpen(int dialogId) const {
  return find(dialogId) != nullptr;
}

std::vector<DialogView> HostDialogs::openDialogs() const {
  std::vector<DialogView> views;
  for (const Dialog& d : dialogs_)
    views.push_back(d.view);
  return views;
}

std::vector<ToastView> HostDialogs::toasts() const {
  return toasts_;
}

std::string HostDialogs::describe() const {
  std::string out;
  for (const Dialog& d : dialogs_) {
    out += "dialog " + std::to_string(d.view.id) + " " + dialogKindName(d.view.kind) + " \"" +
           d.view.title + "\": " + d.view.message;
    for (const DialogButtonView& b : d.view.buttons)
      out += " [" + b.label + "]";
    out += "\n";
  }
  for (const ToastView& t : toasts_) {
    out += "toast " + std::to_string(t.id) + ": " + t.text + "\n";
  }
  return out;
}

}  // namespace platform

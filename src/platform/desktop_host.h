#pragma once
// The host bridge on the desktop: contacts nobody. Every command is recorded as
// [wireName, parameter] for the probe's `events`.
//
//   ad placements (ADShowNative, ADShowBanner, ADInterstitial, showIconNavtive, ...): show
//       nothing; a reply, if asked for, is false at the next update()
//   ADShowAlert      the parameter in a host dialog with an OK button (reply true on OK)
//   ADShowQuit       sets quitRequested()
//   ADShowVideo      a video stand-in card counting down 5 s of real time: watched to the end
//                    it closes itself and replies true; closed early replies false; offline
//                    (or another card already open) replies false at the next update()
//   onChannelInfo    replies true
//   anything else    recorded and ignored
// Local notifications, once given a folder to keep them in, fall due in update() and show as
// toasts (see DesktopNotifications).
// A "Test" prefix on the wire name (the test flag) is handled like the plain command.
// Replies never fire inside send(); they fire from update() or a dialog button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host_bridge.h"
#include "platform/host_dialogs.h"
#include "platform/local_notifications.h"

namespace platform {

struct HostCommand {
  std::string name;  // wire name, "Test" prefix included
  std::string parameter;
  bool operator==(const HostCommand&) const = default;
};

class DesktopHost : public HostBridge {
 public:
  // `online` is asked at each video request; by default always online.
  explicit DesktopHost(HostDialogs& dialogs, std::function<bool()> online = {});

  void send(std::string_view command, std::string_view parameter, bool test = false,
            Reply reply = {}) override;

  // Once per frame with real seconds: runs the dialogs' clock, the deferred replies and the
  // notifications that fall due.
  void update(double realSeconds);

  // Keeps local notifications in `files`, timed by `now` (Unix seconds of the game's clock).
  void keepNotificationsIn(PrivateFiles& files, std::function<std::int64_t()> now);
  DesktopNotifications* notifications() override { return notifications_.get(); }

  const std::vector<HostCommand>& commands() const { return commands_; }
  std::vector<HostCommand> drainCommands();
  bool quitRequested() const { return quitRequested_; }
  void clearQuitRequest() { quitRequested_ = false; }
  int videoCardId() const { return videoCard_; }  // 0 when none is open

  static bool isAdPlacement(std::string_view command);

 private:
  void replyLater(Reply reply, bool value);

  HostDialogs& dialogs_;
  std::function<bool()> online_;
  std::vector<HostCommand> commands_;
  std::vector<std::function<void()>> deferred_;
  std::unique_ptr<DesktopNotifications> notifications_;
  bool quitRequested_ = false;
  int videoCard_ = 0;
};

}  // namespace platform

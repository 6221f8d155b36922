/*
 * Stands in for the mobile host: each command is logged and recorded under its wire name, then
 * answered according to what it asks for. Alerts and video cards go to the shared dialogs and
 * answer from their callbacks, while the other replies wait in a queue that update() empties.
 * Because those callbacks and the notification toast capture this object, it must outlive them.
 */
#include "platform/desktop_host.h"

#include <spdlog/spdlog.h>

namespace platform {

namespace {
constexpr double kNotificationToastSeconds = 4;
}  // namespace

DesktopHost::DesktopHost(HostDialogs& dialogs, std::function<bool()> online)
    : dialogs_(dialogs), online_(std::move(online)) {}

bool DesktopHost::isAdPlacement(std::string_view command) {
  if (command.starts_with("Test"))
    command.remove_prefix(4);
  // These start with AD too but have their own handling in send(), so they must be ruled out
  // before the prefix test.
  if (command == "ADShowAlert" || command == "ADShowQuit" || command == "ADShowVideo") {
    return false;
  }
  return command.starts_with("AD") || command == "showIconNavtive" || command == "showIconNative" ||
         command == "hideIconNavtive" || command == "hideIconNative";
}

void DesktopHost::replyLater(Reply reply, bool value) {
  if (reply)
    deferred_.emplace_back([reply = std::move(reply), value] { reply(value); });
}

void DesktopHost::send(std::string_view command, std::string_view parameter, bool test,
                       Reply reply) {
  std::string wire = bridgeCommandName(command, test);
  commands_.push_back({wire, std::string(parameter)});
  spdlog::debug("Host command {} ({})", wire, parameter);

  std::string_view base = wire;
  if (base.starts_with("Test"))
    base.remove_prefix(4);

  if (base == "ADShowVideo") {
    // With no online function given, the device counts as online.
    bool online = !online_ || online_();
    if (!online || videoCard_ != 0) {
      replyLater(std::move(reply), false);
      return;
    }
    videoCard_ = dialogs_.showVideoCard([this, reply = std::move(reply)](bool watched) {
      // Cleared before the reply runs, so a reply that asks for another video is not refused as if
      // this card were still open.
      videoCard_ = 0;
      if (reply)
        reply(watched);
    });
  } else if (base == "ADShowAlert") {
    std::vector<DialogButton> buttons;
    buttons.push_back({"OK", [reply = std::move(reply)] {
                         if (reply)
                           reply(true);
                       }});
    dialogs_.showAlert("Kerbside", std::string(parameter), std::move(buttons));
  } else if (base == "ADShowQuit") {
    // Nothing closes here; the flag stays up until clearQuitRequest().
    quitRequested_ = true;
    replyLater(std::move(reply), true);
  } else if (base == "onChannelInfo") {
    replyLater(std::move(reply), true);
  } else if (isAdPlacement(base)) {
    replyLater(std::move(reply), false);  // nothing was shown
  }
  // Anything else: recorded, ignored, never answered.
}

void DesktopHost::update(double realSeconds) {
  dialogs_.update(realSeconds);
  std::vector<std::function<void()>> deferred;
  // Replies run from a local list, since one may call send() and queue another. That one lands in
  // the emptied member and waits for the next update(), and the list being walked never changes.
  deferred.swap(deferred_);
  for (auto& f : deferred)
    f();
  if (notifications_) {
    notifications_->update();
  }
}

void DesktopHost::keepNotificationsIn(PrivateFiles& files, std::function<std::int64_t()> now) {
  notifications_ = std::make_unique<DesktopNotifications>(
      files, std::move(now), [this](const LocalNotification& n) {
        dialogs_.showToast(n.title + ": " + n.text, kNotificationToastSeconds);
      });
}

std::vector<HostCommand> DesktopHost::drainCommands() {
  std::vector<HostCommand> out;
  out.swap(commands_);
  return out;
}

}  // namespace platform

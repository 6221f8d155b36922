#pragma once
// The channel bridge to the host application: named commands with a parameter.
//
// A command sent with the test flag reaches the host with the prefix "Test" ("TestADShowVideo").
// Commands that answer do so later, on the main thread, through the callback.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class NotificationScheduler;

// What the channel says about itself in answer to "onChannelInfo".
struct ChannelSettings {
  bool exitDialog = true;  // true: the game shows its own exit panel; false: the channel's own
  bool adIcon = false;
  bool privacyPolicy = false;
  bool moreGames = false;
  bool logout = false;
  bool serviceMail = false;
  std::string serviceMailAddress;
};

class HostBridge {
 public:
  using Reply = std::function<void(bool)>;
  using SettingsReply = std::function<void(const ChannelSettings&)>;
  virtual ~HostBridge() = default;
  virtual void send(std::string_view command, std::string_view parameter, bool test = false,
                    Reply reply = {}) = 0;
  // Asks for the channel's settings. A host that answers only yes or no gives the exit-dialog
  // flag and offers nothing else.
  virtual void channelInfo(SettingsReply reply) {
    send("onChannelInfo", "", false, [reply = std::move(reply)](bool exitDialog) {
      ChannelSettings settings;
      settings.exitDialog = exitDialog;
      if (reply) {
        reply(settings);
      }
    });
  }
  // The host's local-notification scheduler; null when the host has none.
  virtual NotificationScheduler* notifications() { return nullptr; }
};

// The wire name of a command: "Test" + command when the test flag is set.
inline std::string bridgeCommandName(std::string_view command, bool test) {
  return test ? "Test" + std::string(command) : std::string(command);
}

}  // namespace platform

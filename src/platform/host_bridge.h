#pragma once
// The channel bridge to the host application: named commands with a parameter.
//
// A command sent with the test flag reaches the host with the prefix "Test" ("TestADShowVideo").
// Commands that answer do so later, on the main thread, through the callback.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class HostBridge {
 public:
  using Reply = std::function<void(bool)>;
  virtual ~HostBridge() = default;
  virtual void send(std::string_view command, std::string_view parameter, bool test = false,
                    Reply reply = {}) = 0;
};

// The wire name of a command: "Test" + command when the test flag is set.
inline std::string bridgeCommandName(std::string_view command, bool test) {
  return test ? "Test" + std::string(command) : std::string(command);
}

}  // namespace platform

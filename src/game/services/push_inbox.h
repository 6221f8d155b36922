#pragma once
// Where push-notification payloads arrive from the host. The notification service takes them
// from here; until it exists, payloads wait in the inbox.
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

class PushInbox {
 public:
  using Listener = std::function<void(const nlohmann::json& payload)>;
  static void deliver(const nlohmann::json& payload);
  // The listener gets every waiting payload at once, then each new one as it arrives.
  static void listen(Listener listener);
  static void reset();

 private:
  static std::vector<nlohmann::json>& waiting();
  static Listener& listener();
};

}  // namespace game

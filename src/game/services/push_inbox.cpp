/*
 * Hands a payload straight to the listener while one is set and otherwise stores it, so that the
 * next listen call with a listener replays the stored ones in arrival order.
 */
#include "game/services/push_inbox.h"

namespace game {

std::vector<nlohmann::json>& PushInbox::waiting() {
  static std::vector<nlohmann::json> payloads;
  return payloads;
}

PushInbox::Listener& PushInbox::listener() {
  static Listener current;
  return current;
}

void PushInbox::deliver(const nlohmann::json& payload) {
  if (listener()) {
    listener()(payload);
    return;
  }
  waiting().push_back(payload);
}

void PushInbox::listen(Listener newListener) {
  listener() = std::move(newListener);
  if (!listener()) {
    return;
  }
  // The swap empties the inbox before the first call, so a delivery made from inside the listener
  // cannot disturb this loop.
  std::vector<nlohmann::json> pending;
  pending.swap(waiting());
  for (const auto& payload : pending) {
    listener()(payload);
  }
}

void PushInbox::reset() {
  waiting().clear();
  listener() = nullptr;
}

}  // namespace game

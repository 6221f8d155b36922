/*
 * Keeps the pop-up log in one function-local list: recording appends to it, draining moves it out
 * and leaves an empty one behind.
 */
#include "game/hud/hud_events.h"

#include <utility>

namespace game {

namespace {

std::vector<CoinPopup>& popups() {
  static std::vector<CoinPopup> shown;
  return shown;
}

}  // namespace

void HudEvents::recordPopup(int coins, std::string reason) {
  popups().push_back({coins, std::move(reason)});
}

std::vector<CoinPopup> HudEvents::drainPopups() {
  return std::exchange(popups(), {});
}

void HudEvents::resetStatics() {
  popups().clear();
}

}  // namespace game

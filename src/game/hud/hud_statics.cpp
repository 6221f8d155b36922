/*
 * Resets the HUD's statics one by one; a new static in this folder needs its own line here to be
 * cleared.
 */
#include "game/hud/hud_statics.h"

#include "game/hud/hud_events.h"
#include "game/hud/hud_links.h"
#include "game/hud/one_off_coins.h"
#include "game/hud/ui_manager.h"

namespace game {

void resetHudStatics() {
  UIManager::ui = nullptr;
  UIManager::IsEscapePause = false;
  UIManager::IsWatchingVideoAd = false;
  HudEvents::resetStatics();
  resetHudLinks();
  OneOffCoins::reset();
}

}  // namespace game

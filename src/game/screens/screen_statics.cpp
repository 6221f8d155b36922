/*
 * Puts the screens' static values and callbacks back to their starting state, since statics
 * outlive the scenes and would otherwise carry over into the next run. A new screen static needs
 * its line here.
 */
#include "game/screens/screen_statics.h"

#include "game/screens/interim_xp.h"
#include "game/screens/legacy_screens.h"
#include "game/screens/level_select.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/pause.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"

namespace game {

void resetScreenStatics() {
  LevelSelect::FreeDriveRestartNumber = 0;
  Pause::inPause = false;
  LevelSelectionAnim::canSwitch = true;
  LevelSelectionAnim::swipeenable = false;
  DeviceSize::resetStatics();
  dpi::dragThreshold = 5;
  OutsideAddresses::resetStatics();
  resetScreenLinks();
}

}  // namespace game

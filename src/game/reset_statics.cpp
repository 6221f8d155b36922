/*
 * Returns the game's shared state to its starting point by calling the reset of each owner in
 * turn; it holds no state itself, so a new owner of statics has to be added to this list.
 */
#include "game/reset_statics.h"

#include "game/hud/hud_statics.h"
#include "game/level/level_statics.h"
#include "game/screens/screen_statics.h"
#include "game/services/service_statics.h"

#include "game/garage/car_catalogue.h"
#include "game/garage/garage_statics.h"
#include "game/services/ad_show.h"
#include "game/services/language_manager.h"
#include "game/state/date_master.h"
#include "game/state/game_constants.h"
#include "game/state/game_data.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

void resetStatics() {
  ZelGameConstants::resetStatics();
  resetLevelStatics();
  resetHudStatics();
  resetScreenStatics();
  ResetServiceStatics();
  GameConstants::resetStatics();
  GameData::resetStatics();
  DateMaster::resetStatics();
  CarDynamicData::resetStatics();
  resetGarageStatics();
  LanguageManager::resetStatics();
  AdShow::resetStatics();
  // Released last, so the resets above all run before the preferences are let go.
  Prefs::release();
}

}  // namespace game

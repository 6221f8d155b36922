/*
 * Lets BaseGarage and Deals reset their own statics, then nulls four shared pointers directly;
 * these assignments delete nothing, so the objects they pointed to are left alone.
 */
#include "game/garage/garage_statics.h"

#include "game/garage/all_cars_container.h"
#include "game/garage/base_garage.h"
#include "game/garage/car_level_unlocks.h"
#include "game/garage/deals.h"
#include "game/garage/new_car_unlocked.h"
#include "game/garage/older_car_select.h"

namespace game {

void resetGarageStatics() {
  BaseGarage::resetStatics();
  Deals::resetStatics();
  NewCarUnlocked::instance = nullptr;
  AllCarsContainer::instance = nullptr;
  CarAndLevelUnlockManager::instance = nullptr;
  PaletteMananger::palette = nullptr;
}

}  // namespace game

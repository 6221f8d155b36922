#include "game/garage/garage_statics.h"

#include "game/garage/base_garage.h"
#include "game/garage/deals.h"
#include "game/garage/new_car_unlocked.h"

namespace game {

void resetGarageStatics() {
  BaseGarage::resetStatics();
  Deals::resetStatics();
  NewCarUnlocked::instance = nullptr;
}

}  // namespace game

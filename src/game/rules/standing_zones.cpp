// No parking, fire-house aprons and high-occupancy lanes: charged on every step of the fault.
#include "game/rules/standing_zones.h"

#include "engine/physics/collider.h"
#include "game/services/ad_show.h"

namespace game {

namespace {

constexpr float kStandingReading = 1.0f;  // speed reading at or below which the car stands

}  // namespace

void StandingZone::onTriggerStay(engine::Collider& other) {
  if (!zone::isPlayerCar(other) || zone::manager() == nullptr ||
      zone::playerSpeed() > kStandingReading || !step_.take()) {
    return;
  }
  zone::Fine(zone::RoadSignPenalty(), reason);
}

void NoParkingLane::awake() {
  reason = AdShow::AdFanYi("禁止停车！", "No Parking!");
}

void FireHouse_Trigger::awake() {
  reason = AdShow::AdFanYi("消防站", "Fire House");
}

void HOVL::awake() {
  reason = AdShow::AdFanYi("遵守多乘员车道规定", "Maintain HOVL");
  hints = zone::NightHintTexts::make();
}

void HOVL::onTriggerStay(engine::Collider& other) {
  if (!zone::isPlayerCar(other) || isPassengerMoreThanOne || zone::manager() == nullptr ||
      !step_.take()) {
    return;
  }
  const int penalty = zone::RoadSignPenalty();
  zone::Charge(penalty);
  zone::Clamp();
  if (zone::hudRuns()) {
    zone::Count();
    zone::PopUp(-penalty, reason);
  }
  zone::Flag();
  zone::NightHints(hints);
}

}  // namespace game

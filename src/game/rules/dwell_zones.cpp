// Flaggers and the zones a car must not linger in.
#include "game/rules/dwell_zones.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/services/ad_show.h"

namespace game {

namespace {

constexpr float kCrawlReading = 1.0f;  // speed reading at or below which the car stands

}  // namespace

// Time builds up here once per frame, while the trigger handlers only start the clock and compare
// it with waitTime.
void DwellClock::update() {
  if (startTimer) {
    timer += static_cast<float>(world().time().deltaTime);
  }
}

void DwellClock::onTriggerExit(engine::Collider& other) {
  // The clock is reset only when leave() confirms the departure. Clearing isTriggered as well lets
  // the next visit be judged afresh.
  if (zone::isPlayerCar(other) && presence_.leave()) {
    startTimer = false;
    isTriggered = false;
    timer = 0;
  }
}

void DwellClock::chargeOverstay() {
  // isTriggered limits this to one charge per visit, although the stay handlers call it
  // repeatedly. The wait must be exceeded, not just reached.
  if (timer > waitTime && !isTriggered && zone::manager() != nullptr) {
    isTriggered = true;
    const int penalty = zone::RoadSignPenalty();
    zone::Charge(penalty);
    zone::Clamp();
    zone::PopUp(-penalty, reason);
  }
}

void Flaggers_Trigger::awake() {
  reasonFollowed = AdShow::AdFanYi("遵守了旗手指挥！", "Flagger followed!");
  reasonNotFollowed = AdShow::AdFanYi("未遵守旗手指挥！", "Flagger not followed!");
}

void Flaggers_Trigger::onTriggerStay(engine::Collider& other) {
  if (!zone::isPlayerCar(other) || zone::manager() == nullptr || isTriggered) {
    return;
  }
  // Standing runs the clock, and the reward comes once the wait is exceeded. isTriggered then
  // closes the visit, so driving off afterwards costs nothing.
  if (zone::playerSpeed() <= kCrawlReading) {
    startTimer = true;
    if (timer > waitTime) {
      isTriggered = true;
      zone::Reward(zone::RoadSignReward(), reasonFollowed);
    }
    return;
  }
  // Reached when the car moves before the wait is over, including on its first step in the zone.
  // The penalty is immediate and no reward can follow in the same visit.
  isTriggered = true;
  const int penalty = zone::RoadSignPenalty();
  zone::Charge(penalty);
  zone::Clamp();
  zone::PopUp(-penalty, reasonNotFollowed);
}

void EmergencySignal::awake() {
  reason = AdShow::AdFanYi("紧急信号！", "Emergency Signal!");
}

void EmergencySignal::onTriggerEnter(engine::Collider& other) {
  // Only an arrival that arrive() accepts starts the clock; the stay handler then checks it.
  if (arrive(other)) {
    startTimer = true;
  }
}

void EmergencySignal::onTriggerStay(engine::Collider& other) {
  if (zone::isPlayerCar(other)) {
    chargeOverstay();
  }
}

void LoadingZone::awake() {
  reason = AdShow::AdFanYi("装卸区！", "Loading Zone!");
}

void LoadingZone::onTriggerEnter(engine::Collider& other) {
  if (arrive(other)) {
    startTimer = true;
  }
}

void LoadingZone::onTriggerStay(engine::Collider& other) {
  if (zone::isPlayerCar(other)) {
    chargeOverstay();
  }
}

void NoZoneTrigger::awake() {
  reason = AdShow::AdFanYi("与卡车保持距离！", "MAINTAIN DISTANCE FROM THE Truck!");
}

void NoZoneTrigger::onTriggerStay(engine::Collider& other) {
  if (zone::isPlayerCar(other)) {
    // This zone has no enter handler of its own, so the clock is started from here. Repeating it
    // is harmless, as the time already counted is not touched.
    startTimer = true;
    chargeOverstay();
  }
}

void FlaggerApproach::onTriggerEnter(engine::Collider& other) {
  if (zone::isPlayerCar(other)) {
    // Pairs with leave() in the exit handler, which decides when the car has really gone.
    presence_.arrive();
  }
}

void FlaggerApproach::onTriggerStay(engine::Collider& other) {
  // Switching the flagger's zone on while the car stands lets its wait begin from a stop, instead
  // of penalising the car for still rolling up to it.
  if (zone::isPlayerCar(other) && flagger && zone::playerSpeed() <= kCrawlReading) {
    flagger->setActive(true);
  }
}

void FlaggerApproach::onTriggerExit(engine::Collider& other) {
  // Gone past without a stop: the flagger's zone is on, and meets the car at speed.
  if (zone::isPlayerCar(other) && presence_.leave() && flagger) {
    flagger->setActive(true);
  }
}

}  // namespace game

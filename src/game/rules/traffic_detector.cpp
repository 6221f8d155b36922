// Red-light arming and detection, following the junction's light.
#include "game/rules/traffic_detector.h"

#include <spdlog/spdlog.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"
#include "game/traffic/traffic_light.h"

namespace game {

namespace {

// Searches the object itself first, then its parents upward, so the nearest detector wins. A null
// object gives null.
TrafficDetector* detectorOn(engine::Object* object) {
  for (engine::Object* at = object; at != nullptr; at = at->parent()) {
    if (auto* found = at->get<TrafficDetector>()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void TrafficDetector::awake() {
  reason = AdShow::AdFanYi("不要闯红灯！", "Don't break the traffic signal!");
}

// One class plays both roles. With detect set, the zone fines nothing and sets isRed on the
// detector it points to; without it, an entry is fined if isRed has been set.
void TrafficDetector::onTriggerEnter(engine::Collider& other) {
  if (!zone::isPlayerCar(other)) {
    return;
  }
  if (detect) {
    if (TrafficDetector* armed = detectorOn(detector.get())) {
      armed->isRed = true;
    }
    return;
  }
  GameManager* gm = zone::manager();
  if (!isRed || gm == nullptr) {
    return;
  }
  zone::Fine(zone::TrafficSignalPenalty(), reason);
  GameConstants::run.signaldemage += 1;
  gm->notificationTime = kNotificationSeconds;
}

void RedLightArming::start() {
  TrafficLight* light = TrafficLight::find(world(), junction);
  if (light == nullptr) {
    // Without a light nothing can show red, so nothing is armed.
    spdlog::warn("red-light zone: no traffic light at '{}'", junction);
    if (arming) {
      arming->setActive(false);
    }
    return;
  }
  // Set after the missing-light return, so an empty light_ tells update() to do nothing.
  light_ = light;
  if (arming) {
    light->activeWhileRed(arm, arming);
  }
  // Seeded from the light's present state, so the first update() compares against a real value.
  wasRed_ = light->stateOf(arm) == SignalState::Red;
}

void RedLightArming::update() {
  if (!light_) {
    return;
  }
  const bool red = light_->stateOf(arm) == SignalState::Red;
  // Acts on the single frame where red ends; staying red or turning red does not restart the
  // detector.
  if (wasRed_ && !red && detector) {
    // Enabled afresh: whoever waited through the red is no longer armed.
    detector->setActive(false);
    detector->setActive(true);
  }
  // Stored after the comparison, which needs the previous frame's value.
  wasRed_ = red;
}

}  // namespace game

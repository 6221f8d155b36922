// Keep-away places: a cyclist's side and a school bus's stop, each entry a road-sign penalty.
#include "game/rules/collider_generic.h"

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"

namespace game {

namespace {

constexpr float kSetOffSpeed = 1.0f;  // m/s: the player's car is under way

// Polled by the routine below; a missing manager or car body reads as not under way, so the wait
// simply goes on.
bool playerUnderWay() {
  GameManager* gm = zone::manager();
  return gm != nullptr && gm->myCarRigidbody &&
         glm::length(gm->myCarRigidbody->velocity()) > kSetOffSpeed;
}

}  // namespace

ColliderGeneric::ColliderGeneric() {
  // Registered under the same name that hideAfterSetOff passes to invoke.
  action("DisableObj", [this](std::string_view) { DisableObj(); });
}

void ColliderGeneric::start() {
  if (!isCycling) {
    startRoutine(hideAfterSetOff());
  }
}

engine::Routine ColliderGeneric::hideAfterSetOff() {
  // The countdown starts only once the car moves, so time spent standing at the start does not use
  // up selfDestroyTime.
  co_await engine::WaitUntil{playerUnderWay};
  invoke("DisableObj", selfDestroyTime);
}

void ColliderGeneric::DisableObj() {
  object().setActive(false);
}

void ColliderGeneric::onTriggerEnter(engine::Collider& other) {
  if (!zone::isPlayerCar(other) || zone::manager() == nullptr) {
    return;
  }
  const int penalty = zone::RoadSignPenalty();
  zone::Charge(penalty);
  zone::Clamp();
  if (isCycling) {
    // The penalty is a positive amount when charged and is negated only for display. The cyclist's
    // zone returns here and stays on, so a later entry costs again.
    zone::PopUp(-penalty,
                AdShow::AdFanYi("与自行车保持距离！", "MAINTAIN DISTANCE FROM THE BIKE!"));
    return;
  }
  zone::PopUp(-penalty,
              AdShow::AdFanYi("未遵守校车停靠规则！", "SCHOOL BUS STOP RULE NOT FOLLOWED!"));
  // Switching the stop off here ends it without waiting for the timed call.
  DisableObj();
}

}  // namespace game

// The crossing pedestrian.
#include "game/traffic/crossing_pedestrian.h"

#include <spdlog/spdlog.h>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/rules/zone_steps.h"
#include "game/traffic/smart_pedestrian.h"
#include "game/traffic/walk_cycle.h"

namespace game {

namespace {

// Runs a crossing through one animator flag and the enabled state of two components on the
// pedestrian. PedestrianTrigger sets the flag and enables MoveForward and SmartPedestrian;
// PedestrianRoadSign undoes all three when it meets the stop marker. In between, MoveForward
// shifts the object each frame. The enable() helper does nothing where the component is absent.
template <typename T>
void enable(engine::Object& object, bool on) {
  if (auto* component = object.get<T>()) {
    component->setEnabled(on);
  }
}

}  // namespace

void PedestrianRoadSign::awake() {
  if (!animator) {
    animator = object().getInChildren<engine::Animator>(true);
  }
}

void PedestrianRoadSign::start() {
  StopPedestrin();
}

void PedestrianRoadSign::StartPedestrian() {
  if (animator) {
    animator->setBool(walk::kWalking, true);
  }
}

void PedestrianRoadSign::StopPedestrin() {
  if (animator) {
    animator->setBool(walk::kWalking, false);
  }
}

void PedestrianRoadSign::update() {
  if (keepVertical) {
    // Only the pitch is forced to 90 degrees; the other two angles are written back as read.
    const glm::vec3 e = object().localEulerAngles();
    object().setLocalEulerAngles({90, e.y, e.z});
  }
}

void PedestrianRoadSign::onTriggerEnter(engine::Collider& other) {
  spdlog::debug("{} met {}", object().name(), other.object().name());
  if (other.object().tag() == kStopTag) {
    StopPedestrin();
    enable<MoveForward>(object(), false);
    enable<SmartPedestrian>(object(), false);
  }
}

void PedestrianTrigger::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != zone::kCarTag || !myPedestrian) {
    return;
  }
  myPedestrian->StartPedestrian();
  enable<MoveForward>(myPedestrian->object(), true);
  enable<SmartPedestrian>(myPedestrian->object(), true);
  // It fires once.
  if (auto* box = object().get<engine::BoxCollider>()) {
    box->setEnabled(false);
  }
  for (engine::Object* child : object().children()) {
    if (auto* box = child->get<engine::BoxCollider>()) {
      box->setEnabled(false);
    }
  }
}

void MoveForward::awake() {
  if (!anim) {
    anim = object().getInChildren<engine::Animator>(true);
  }
}

void MoveForward::update() {
  // The flag alone moves nobody: the object stays put until the animator has left its idle state.
  // Without an animator it moves whenever this component is enabled.
  if (anim && anim->currentState() == walk::kIdle) {
    return;
  }
  // Scaling by the frame time keeps the pace independent of the frame rate: 1.3 m/s over 0.02 s is
  // 0.026 m.
  const float dt = static_cast<float>(world().time().deltaTime);
  object().setPosition(object().position() + object().forward() * speed * dt);
}

}  // namespace game

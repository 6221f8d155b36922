// Holding and releasing a traffic car.
#include "game/traffic/traffic_car.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace game {

namespace {

// Both holding and releasing clear the velocities, so a released car starts from rest with only
// its drag lowered.
void still(engine::RigidBody* body, float drag, float angularDrag) {
  if (body == nullptr) {
    return;
  }
  body->setDrag(drag);
  body->setAngularDrag(angularDrag);
  body->setVelocity({0, 0, 0});
  body->setAngularVelocity({0, 0, 0});
}

}  // namespace

TrafficCar::TrafficCar() {
  // The name registered here must match the one StopCarMovement() passes to invoke(), or the
  // delayed release would not find its action.
  action("MoveCar", [this](std::string_view) { MoveCar(); });
}

void TrafficCar::StopCarMovement() {
  invoke("MoveCar", kHoldSeconds);
  StopCar = true;
  still(body.get(), kHeldDrag, kHeldAngularDrag);
}

void TrafficCar::MoveCar() {
  StopCar = false;
  still(body.get(), kDrag, kAngularDrag);
}

void AICarFollowSigns::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kStopTag) {
    return;
  }
  // The car is sought three parents above the tagged collider. Each step tolerates null, so a
  // shorter chain just skips the lookup.
  engine::Object* root = other.object().parent();
  root = root != nullptr ? root->parent() : nullptr;
  root = root != nullptr ? root->parent() : nullptr;
  if (root != nullptr) {
    if (auto* car = root->get<TrafficCar>()) {
      myCar = car;
    }
  }
  StopCar = true;
  if (myCar) {
    myCar->StopCarMovement();
  }
}

}  // namespace game

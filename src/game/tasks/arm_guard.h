#pragma once
// A barrier arm that never comes down on a car. An arm is a solid bar on a moving body, so one
// swung onto a car's bonnet or roof would press the car down through the road; instead the arm
// holds where it is while turning further would touch a car (a body that the simulation moves),
// and goes on once the car has left. Whatever swings the arm (its script or its animation)
// swings it on every frame before this check.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class BoxCollider;
}

namespace game {

class ArmGuard : public engine::Component {
 public:
  // The bar, on the object that turns (this component's object).
  engine::Ref<engine::BoxCollider> bar;

  void start() override;
  void lateUpdate() override;

  // True when the bar, placed as its object now stands, overlaps a car.
  bool touchesCar() const;

 private:
  glm::quat last_{1, 0, 0, 0};  // local rotation after the last check
};

}  // namespace game

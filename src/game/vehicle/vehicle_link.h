#pragma once
// The level manager's view of the player's car (CarLink), kept beside the controller so that the
// controller keeps its own field names.
#include "engine/scene/ref.h"
#include "game/level/level_links.h"

namespace game {

class Cars;
class VehicleControl;

class VehicleLink : public CarLink {
 public:
  float speed() const override;
  void setMaxSpeed(float rating) override;
  void setSteerAmount(float amount) override;
  float steer() const override;
  engine::Object* steeringWheel() const override;

  void awake() override;

 private:
  engine::Ref<VehicleControl> control_;
  engine::Ref<Cars> cars_;
};

}  // namespace game

#include "game/vehicle/vehicle_link.h"

#include "engine/scene/object.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

void VehicleLink::awake() {
  control_ = object().get<VehicleControl>();
  cars_ = object().get<Cars>();
  // The car's assembly switches the car component off while it rewires the model; this car's
  // template wants it running once that is done.
  if (Cars* cars = cars_.get(); cars != nullptr && !cars->enabled()) {
    cars->setEnabled(true);
  }
}

float VehicleLink::speed() const {
  return control_ ? control_->speed : 0.0f;
}

void VehicleLink::setMaxSpeed(float rating) {
  if (VehicleControl* control = control_.get()) {
    control->maxSpeed = static_cast<int>(rating);
  }
}

void VehicleLink::setSteerAmount(float amount) {
  if (VehicleControl* control = control_.get()) {
    control->steerAmount = amount;
  }
}

float VehicleLink::steer() const {
  return control_ ? control_->steer : 0.0f;
}

engine::Object* VehicleLink::steeringWheel() const {
  return cars_ ? cars_->steeringWheel.get() : nullptr;
}

}  // namespace game

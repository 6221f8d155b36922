/*
 * Passes the HUD's requests on to the player's car. One shared adapter is pointed at the current
 * car by each lookup; driving calls then go to the controller, and sounds go to the car component
 * when there is one.
 */
#include "scenes/links/player_car_adapter.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

namespace scenes {

// Goes from the manager to its car link, then to the components on that car's object. Every call
// reuses the same adapter, and a failed lookup returns null without clearing the old pointers, so
// callers should fetch the adapter anew for each use and not store it.
PlayerCarAdapter* PlayerCarAdapter::current() {
  static PlayerCarAdapter adapter;
  const game::GameManager* manager = game::GameManager::gameManager;
  game::CarLink* link = manager != nullptr ? manager->myCar.get() : nullptr;
  if (link == nullptr) {
    return nullptr;
  }
  engine::Object& car = link->object();
  adapter.control_ = car.get<game::VehicleControl>();
  adapter.cars_ = car.get<game::Cars>();
  // A controller is required, which is why the methods below use control_ unchecked. The car
  // component is optional, so each use of cars_ is checked.
  return adapter.control_ != nullptr ? &adapter : nullptr;
}

void PlayerCarAdapter::CarAccelForward(float amount) {
  control_->CarAccelForward(amount);
}

void PlayerCarAdapter::CarAccelBack(float amount) {
  control_->CarAccelBack(amount);
}

float PlayerCarAdapter::speedMultiplier() const {
  return control_->speedMultiplier;
}

void PlayerCarAdapter::setReverseGearActive(bool active) {
  control_->reverseGearActive = active;
}

void PlayerCarAdapter::UpdateManualDrive() {
  control_->UpdateManualDrive();
}

void PlayerCarAdapter::setSteer(float amount) {
  control_->steer = amount;
}

void PlayerCarAdapter::HeadlightsOn(bool on) {
  control_->HeadlightsOn(on);
}

void PlayerCarAdapter::ToggleUpperDipper() {
  control_->ToggleUpperDipper();
}

void PlayerCarAdapter::StartLeftBlinker(bool on) {
  control_->StartLeftBlinker(on);
}

void PlayerCarAdapter::StartRightBlinker(bool on) {
  control_->StartRightBlinker(on);
}

void PlayerCarAdapter::StartBlinkerTick() {
  if (cars_ != nullptr) {
    cars_->StartBlinker();
  }
}

void PlayerCarAdapter::StopBlinkerTick() {
  if (cars_ != nullptr) {
    cars_->StopBlinker();
  }
}

void PlayerCarAdapter::Honk() {
  if (cars_ != nullptr) {
    cars_->Honk();
  }
}

void PlayerCarAdapter::PoliceSiren() {
  // The siren is a further option: a car component may have none.
  if (cars_ != nullptr && cars_->PoliceSiren) {
    cars_->PoliceSiren->play();
  }
}

// Without a car component the name of the controller's object stands in.
std::string PlayerCarAdapter::carName() const {
  return cars_ != nullptr ? cars_->carName : control_->object().name();
}

}  // namespace scenes

#pragma once
// The HUD's view of the player's car (HudCar): the controller's pedals, gear, lamps and
// blinkers, and the car component's horn, blinker tick and siren. It looks the car up through
// the running level each time, so it never holds a car that a restart destroyed.
#include "game/hud/hud_links.h"

namespace game {
class Cars;
class VehicleControl;
}  // namespace game

namespace scenes {

class PlayerCarAdapter : public game::HudCar {
 public:
  // The adapter, when the running level has a player's car; null otherwise.
  static PlayerCarAdapter* current();

  void CarAccelForward(float amount) override;
  void CarAccelBack(float amount) override;
  float speedMultiplier() const override;
  void setReverseGearActive(bool active) override;
  void UpdateManualDrive() override;
  void setSteer(float amount) override;
  void HeadlightsOn(bool on) override;
  void ToggleUpperDipper() override;
  void StartLeftBlinker(bool on) override;
  void StartRightBlinker(bool on) override;
  void StartBlinkerTick() override;
  void StopBlinkerTick() override;
  void Honk() override;
  void PoliceSiren() override;
  std::string carName() const override;

 private:
  game::VehicleControl* control_ = nullptr;
  game::Cars* cars_ = nullptr;
};

}  // namespace scenes

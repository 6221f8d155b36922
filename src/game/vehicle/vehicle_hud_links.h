#pragma once
// How the car's parts reach the in-level HUD, which another folder owns: the engine switch, the
// headlight and brake buttons, the lives bar and instructor face, the on-screen controls, and
// the on-screen steering wheel. The app connects the real HUD once at start; every hook left
// empty reads as "no HUD", which is how a car behaves in the garage.
#include <functional>
#include <string_view>

namespace game {

struct VehicleHudLinks {
  std::function<bool()> present;        // a HUD is up in this level
  std::function<bool()> engineStarted;  // the HUD's engine switch
  std::function<void(int state)> updateHeadlightButton;
  std::function<void()> updateDamage;     // redraw the lives bar
  std::function<void()> updateCharacter;  // redraw the instructor's face
  std::function<void(std::string_view text)> showNotificationPanel;
  std::function<void()> showBrakeButton;  // reveal the brake pedal to a first-time player
  std::function<void(bool shown)> showOnScreenControls;
  std::function<void(bool shown)> showTutorialPanel;
  // The on-screen wheel's angle (-1..1) and the degrees it stands for; false without one.
  std::function<bool(float& angle, float& maximumDegrees)> steeringWheel;
  // Adds the HUD scene of this level ("HUD").
  std::function<void()> loadHud;
};

VehicleHudLinks& vehicleHud();
void resetVehicleHud();

// Convenience readers that treat a missing hook as no HUD.
bool hudPresent();
bool hudEngineStarted();

}  // namespace game

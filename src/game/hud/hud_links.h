#pragma once
// How the HUD reaches the player's car, the camera rig and a few services that other folders
// own. The HUD calls these with the names the car controller, the car component and the camera
// rig give their members; the app connects the real classes once at start, tests connect stubs.
// An unconnected link does nothing, so the HUD runs on its own (menus, tests, a level without a
// car yet).
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace game {

// The player's car as the HUD drives it: the controller's pedals, gear, lights and blinkers,
// and the car component's horn, blinker tick and siren.
class HudCar {
 public:
  virtual ~HudCar() = default;
  // Pedals: forward drive, and a back drive that the car turns into braking or reversing.
  virtual void CarAccelForward(float amount) = 0;
  virtual void CarAccelBack(float amount) = 0;
  virtual float speedMultiplier() const = 0;
  virtual void setReverseGearActive(bool active) = 0;
  virtual void UpdateManualDrive() = 0;
  // Writes the car's steering directly (-1 left .. 1 right).
  virtual void setSteer(float amount) = 0;
  virtual void HeadlightsOn(bool on) = 0;
  // Cycles off, dipped, high beam; the car answers with UIManager::UpdateHeadlightButton.
  virtual void ToggleUpperDipper() = 0;
  virtual void StartLeftBlinker(bool on) = 0;
  virtual void StartRightBlinker(bool on) = 0;
  // The car component: the blinker tick (repeats every 0.5 s), horn and siren.
  virtual void StartBlinkerTick() = 0;
  virtual void StopBlinkerTick() = 0;
  virtual void Honk() = 0;
  virtual void PoliceSiren() = 0;
  virtual std::string carName() const = 0;
};

// The main camera's rig.
struct HudCameras {
  std::function<void()> BackCam;    // next view of the cycle (the view button)
  std::function<void()> NormalCam;  // chase view, behind / in front (the look button)
  std::function<void()> StartCam;   // the swing-in at level start
  std::function<void(bool)> setWaiting;
  std::function<void(bool)> setHeadlightsOn;
  // Far clip plane in metres; 0.01 with a black background when the HUD has no world view.
  std::function<void(float)> setFarClip;
};

struct HudLinks {
  std::function<HudCar*()> car;
  HudCameras cameras;
  // The device's screen is a phone's (diagonal at most 6.5 inches); default: from the device.
  std::function<bool()> isPhone;
  // The revive video request; the reply arrives through UIManager::OnReviveVideoReward.
  std::function<void()> showRewardedVideo;
  std::function<void(std::string_view id)> unlockAchievement;
  // The loading overlay is up; default: the scene "Loading" is loaded.
  std::function<bool()> loadingShown;
  // Closes the settings overlay when open; default: unloads the scene "Settings".
  std::function<void()> closeSettings;
  // The legacy end panel's star redraw.
  std::function<void()> redrawEndPanelStars;
  // Clears the feedback form's text field.
  std::function<void()> clearFeedbackText;
};

HudLinks& hudLinks();
void resetHudLinks();
// The player's car, or null when none is connected.
HudCar* hudCar();
bool hudIsPhone();
// Adds the HUD scene ("HUD free" in free drive) unless it is up or already on its way: a
// challenge's start asks for it twice, from the camera's swing and the start button.
void addHudScene(engine::World& world, bool freeDrive);
// Makes the running HUD the level manager's HUD (levelLinks().hud).
void connectHud();

}  // namespace game

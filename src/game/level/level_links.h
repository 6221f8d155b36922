#pragma once
// How the level manager and the parking spots reach the player's car, the HUD and a few scene
// facilities that other folders own. The manager's code calls these with the names the car
// controller and the HUD give their members; the app connects the real classes once at start
// (connectLevelLinks), and tests connect stubs.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Object;
class Scene;
class World;
}  // namespace engine

namespace game {

// The player's car controller as the level reads and steers it. A component on the car's
// object (the controller itself, or an adapter beside it), so the manager can hold a Ref to it.
class CarLink : public engine::Component {
 public:
  // The controller's speed reading: rigid-body metres per second times 2.7.
  virtual float speed() const = 0;
  // The catalogue's speed rating; sets the cornering limiter's threshold, not a cap.
  virtual void setMaxSpeed(float rating) = 0;
  // Steering input for this frame, negative to the left.
  virtual void setSteerAmount(float amount) = 0;
  // The steering the car applies now, -1..1 (the wheel model turns by it).
  virtual float steer() const = 0;
  // The 3D steering wheel inside the car, when the model has one.
  virtual engine::Object* steeringWheel() const { return nullptr; }
};

// The in-level HUD as the level manager and the spots call it.
class HudLink {
 public:
  virtual ~HudLink() = default;
  // The game lets go of both pedals (loss, app paused). Unlike the player's own press this
  // never starts the engine, fines the seat belt or counts as driving.
  virtual void ReleasePedals() = 0;
  virtual void ShowRevivePanel(bool show) = 0;
  virtual void ShowNotificationPanel(std::string_view text, bool important) = 0;
  virtual void HideNotificationPanel() = 0;
  virtual void HideOnScreenUI() = 0;
  virtual void UpdateSpeed(float speed) = 0;
  virtual void Pause() = 0;
  virtual void ShowGoodText() = 0;
  virtual void HideGoodText() = 0;
  virtual void HideMap() = 0;
  virtual void SetGameWon(bool won) = 0;
  virtual void SetTimerText(const std::string& text) = 0;
  // The on-screen steering wheel's angle, or false when the HUD has none.
  virtual bool SteeringAngle(float& angle) const = 0;
  // The back key already paused this level (the HUD's static IsEscapePause flag; named apart
  // from it so that the HUD can keep the flag under its own name).
  virtual bool EscapePaused() const = 0;
  virtual void SetEscapePaused(bool paused) = 0;
  // The HUD's camera button that the spots animate; null when there is none.
  virtual engine::Object* CameraButton() const { return nullptr; }
};

struct LevelLinks {
  // Builds the car model "CarsPrefab/" + name into `scene`; null when no such model exists.
  std::function<engine::Object*(engine::Scene& scene, std::string_view carName)> instantiateCar;
  // The controller of a spawned car; by default the first CarLink on it or below it.
  std::function<CarLink*(engine::Object& car)> carOf;
  // The HUD of the running level, or null.
  std::function<HudLink*()> hud;
  // The car cameras' switch to the normal view.
  std::function<void()> normalCam;
};

LevelLinks& levelLinks();
// The HUD, when one is connected and present.
HudLink* levelHud();
// Back to the defaults: no car models, no HUD.
void resetLevelLinks();

}  // namespace game

#pragma once
// Turns the player's car's contacts into the level's damage: a crash costs a life, a pedestrian
// ends the level at once, the instructor comments on the lives left, and the last life ends the
// level unless the revive switch is on. It also slows the car inside "slow" zones and reveals the
// brake pedal to a first-time player.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class RigidBody;
struct Collision;
}  // namespace engine

namespace game {

class VehicleControl;

class CustomPlayerController : public engine::Component {
 public:
  static constexpr double kDamageCooldown = 0.7;   // s after any counted contact
  static constexpr double kCollideCooldown = 1.0;  // s after a crash that counted
  static constexpr float kSlowMultiplier = 0.45f;
  static constexpr int kWarningNotificationSeconds = 5;

  bool readyToCollide = true;
  bool blinked = false;
  engine::Ref<engine::RigidBody> myRigidbody;
  std::string msg1;
  std::string msg2;
  engine::Ref<VehicleControl> myVehicle;
  bool canTakeDamage = true;
  bool noDamage = true;

  void CanTakeDamage() { canTakeDamage = true; }
  void Collide() { readyToCollide = true; }

  void awake() override;
  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  bool ignored(const engine::Collision& collision) const;
  bool hitPedestrian(const engine::Collision& collision);
  void stopAtCurrentSpot();
  void countCrash();
  void warn();
};

}  // namespace game

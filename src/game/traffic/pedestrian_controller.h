#pragma once
// A walker on the pavement, moved by its parent's path mover and animated by its walk cycle.
// It stops for a car that comes close; a car that touches it costs the player a life.
#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/traffic/walk_cycle.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game {

class PathMover;

class PedestrianController : public engine::Component {
 public:
  static constexpr float kStandingMass = 100000;  // kg: a car cannot push it
  static constexpr float kTurnDegrees = 45;       // full steering as a walk-cycle angle
  static constexpr int kHitNotificationSeconds = 5;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RigidBody> body;
  float speed = 0, direction = 0;
  engine::Ref<PathMover> parentMove;
  bool instantGameOver = false;
  glm::vec3 lastPos{0};

  void awake() override;
  void update() override;
  void OnAIUpdate(float steering, float brake, float throttle, bool upsideDown);
  // The walker's speed along the world's z axis.
  float UpdateSpeed() const;

  void onTriggerStay(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionExit(const engine::Collision& collision) override;

 private:
  void standFirm();
  // Far from the player's car the walker keeps walking its path without colliders or moving
  // legs (far_sleep.h).
  void sleepWhenFar();
  std::unique_ptr<walk::WalkCycle> cycle_;
  bool asleep_ = false;
};

}  // namespace game

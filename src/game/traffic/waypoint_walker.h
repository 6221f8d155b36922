#pragma once
// A walker that goes round its targets: a navigation agent among its children holds the way,
// and a character mover on the walker carries it along the ground.
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

// Where a walker is headed. It only keeps the goal: the walker moves itself.
class NavAgent : public engine::Component {
 public:
  glm::vec3 destination{0};
  bool updatePosition = true;
  bool updateRotation = true;
  void SetDestination(const glm::vec3& point) { destination = point; }
};

// Moves a walker by an input vector (length up to 1 is the share of its walking pace), turns it
// to face the way it goes, keeps its feet on the ground, and animates it.
class CharacterMover : public engine::Component {
 public:
  static constexpr float kProbeUp = 1.5f;     // m above the feet the ground ray starts
  static constexpr float kProbeDown = 4.0f;   // m it looks down
  static constexpr float kTurnPerSecond = 6;  // share of the turn per second
  static constexpr float kCrouchPace = 0.5f;  // share of the pace while crouching

  float walkSpeed = 1.4f;  // m/s at full input
  bool crouching = false;

  void Move(const glm::vec3& input, bool crouch, bool jump);
};

class WaypointWalker : public engine::Component {
 public:
  static constexpr float kReachedMetres = 1;

  std::vector<engine::Ref<engine::Object>> targets;
  float m_Speed = 60;  // input per second of frame time: a full pace at 60 frames a second
  int m_CurrentTargetIndex = 0;
  bool m_Jump = false, m_Crouch = false;  // set by the scene; no key of the game sets them
  engine::Ref<NavAgent> agent;
  engine::Ref<CharacterMover> character;

  void start() override;
  void update() override;
  void SetTargets(std::vector<engine::Ref<engine::Object>> list) { targets = std::move(list); }
  void SetJump(bool jump) { m_Jump = jump; }
  void SetCrouch(bool crouch) { m_Crouch = crouch; }
};

}  // namespace game

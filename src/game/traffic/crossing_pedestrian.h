#pragma once
// A pedestrian who waits at the kerb and crosses once the player's car arrives: the trigger
// before the crossing starts them (once), they walk straight ahead and stop at the marker tagged
// "Stop" on the far side.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

namespace game {

class PedestrianRoadSign : public engine::Component {
 public:
  static constexpr const char* kStopTag = "Stop";
  engine::Ref<engine::Animator> animator;
  bool keepVertical = false;

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void StartPedestrian();
  void StopPedestrin();
};

class PedestrianTrigger : public engine::Component {
 public:
  engine::Ref<PedestrianRoadSign> myPedestrian;
  void onTriggerEnter(engine::Collider& other) override;
};

// Walks its object along its own forward axis, except while the animator stands idle.
class MoveForward : public engine::Component {
 public:
  float speed = 1.3f;  // m/s
  engine::Ref<engine::Animator> anim;

  void awake() override;
  void update() override;
};

}  // namespace game

#pragma once
// A route guide apart from the parking spots: a container of numbered checkpoint volumes and the
// scene's arrow named "CheckpointArrow", which turns toward the next checkpoint each time the
// player's car passes one. It scores nothing and never ends the level; past the last checkpoint
// the arrow is hidden.
//
// A volume is a descendant of the container whose object name is its number. Passing volume n
// aims the arrow at entry n + 1 of `cp`, the container itself first and then every descendant
// depth first, so volumes named 1, 2, 3 as the container's first, second and third children
// lead from one to the next.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class Checkpointer : public engine::Component {
 public:
  static constexpr const char* kArrowName = "CheckpointArrow";
  static constexpr double kPointPeriod = 0.05;  // s between two turning steps
  static constexpr float kTurnRate = 5.0f;      // share of the way per second of frame time

  std::vector<engine::Ref<engine::Object>> cp;
  glm::vec3 cpPosition{0.0f};  // what the arrow aims at
  int lookAtIndex = 0;
  engine::Ref<engine::Object> arrow;

  void awake() override;
  void start() override;
  // The car passed the checkpoint numbered `number`.
  void SetLast(int number);
  void PointAt();
};

class CheckpointCollision : public engine::Component {
 public:
  static constexpr const char* kCarTag = "Car";

  engine::Ref<Checkpointer> cpr;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

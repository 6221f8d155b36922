#pragma once
// A pedestrian with a body of its own, turned toward its waypoint and pushed forward each
// physics step. Markers tagged "way" along the route, named by number, say which waypoint to
// head for next.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class RigidBody;
}  // namespace engine

namespace game {

class pedestrianNew : public engine::Component {
 public:
  static constexpr const char* kWayTag = "way";
  static constexpr float kPush = 5000;   // N per second of step time
  static constexpr float kTurnRate = 2;  // share of the turn per second

  std::vector<engine::Ref<engine::Object>> waypoints;
  engine::Ref<engine::RigidBody> rb;
  int currentWaypoint = 0;
  engine::Ref<engine::Object> target;
  glm::vec3 targetPoint{0};
  glm::quat targetRotation{1, 0, 0, 0};

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

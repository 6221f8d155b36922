#pragma once
// A route of points for a road user: the children of the container's object, in order. Cars
// drive it, pedestrians walk it.
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class WaypointContainer : public engine::Component {
 public:
  // Filled from the children when empty at awake.
  std::vector<engine::Ref<engine::Object>> waypoints;

  void awake() override;
  std::size_t size() const { return waypoints.size(); }
  // The waypoint's position, or the container's own when the waypoint is gone.
  glm::vec3 point(std::size_t index) const;
};

}  // namespace game

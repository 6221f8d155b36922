// Collecting a route from the container's children.
#include "game/traffic/waypoints.h"

#include "engine/scene/object.h"

namespace game {

// A list the scene has already filled wins over the children.
void WaypointContainer::awake() {
  if (!waypoints.empty()) {
    return;
  }
  for (engine::Object* child : object().children()) {
    waypoints.emplace_back(child);
  }
}

// An index past the end also gives the container's position, so callers get a usable point without
// checking.
glm::vec3 WaypointContainer::point(std::size_t index) const {
  if (index < waypoints.size()) {
    if (engine::Object* waypoint = waypoints[index].get()) {
      return waypoint->position();
    }
  }
  return object().position();
}

}  // namespace game

#pragma once
// The lawful driver's manners towards the road users a level places: it gives way to a walker on
// the crossing, waits behind a waypoint car (close enough for that car to notice it and set off),
// lets the emergency vehicle by, and keeps its distance from cyclists and from the town's traffic
// ahead in its lane. It only lifts off and brakes; the route's own steering stands.
#include <glm/glm.hpp>

#include <vector>

#include "driver/path_follower.h"

namespace engine {
class World;
}

namespace probe {

enum class RoadUserKind { CrossingWalker, WaypointCar, EmergencyVehicle, Cyclist, TownCar };

struct RoadUser {
  RoadUserKind kind;
  glm::vec2 position{0};  // [x, z]
  bool moving = false;    // a walker on their way across, a vehicle under way
  glm::vec2 velocity{0};  // m/s [x, z]; kept for the town's cars, which the driver follows
};

// The road users of the running level, as the driver sees them.
std::vector<RoadUser> roadUsersOf(engine::World& world);

// Lifts off or brakes when a road user ahead asks for it. `car` is the front axle's view.
void yieldToRoadUsers(const std::vector<RoadUser>& users, const CarView& car, Controls& controls);

}  // namespace probe

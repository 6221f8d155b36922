#include "driver/road_users.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/traffic/ai_behaviour.h"
#include "game/traffic/crossing_pedestrian.h"
#include "game/traffic/path_mover.h"
#include "game/traffic/traffic_sim.h"
#include "game/traffic/traffic_system.h"
#include "game/traffic/waypoint_driver.h"

namespace probe {

namespace {

constexpr const char* kCyclistTag = "Pedestrian_mobile";
constexpr float kMovingSpeed = 0.3f;        // m/s: slower than this a vehicle stands
constexpr float kLookAhead = 35.0f;         // m ahead of the front axle that the driver watches
constexpr float kLaneHalfWidth = 2.2f;      // m either side of the car's line: in its lane
constexpr float kCrossingHalfWidth = 6.0f;  // m either side: anywhere on the carriageway
constexpr float kWalkerClearance = 4.0f;    // m the front stays short of a crossing walker
// A waypoint car sets off when a car reaches its rear detector, which reaches about 8 m behind
// its middle: the driver waits with its front axle this far behind, its nose inside it.
constexpr float kWaitBehindCar = 6.5f;
constexpr float kCyclistGap = 6.0f;  // m kept behind a cyclist
// Behind a town car: its middle is about 2.5 m ahead of its rear, and a person leaves a car's
// length or so on top of that; the lead car's own stopping distance is counted as room too.
constexpr float kTownCarGap = 7.0f;
constexpr float kTownCarHeadingDot = 0.5f;  // within 60 degrees of the car's heading: same way
constexpr float kBrakeDeceleration = 3.0f;  // m/s² the driver stops with for road users
constexpr float kStopMargin = 0.5f;         // m of the stopping distance kept in hand
constexpr float kCoastMetres = 8.0f;        // m before braking would start, the foot comes off
constexpr float kCoastSeconds = 1.2f;       // or less when slow, so it creeps up the last metres

glm::vec2 ground(const glm::vec3& v) {
  return {v.x, v.z};
}

// Metres the front axle may still go before it must stand for this road user; infinity when it
// is not in the way.
float roomFor(const RoadUser& user, const CarView& car) {
  const glm::vec2 forward{std::sin(car.headingRadians), std::cos(car.headingRadians)};
  const glm::vec2 to = user.position - car.position;
  const float ahead = glm::dot(to, forward);
  const float across = std::abs(forward.x * to.y - forward.y * to.x);
  constexpr float kNone = std::numeric_limits<float>::infinity();
  switch (user.kind) {
    case RoadUserKind::CrossingWalker:
      // A walker at the kerb waits for the car to arrive; one on the way across is given way.
      if (!user.moving || ahead < -1.0f || ahead > kLookAhead || across > kCrossingHalfWidth) {
        return kNone;
      }
      return ahead - kWalkerClearance;
    case RoadUserKind::WaypointCar:
    case RoadUserKind::EmergencyVehicle:
      if (ahead < 0 || ahead > kLookAhead) {
        return kNone;
      }
      if (across <= kLaneHalfWidth) {
        return ahead - kWaitBehindCar;
      }
      // An emergency vehicle under way across the car's path is let by.
      if (user.kind == RoadUserKind::EmergencyVehicle && user.moving &&
          across <= kCrossingHalfWidth) {
        return ahead - kWaitBehindCar;
      }
      return kNone;
    case RoadUserKind::Cyclist:
      if (ahead < 0 || ahead > kLookAhead || across > kLaneHalfWidth) {
        return kNone;
      }
      return ahead - kCyclistGap;
    case RoadUserKind::TownCar: {
      if (ahead < 0 || ahead > kLookAhead || across > kLaneHalfWidth) {
        return kNone;
      }
      // Oncoming or crossing cars are the traffic's own business (it waits for the player); the
      // driver follows only a car going its way, which may stop as hard as it does.
      const float along = glm::dot(user.velocity, forward);
      const float speed = glm::length(user.velocity);
      if (speed > kMovingSpeed && along < kTownCarHeadingDot * speed) {
        return kNone;
      }
      const float leadStops = std::max(along, 0.0f);
      return ahead - kTownCarGap + leadStops * leadStops / (2 * kBrakeDeceleration);
    }
  }
  return kNone;
}

}  // namespace

std::vector<RoadUser> roadUsersOf(engine::World& world) {
  std::vector<RoadUser> users;
  for (game::PedestrianRoadSign* sign : world.findComponents<game::PedestrianRoadSign>()) {
    const auto* walk = sign->object().get<game::MoveForward>();
    users.push_back({RoadUserKind::CrossingWalker, ground(sign->object().position()),
                     walk != nullptr && walk->enabled()});
  }
  for (game::AICarDriver* driver : world.findComponents<game::AICarDriver>()) {
    bool emergency = false;
    for (const game::AIBehaviour* d : driver->object().getAllInChildren<game::AIBehaviour>()) {
      emergency = emergency || d->isEmergencyVehicle;
    }
    users.push_back({emergency ? RoadUserKind::EmergencyVehicle : RoadUserKind::WaypointCar,
                     ground(driver->object().position()), driver->speed > kMovingSpeed});
  }
  // The town's cars are moved by their simulation, which knows their speed and heading.
  for (const game::TrafficSystem* system : world.findComponents<game::TrafficSystem>()) {
    if (system->simulation() == nullptr || !system->object().activeInHierarchy()) {
      continue;
    }
    for (const game::traffic::Agent& agent : system->simulation()->agents()) {
      const float heading = glm::radians(agent.heading);
      const glm::vec2 velocity = agent.speed * glm::vec2{std::sin(heading), std::cos(heading)};
      users.push_back(
          {RoadUserKind::TownCar, ground(agent.position), agent.speed > kMovingSpeed, velocity});
    }
  }
  world.forEachObject([&](engine::Object& object) {
    if (object.tag() != kCyclistTag || !object.activeInHierarchy()) {
      return;
    }
    // The rider's root carries the path it rides.
    const auto* mover = object.getInParent<game::PathMover>();
    const engine::Object& rider = mover != nullptr ? mover->object() : object;
    users.push_back(
        {RoadUserKind::Cyclist, ground(rider.position()), mover != nullptr && mover->moving()});
  });
  return users;
}

void yieldToRoadUsers(const std::vector<RoadUser>& users, const CarView& car, Controls& controls) {
  if (controls.reverse) {
    return;
  }
  float room = std::numeric_limits<float>::infinity();
  for (const RoadUser& user : users) {
    room = std::min(room, roomFor(user, car));
  }
  const float speed = std::max(car.speed, 0.0f);
  const float stopping = speed * speed / (2 * kBrakeDeceleration) + kStopMargin;
  if (room <= stopping) {
    controls.accelerate = false;
    controls.brake = true;
  } else if (room <= stopping + std::min(kCoastMetres, speed * kCoastSeconds)) {
    controls.accelerate = false;
  }
}

}  // namespace probe

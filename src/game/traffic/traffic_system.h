#pragma once
// The town's traffic in a level: the simulation on the map, its cars as scene objects, the lights
// they obey (the junctions' visible ones), and what they must wait for (the player's car and
// anyone tagged as a walker, the level's own waypoint and path cars, and a trailer, each vehicle
// by the size of its body). Cars are placed out of the player's sight, never on top of anything,
// and a car that reaches a dead end is placed afresh the same way.
//
// The level manager silences the object named kObjectName in the lessons that run without
// traffic.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/map/map_model.h"
#include "game/traffic/vehicle_footprint.h"

namespace engine {
class Object;
}

namespace game {

class TrafficCar;
class TrafficLight;

namespace traffic {
class TrafficSim;
}

class TrafficSystem : public engine::Component {
 public:
  static constexpr const char* kObjectName = "TrafficSystem";
  static constexpr const char* kWalkerTag = "Pedestrian";
  // Other road users traffic waits for: pavement walkers and cyclists.
  static constexpr const char* kPavementWalkerTag = "Walker";
  static constexpr const char* kCyclistTag = "Pedestrian_mobile";
  static constexpr float kHiddenNear = 70.0f;    // m: never placed nearer the player than this
  static constexpr float kHiddenBehind = 40.0f;  // m: behind the player, this is far enough
  static constexpr float kWalkerRadius = 0.6f;   // m

  // Settings made by the scene.
  const map::MapModel* map = nullptr;
  int cars = 12;
  // Builds the scene object of car `index` (the scene's look); it must carry a TrafficCar.
  std::function<engine::Object*(int index)> makeCar;
  // m from the player's car: no car is placed farther away. A developer tool narrows it to see
  // the traffic near the car; unlimited in the game.
  float maxSpawnDistance = std::numeric_limits<float>::infinity();

  TrafficSystem();
  ~TrafficSystem() override;

  void start() override;
  void fixedUpdate() override;

  // Places up to `count` more cars as at the start (out of sight, on free places); returns how
  // many it placed. For tools that load the town with more traffic.
  int addCars(int count);

  const traffic::TrafficSim* simulation() const { return sim_.get(); }
  // True when a car placed here would not be seen from the player's car.
  bool outOfSight(const glm::vec3& point) const;
  // True when a car may be placed here: out of sight and within maxSpawnDistance.
  bool placeable(const glm::vec3& point) const;

 private:
  // Something traffic waits for: a vehicle (the room of its footprint) or a person
  // (kWalkerRadius).
  struct RoadUser {
    engine::Ref<engine::Object> object;
    bool isCar = false;
    std::optional<traffic::Footprint> footprint;  // a vehicle's, read when it is found
  };
  // Walking the whole scene costs more than the traffic itself, so the road users are looked
  // up this often and only their places are read on every step: one that appears in between
  // is waited for from the next look (s).
  static constexpr double kSearchSeconds = 1.0;

  int signal(int junction, int arm);
  void findRoadUsers();
  void gatherObstacles();
  void showCars();

  std::unique_ptr<traffic::TrafficSim> sim_;
  std::vector<engine::Ref<TrafficCar>> objects_;
  std::vector<engine::Ref<TrafficLight>> lights_;  // per junction of the map
  std::vector<bool> looked_;
  std::vector<RoadUser> roadUsers_;
  RoadUser player_;  // the player's car, read again with the road users and on a change of car
  double sinceSearch_ = kSearchSeconds;  // so that the first step looks
};

}  // namespace game

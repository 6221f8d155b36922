#pragma once
// Pedestrians who walk a loop of waypoints and sleep while the player's car is far away, and the
// spawner that gives each path holder of the scene one of them.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game {

class WaypointContainer;

class SmartPedestrian : public engine::Component {
 public:
  static constexpr float kAwakeMetres = 100;   // nearer than this to the car it walks
  static constexpr float kReachedMetres = 1;   // a waypoint is reached this close
  static constexpr float kRecheckSeconds = 1;  // how long it sleeps before looking again

  engine::Ref<WaypointContainer> waypointsContainer;
  engine::Ref<engine::Animator> anim;
  int currentWaypoint = 0;
  float timer = 0;
  bool isTrain = false;  // never put to sleep

  void start() override;
  void update() override;

 private:
  void face(int waypoint);
  void wake(bool awake);
};

class SmartPedestrianController : public engine::Component {
 public:
  static constexpr float kShowMetres = 1000;
  // Makes a copy of pedestrian model `index` under `parent` (the scene's look).
  using ModelMaker = std::function<engine::Object*(int index, engine::Object& parent)>;

  engine::Ref<engine::Object> pedestrianParent;
  int pedestrianModels = 0;  // how many models the maker knows
  ModelMaker makeModel;
  std::vector<engine::Ref<engine::Object>> pedestrians;
  glm::vec3 lastUpdatePos{0};

  void start() override;
};

// The player's car position, when there is a car.
bool playerCarPosition(glm::vec3& position);

}  // namespace game

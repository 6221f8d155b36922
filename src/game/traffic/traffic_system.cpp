// Running the town's traffic inside a level.
#include "game/traffic/traffic_system.h"

#include <spdlog/spdlog.h>

#include <unordered_set>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "game/level/game_manager.h"
#include "game/tasks/task_triggers.h"
#include "game/traffic/far_sleep.h"
#include "game/traffic/path_car.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_light.h"
#include "game/traffic/traffic_sim.h"
#include "game/traffic/waypoint_driver.h"

namespace game {

TrafficSystem::TrafficSystem() = default;
TrafficSystem::~TrafficSystem() = default;

namespace {

engine::Object* playerCar() {
  GameManager* gm = GameManager::gameManager;
  if (gm == nullptr || !gm->myCarRigidbody) {
    return nullptr;
  }
  return &gm->myCarRigidbody->object();
}

void setLit(const engine::Ref<engine::Object>& lamp, bool lit) {
  if (engine::Object* object = lamp.get(); object != nullptr && object->activeSelf() != lit) {
    object->setActive(lit);
  }
}

}  // namespace

bool TrafficSystem::outOfSight(const glm::vec3& point) const {
  engine::Object* car = playerCar();
  if (car == nullptr) {
    return true;
  }
  const glm::vec3 to = point - car->position();
  const float distance = glm::length(glm::vec2(to.x, to.z));
  if (distance > kHiddenNear) {
    return true;
  }
  const glm::vec3 ahead = car->forward();
  return distance > kHiddenBehind &&
         glm::dot(glm::vec2(to.x, to.z), glm::vec2(ahead.x, ahead.z)) < 0;
}

bool TrafficSystem::placeable(const glm::vec3& point) const {
  if (!outOfSight(point)) {
    return false;
  }
  engine::Object* car = playerCar();
  if (car == nullptr) {
    return true;
  }
  const glm::vec3 to = point - car->position();
  return glm::length(glm::vec2(to.x, to.z)) <= maxSpawnDistance;
}

int TrafficSystem::signal(int junction, int arm) {
  const auto j = static_cast<std::size_t>(junction);
  if (!looked_[j]) {
    looked_[j] = true;
    lights_[j] = TrafficLight::find(world(), map->junctions()[j].name);
  }
  TrafficLight* light = lights_[j].get();
  if (light == nullptr) {
    return 2;  // no light to obey: the junction's other rules hold
  }
  switch (light->stateOf(arm)) {
    case SignalState::Red:
      return 0;
    case SignalState::Amber:
      return 1;
    case SignalState::Green:
      return 2;
  }
  return 0;
}

void TrafficSystem::start() {
  if (map == nullptr || !makeCar) {
    spdlog::warn("traffic: no map or no car maker; the streets stay empty");
    return;
  }
  sim_ = std::make_unique<traffic::TrafficSim>(*map, world().random().bits());
  lights_.resize(map->junctions().size());
  looked_.assign(map->junctions().size(), false);
  sim_->setSignals([this](int junction, int arm) { return signal(junction, arm); });
  gatherObstacles();
  addCars(cars);
}

int TrafficSystem::addCars(int count) {
  if (!sim_) {
    return 0;
  }
  const int first = static_cast<int>(sim_->agents().size());
  const int placed = sim_->spawn(count, [this](const glm::vec3& p) { return placeable(p); });
  for (int i = first; i < first + placed; ++i) {
    engine::Object* object = makeCar(i);
    auto* car = object != nullptr ? object->get<TrafficCar>() : nullptr;
    if (car != nullptr) {
      car->agent = i;
    }
    objects_.emplace_back(car);
  }
  showCars();
  return placed;
}

void TrafficSystem::findRoadUsers() {
  roadUsers_.clear();
  // The level's cars come from the world's lists by type: asking each of the town's thousands
  // of objects for its parts cost more than the traffic itself.
  std::unordered_set<const engine::Object*> levelCars;
  for (const AICarDriver* driver : world().findComponents<AICarDriver>(true)) {
    levelCars.insert(&driver->object());
  }
  for (const AIController* controller : world().findComponents<AIController>(true)) {
    levelCars.insert(&controller->object());
  }
  // A trailer, standing or towed behind the player's car, is in the way as much as a car.
  for (const Tow_Trigger* trailer : world().findComponents<Tow_Trigger>(true)) {
    levelCars.insert(&trailer->object());
  }
  // One pass over the scene for every kind of road user it waits for, hidden ones included:
  // a sleeping walker wakes up where it stands.
  world().forEachObject([&](engine::Object& user) {
    const std::string& tag = user.tag();
    if (tag == kWalkerTag || tag == kPavementWalkerTag || tag == kCyclistTag) {
      roadUsers_.push_back({&user, false});
    } else if (levelCars.contains(&user)) {
      // The level's own cars: traffic is never placed on them and waits for them as for the
      // player's car.
      roadUsers_.push_back({&user, true, traffic::footprintOf(user)});
    }
  });
  // The player's car too, in case it was looked at before its body was put together.
  player_ = {};
  sinceSearch_ = 0;
}

void TrafficSystem::gatherObstacles() {
  sinceSearch_ += engine::Time::kFixedStep;
  if (sinceSearch_ >= kSearchSeconds) {
    findRoadUsers();
  }
  std::vector<traffic::Obstacle> obstacles;
  if (engine::Object* car = playerCar()) {
    if (player_.object.get() != car) {
      player_ = {car, true, traffic::footprintOf(*car)};
    }
    traffic::Obstacle player = traffic::obstacleOf(*car, player_.footprint);
    // The player's way ahead, so that no turn is begun across a player who is driving on.
    player.velocity = map::ground(GameManager::gameManager->myCarRigidbody->velocity());
    obstacles.push_back(player);
  }
  for (const RoadUser& user : roadUsers_) {
    engine::Object* object = user.object.get();
    if (object == nullptr || !object->activeInHierarchy()) {
      continue;
    }
    if (user.isCar) {
      obstacles.push_back(traffic::obstacleOf(*object, user.footprint));
    } else {
      obstacles.push_back({map::ground(object->position()), kWalkerRadius});
    }
  }
  sim_->setObstacles(std::move(obstacles));
}

void TrafficSystem::fixedUpdate() {
  if (!sim_) {
    return;
  }
  gatherObstacles();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    sim_->agent(i).held = objects_[i] && objects_[i]->StopCar;
  }
  sim_->step(static_cast<float>(engine::Time::kFixedStep));
  showCars();
}

void TrafficSystem::showCars() {
  const auto& agents = sim_->agents();
  const bool blinkOn = static_cast<int>(world().time().time * 2.5) % 2 == 0;
  const engine::Object* player = playerCar();
  for (std::size_t i = 0; i < objects_.size() && i < agents.size(); ++i) {
    TrafficCar* car = objects_[i].get();
    if (car == nullptr) {
      continue;
    }
    const traffic::Agent& a = agents[i];
    engine::Object& object = car->object();
    if (player != nullptr) {
      const float away = glm::distance(map::ground(player->position()), map::ground(a.position));
      if (const bool asleep = traffic::sleepsAt(away, car->asleep); asleep != car->asleep) {
        car->asleep = asleep;
        traffic::setColliders(object, !asleep);
      }
    }
    object.setPosition(a.position);
    object.setRotation(engine::quatFromEuler({0, a.heading, 0}));
    setLit(car->brakeLamps, a.brake > 0.5f);
    setLit(car->leftBlinker, a.blinker < 0 && blinkOn);
    setLit(car->rightBlinker, a.blinker > 0 && blinkOn);
  }
}

}  // namespace game

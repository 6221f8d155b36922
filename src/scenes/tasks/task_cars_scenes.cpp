// The cars that stand in relay and multi-car parking levels. One line places one car; the
// first line of a level also makes the relay (or the car switch) and tells the level manager.
//   {"zone": "relay_car", "x": X, "z": Z, "width": 3, "length": 5, "angle": A,
//    "car": "Ford_Mustang", "seconds": 20}   the next leg's car and the seconds it adds
//   {"zone": "parking_car", ... "car": "Ford_Mustang"}   the next car to park
#include <spdlog/spdlog.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/levels/level_file.h"
#include "game/rules/main_parker.h"
#include "game/tasks/relay.h"
#include "game/tasks/switch_car.h"
#include "game/tasks/task_cars.h"
#include "game/vehicle/car_cameras.h"
#include "scenes/tasks/task_build.h"
#include "scenes/tasks/task_scenes.h"

namespace scenes::tasks {

namespace {

// m above the road: a car's origin sits about level with the road when it rests on its wheels.
// The car stands frozen until it is driven, so it is put down where it rests, not dropped as the
// level manager drops its own car: a standing car would hover, and when handed over fall, and
// the fall would read on the speed zones as speed.
constexpr float kStandLift = 0.02f;

template <typename T>
T* findInScene(engine::Scene& scene) {
  for (const auto& object : scene.objects()) {
    if (T* found = object->get<T>()) {
      return found;
    }
  }
  return nullptr;
}

// The line's car, standing frozen where the zone is.
engine::Object* standCar(engine::Object& zone, const game::levels::RuleLine& line) {
  const auto& instantiate = game::levelLinks().instantiateCar;
  const std::string name = line.line.value("car", std::string());
  engine::Object* car = instantiate ? instantiate(*zone.scene(), name) : nullptr;
  if (car == nullptr) {
    spdlog::error("{}: no car model '{}'", line.zone, name);
    return nullptr;
  }
  engine::Object& volume = volumeOf(zone);
  glm::vec3 at = volume.position();
  at.y += kStandLift - volumeSize(volume).y / 2;
  car->setPosition(at);
  car->setRotation(volume.rotation());
  // Beside the player's spawned car, as the chase camera expects of the car it follows.
  if (auto* gm = findInScene<game::GameManager>(*zone.scene());
      gm != nullptr && gm->carsContainer) {
    car->setParent(gm->carsContainer.get());
  }
  game::task_cars::freeze(*car, true);
  return car;
}

game::TimeTrail& relayOf(engine::Scene& scene, game::GameManager* gm) {
  if (auto* relay = findInScene<game::TimeTrail>(scene)) {
    return *relay;
  }
  engine::Object& holder = scene.create("TimeTrail");
  auto& relay = holder.add<game::TimeTrail>();
  // The glide target stands beside the cars, so the chase camera follows it as it follows them.
  engine::Object* beside = gm != nullptr ? gm->carsContainer.get() : nullptr;
  auto& tag = scene.create("Tag", beside).add<game::Tag>();
  relay.tag = &tag;
  auto* cam = findInScene<game::CarCameras>(scene);
  relay.cam = cam;
  tag.cam = cam;
  // The first leg is the player's own car, spawned by the level manager; its seconds are the
  // level's clock.
  relay.cars.emplace_back();
  relay.timers.push_back(gm != nullptr ? gm->maxTimeInSeconds : 0);
  if (gm != nullptr) {
    gm->tt = &holder;
    // Every spot of a relay is a station: reached at rest, it hands over to the next car.
    for (const auto& spot : gm->allParkings) {
      if (spot) {
        spot->reportsParked = true;
      }
    }
  }
  return relay;
}

game::SwitchCar& switchOf(engine::Scene& scene, game::GameManager* gm) {
  if (auto* found = findInScene<game::SwitchCar>(scene)) {
    return *found;
  }
  engine::Object& holder = scene.create("SwitchCar");
  auto& switcher = holder.add<game::SwitchCar>();
  switcher.cam = findInScene<game::CarCameras>(scene);
  if (gm != nullptr) {
    gm->multiParkingLevel = true;
    gm->switchCar = &holder;
    switcher.carsContainer = gm->carsContainer;
  }
  return switcher;
}

}  // namespace

void buildRelayCar(engine::Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  auto* gm = findInScene<game::GameManager>(scene);
  game::TimeTrail& relay = relayOf(scene, gm);
  relay.cars.emplace_back(standCar(zone, line));
  relay.timers.push_back(line.line.value("seconds", 0));
}

void buildParkingCar(engine::Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  auto* gm = findInScene<game::GameManager>(scene);
  switchOf(scene, gm).cars.emplace_back(standCar(zone, line));
}

}  // namespace scenes::tasks

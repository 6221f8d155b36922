#pragma once
// The town's traffic in a level scene: the object that runs it and the look of its cars, built
// from the same car models as the player's, with their meshes made once per model and shared.
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/vehicle/car_model.h"

namespace game::map {
class MapModel;
}

namespace scenes::traffic {

inline constexpr int kLevelCars = 14;

// A catalogue car's body (a box collider named "body" on a child of that name), glass, trim and
// wheels under `car`, in paint colour `paintIndex` of the model's set.
struct CarLook {
  engine::Object* shell = nullptr;
  std::vector<engine::Object*> wheels;  // front right, front left, rear right, rear left
  std::vector<engine::MaterialPtr> paint;
  game::CarModel model;
};
CarLook addCarLook(engine::Scene& scene, engine::Object& car, const std::string& model,
                   int paintIndex);

void buildTraffic(engine::Scene& scene, const game::map::MapModel& map, int cars = kLevelCars);

}  // namespace scenes::traffic

#pragma once
// The town's traffic in a level scene: the object that runs it and the look of its cars, built
// from the same car models as the player's, with their meshes made once per model and shared.
#include "engine/scene/scene.h"

namespace game::map {
class MapModel;
}

namespace scenes::traffic {

inline constexpr int kLevelCars = 14;

void buildTraffic(engine::Scene& scene, const game::map::MapModel& map, int cars = kLevelCars);

}  // namespace scenes::traffic

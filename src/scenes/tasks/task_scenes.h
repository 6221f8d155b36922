#pragma once
// The animated task scenes, one builder each, and their table of zone kinds. The scenes that
// stand across a road are placed by road, at and heading; the trigger is a band across the
// road there, and the scene stands `ahead` metres further on:
//   {"zone": "train", "road": "West St", "at": 30, "heading": "north", "ahead": 14}
// The tow and the standing cars are boxes on the ground (x, z, width, length, angle).
#include <vector>

#include "game/levels/zone_kinds.h"

namespace engine {
class Object;
}

namespace scenes::tasks {

void buildTrain(engine::Object& zone, const game::levels::RuleLine& line);
void buildBridge(engine::Object& zone, const game::levels::RuleLine& line);
void buildRocks(engine::Object& zone, const game::levels::RuleLine& line);
void buildToll(engine::Object& zone, const game::levels::RuleLine& line);
void buildBusStop(engine::Object& zone, const game::levels::RuleLine& line);
void buildTow(engine::Object& zone, const game::levels::RuleLine& line);
void buildGates(engine::Object& zone, const game::levels::RuleLine& line);
void buildRelayCar(engine::Object& zone, const game::levels::RuleLine& line);
void buildParkingCar(engine::Object& zone, const game::levels::RuleLine& line);

std::vector<game::levels::ZoneKind> sceneKinds();

}  // namespace scenes::tasks

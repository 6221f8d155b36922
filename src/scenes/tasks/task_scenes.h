#pragma once
// The animated task scenes, one builder each, and their table of zone kinds. Every one is a
// box on the ground (x, z, width, length, angle): the box is the trigger the car sets off,
// and the scene stands `ahead` metres further along the angle.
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

/*
 * Joins the zone table to the code that puts road users into a scene. registerRoadUserKinds stores
 * the builders, and each one receives the zone object and its level line. The builders ask the
 * shared RoadPaths for a route along that line, then create their objects in the zone's scene.
 */
#pragma once
// What the road users' builders share: the paths a line gives on the town map, and the builder
// of each kind.
#include "engine/scene/object.h"
#include "game/levels/level_file.h"
#include "game/map/polyline.h"

namespace scenes::traffic {

class RoadPaths {
 public:
  game::map::Polyline lane(const game::levels::RuleLine& line) const;
  game::map::Polyline besideLane(const game::levels::RuleLine& line) const;
  game::map::Polyline cycle(const game::levels::RuleLine& line) const;
  game::map::Polyline pavement(const game::levels::RuleLine& line) const;
};
const RoadPaths& roadPaths();

enum class CarRole { Plain, Emergency, Rival };

// The role makes this signature differ from the other builders, so it is wrapped in a lambda
// before it is stored as a kind.
void buildWaypointCar(engine::Object& zone, const game::levels::RuleLine& line, CarRole role);
void buildPathCar(engine::Object& zone, const game::levels::RuleLine& line);
void buildCyclist(engine::Object& zone, const game::levels::RuleLine& line);
void buildLaneWalker(engine::Object& zone, const game::levels::RuleLine& line);
void buildCrossingWalker(engine::Object& zone, const game::levels::RuleLine& line);
void buildSmartWalkers(engine::Object& zone, const game::levels::RuleLine& line);
void buildPushWalker(engine::Object& zone, const game::levels::RuleLine& line);
void buildWaypointWalker(engine::Object& zone, const game::levels::RuleLine& line);

}  // namespace scenes::traffic

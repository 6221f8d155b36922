// The road-user kinds of the zone table.
#include "scenes/traffic/road_user_kinds.h"

#include "game/levels/current_level.h"
#include "game/levels/zone_kind_make.h"
#include "game/traffic/road_paths.h"
#include "scenes/assets.h"
#include "scenes/traffic/road_users.h"

namespace scenes::traffic {

namespace {

const game::map::MapModel& town() {
  return game::levels::townMap(assets().root);
}

}  // namespace

game::map::Polyline RoadPaths::lane(const game::levels::RuleLine& line) const {
  return game::traffic::lanePath(town(), line);
}
game::map::Polyline RoadPaths::besideLane(const game::levels::RuleLine& line) const {
  return game::traffic::besideLanePath(town(), line);
}
game::map::Polyline RoadPaths::cycle(const game::levels::RuleLine& line) const {
  return game::traffic::cyclePath(town(), line);
}
game::map::Polyline RoadPaths::pavement(const game::levels::RuleLine& line) const {
  return game::traffic::pavementPath(town(), line);
}

// The static is made on the first call and then shared by the builders. RoadPaths has no fields,
// so there is nothing in it that one caller could change for another.
const RoadPaths& roadPaths() {
  static const RoadPaths paths;
  return paths;
}

void registerRoadUserKinds() {
  using game::levels::Across;
  using game::levels::Paint;
  using game::levels::Placement;
  using game::levels::RuleLine;
  namespace make = game::levels::make;
  // Fills in what the stretch kinds have in common. With speed true, "mph" goes into the second
  // field list, otherwise both lists stay empty. buildCyclist reads a missing mph as 10.
  auto stretch = [](const char* name, Across across, const char* sign,
                    game::levels::Behaviour build, bool speed) {
    game::levels::addZoneKind(make::withFields(
        make::kind(name, Placement::Stretch, across, false, sign, Paint::None, std::move(build)),
        {}, speed ? std::vector<std::string>{"mph"} : std::vector<std::string>{}));
  };
  // The role is captured by value because the returned builder outlives this call: it is stored
  // with the kind and run later, when role itself is gone.
  auto car = [](CarRole role) {
    return
        [role](engine::Object& zone, const RuleLine& line) { buildWaypointCar(zone, line, role); };
  };
  stretch("waypoint_car", Across::Lanes, "", car(CarRole::Plain), true);
  stretch("emergency_vehicle", Across::Lanes, "", car(CarRole::Emergency), true);
  stretch("rival_car", Across::Lanes, "", car(CarRole::Rival), true);
  stretch("path_car", Across::Lanes, "", buildPathCar, true);
  stretch("cyclist", Across::Lanes, "", buildCyclist, true);
  // The walkers use the edge of the road rather than its lanes, and take no mph because their pace
  // is set in their builders.
  stretch("pedestrian_lane", Across::Edge, "", buildLaneWalker, false);
  stretch("pedestrian_smart", Across::Edge, "", buildSmartWalkers, false);
  stretch("pedestrian_push", Across::Edge, "", buildPushWalker, false);
  stretch("pedestrian_walker", Across::Edge, "", buildWaypointWalker, false);
  // Added without the stretch helper, since a crossing sits at one point of the road: it is a
  // Gate, and it alone here has a sign picture.
  game::levels::addZoneKind(make::kind("pedestrian_crossing", Placement::Gate, Across::Lanes, false,
                                       "menu/sign_crossing", Paint::None, buildCrossingWalker));
}

}  // namespace scenes::traffic

// Where the road users that level lines place go on the real town map: a cyclist's line runs
// the whole stretch the line names, over the junctions on the way, beside the kerb of the judged
// direction.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/map/map_model.h"
#include "game/traffic/road_paths.h"

namespace game::traffic {
namespace {

const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

levels::RuleLine stretch(const std::string& road, float from, float to,
                         const std::string& heading) {
  levels::RuleLine line;
  line.zone = "cyclist";
  line.road = road;
  line.from = from;
  line.to = to;
  line.heading = heading;
  return line;
}

// A stretch with junctions between its two distances, ridden one way or the other.
struct CycleCase {
  levels::RuleLine line;
  bool forward;
};

TEST(CyclePath, RunsTheWholeStretchOverJunctionsBesideTheKerb) {
  const map::MapModel& map = town();
  // Maple St's stretch begins inside the junction at 100 m; River Rd's crosses three.
  for (const CycleCase& c : {CycleCase{stretch("Maple St", 108, 290, "east"), true},
                             CycleCase{stretch("River Rd", 40, 300, "backward"), false}}) {
    SCOPED_TRACE(c.line.road);
    const map::Road& road = map.roads()[static_cast<std::size_t>(map.findRoad(c.line.road))];
    const map::Polyline path = cyclePath(map, c.line);
    ASSERT_GE(path.size(), 2u);
    int junctionsOnTheWay = 0;
    for (float start : road.segmentStart) {
      junctionsOnTheWay += start > c.line.from && start < c.line.to ? 1 : 0;
    }
    ASSERT_GT(junctionsOnTheWay, 0) << "a stretch that crosses a junction";
    const float first = c.forward ? c.line.from : c.line.to;
    const float last = c.forward ? c.line.to : c.line.from;
    const map::NearestPoint start = road.centre.nearest(map::ground(path.points().front()));
    const map::NearestPoint end = road.centre.nearest(map::ground(path.points().back()));
    EXPECT_NEAR(start.along, first, 1.0f);
    EXPECT_NEAR(end.along, last, 1.0f);
    // Right of the way it rides, near the kerb: past every lane of its direction but one's width.
    const float kerb = c.forward ? road.section.halfWidthRight() : road.section.halfWidthLeft();
    for (float along = 0; along <= path.length(); along += 10.0f) {
      const map::NearestPoint on = road.centre.nearest(map::ground(path.pointAt(along)));
      const float right = c.forward ? on.lateral : -on.lateral;
      EXPECT_GT(right, 0.5f) << "at " << along;
      EXPECT_LT(right, kerb) << "at " << along;
    }
  }
}

}  // namespace
}  // namespace game::traffic

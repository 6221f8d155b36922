/*
 * Checks the map parser against two sources: a small T-shaped map written out as JSON, and the
 * shipped district that town() loads once and shares. The small map is parsed whole to check the
 * parts derived from it, then rebuilt for each row of a fault table, spoiled by that row's edit
 * and expected to be refused with a matching message. The tests on the district only read it; they
 * check its content, the side its lanes lie on, the room its right turns leave at kerbs, and its
 * lookups by point. Lookups by name or point give indices into the map's lists, with kNone for no
 * match.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "map_test_support.h"

namespace game::map {
namespace {

using Json = nlohmann::json;
using testing_support::town;

// Two streets meeting at a T, with two kerb bays: the smallest map that has every section.
Json smallMap() {
  // Built anew on each call and returned by value, so a test can spoil its copy without touching
  // the next one's. The bays sit on the right of Main St because only that side has a parking
  // strip, from parkingRight.
  return Json::parse(R"({
    "format": 1,
    "speedClasses": {"residential": 25},
    "styles": {"street": {"lanes": 1, "laneWidth": 3.4, "pavement": 2.5, "speed": "residential"}},
    "nodes": {"a": {"x": 0, "z": 0}, "j": {"x": 60, "z": 0}, "b": {"x": 120, "z": 0},
              "s": {"x": 60, "z": 80}},
    "roads": [
      {"name": "Main St", "style": "street", "parkingRight": 2.4, "points": ["a", "j", "b"]},
      {"name": "Side St", "style": "street", "points": ["j", "s"]}
    ],
    "junctions": [{"node": "j", "control": "stop", "on": ["Side St"]}],
    "bays": [{"prefix": "K", "count": 2, "road": "Main St", "side": "right", "at": 10}]
  })");
}

// The counts follow from the JSON. Main St is cut at j into a-j and j-b, and Side St adds j-s,
// which makes 3 segments.
TEST(MapModelTest, SmallMapLoadsWithItsDerivedParts) {
  const MapModel map = MapModel::parse(smallMap(), "small.json");
  EXPECT_EQ(map.segments().size(), 3u);
  // One lane each way on each of the 3 segments gives 6.
  EXPECT_EQ(map.lanes().size(), 6u);
  ASSERT_EQ(map.junctions().size(), 1u);
  // The JSON gives the junction no name, so this one is put together from the roads that meet
  // there.
  EXPECT_EQ(map.junctions()[0].name, "Main St & Side St");
  // A T: from each of three arms, two turns onward and a U-turn.
  EXPECT_EQ(map.turns().size(), 9u);
  // One line for each of the three arms, although the stop control is set on Side St alone.
  EXPECT_EQ(map.stopLines().size(), 3u);
  ASSERT_EQ(map.bays().size(), 2u);
  // A bay row is numbered from 1 after its prefix, so prefix K with count 2 gives K1 and K2.
  EXPECT_EQ(map.bays()[0].name, "K1");
  EXPECT_FALSE(map.bays()[0].approaches.empty());
}

// One row of the fault table. The name becomes the test's suffix, so it must be unique and hold
// only characters gtest accepts there; spoil edits a fresh small map in place; reason is text the
// refusal must contain.
struct BadMap {
  const char* name;
  std::function<void(Json&)> spoil;
  const char* reason;
};

class BadMapTest : public ::testing::TestWithParam<BadMap> {};

// Catches the error itself instead of using EXPECT_THROW, because the wording matters as much as
// the refusal. An exception of another type passes the handler by, and gtest reports it as a
// failure.
TEST_P(BadMapTest, IsRefusedNamingFileAndFault) {
  Json root = smallMap();
  GetParam().spoil(root);
  try {
    MapModel::parse(root, "bad.json");
    // Reached only when the spoiled map was accepted.
    FAIL() << "accepted";
  } catch (const MapError& error) {
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix: the message has to open with the source name given to parse.
    EXPECT_EQ(std::string(error.what()).rfind("bad.json: ", 0), 0u) << error.what();
    // Part of the message is enough, so a row can quote just the words that tell its fault from
    // the others.
    EXPECT_NE(error.reason().find(GetParam().reason), std::string::npos) << error.what();
  }
}

// Each edit should leave the rest of the map valid, or an earlier check could refuse it for
// another reason and the expected text would not be found.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadMapTest,
    ::testing::Values(
        BadMap{"UnknownNode", [](Json& m) { m["roads"][1]["points"][1] = "q"; },
               "road 'Side St' names unknown node 'q'"},
        BadMap{"OnePoint", [](Json& m) { m["roads"][1]["points"] = {"j"}; },
               "road 'Side St' has fewer than 2 points"},
        BadMap{"JunctionNamesMissingRoad",
               [](Json& m) { m["junctions"][0]["on"] = {"Nowhere St"}; },
               "names unknown road 'Nowhere St'"},
        BadMap{"JunctionNamesRoadNotThere",
               [](Json& m) {
                 // Far St needs real nodes of its own. They lie at x 0, z 50 and 120, away from j
                 // at (60, 0), so the road is sound but does not touch the junction.
                 m["nodes"]["c"] = {{"x", 0}, {"z", 50}};
                 m["nodes"]["d"] = {{"x", 0}, {"z", 120}};
                 m["roads"].push_back(
                     {{"name", "Far St"}, {"style", "street"}, {"points", {"c", "d"}}});
                 // The road exists by now, which sets this fault apart from the unknown road in
                 // the row above.
                 m["junctions"][0]["on"] = {"Far St"};
               },
               "road 'Far St', which does not meet it"},
        BadMap{"NoArmThatWay", [](Json& m) { m["junctions"][0]["on"] = {"Side St/S"}; },
               "'Side St/S', but the road has no arm that way"},
        BadMap{"OverlappingBays",
               [](Json& m) {
                 // K's row starts at 10 on the same side of the same road, so a bay placed at 13
                 // begins only 3 m further on and lands on K1.
                 m["bays"].push_back({{"prefix", "L"},
                                      {"count", 1},
                                      {"road", "Main St"},
                                      {"side", "right"},
                                      {"at", 13}});
               },
               "bays 'K1' and 'L1' overlap"},
        BadMap{"BayAwayFromLanes",
               [](Json& m) {
                 // The small map ends at x 120 and z 80. The nearest road point is s at (60, 80),
                 // about 184 m from this bay.
                 m["bays"].push_back(
                     {{"name", "Lost"}, {"kind", "perpendicular"}, {"x", 200}, {"z", 200}});
               },
               "bay 'Lost' has no lane beside it"},
        BadMap{"KerbBayWithoutParking", [](Json& m) { m["bays"][0]["side"] = "left"; },
               "has no parking strip there"},
        BadMap{"LaneTooWide", [](Json& m) { m["styles"]["street"]["laneWidth"] = 4.2; },
               "'laneWidth' 4.2 outside 3.2-3.6"},
        BadMap{"PavementTooNarrow", [](Json& m) { m["roads"][0]["pavement"] = 1.0; },
               "'pavement' narrower than 2 m"},
        BadMap{"UnknownSpeedClass", [](Json& m) { m["roads"][0]["speed"] = "warp"; },
               "unknown speed class 'warp'"},
        BadMap{"MisspeltField", [](Json& m) { m["roads"][0]["pavment"] = 2.0; },
               "unknown field 'pavment'"},
        BadMap{"RoadNamedTwice", [](Json& m) { m["roads"][1]["name"] = "Main St"; },
               "road 'Main St' is named twice"},
        BadMap{"SharedNodeNoJunction", [](Json& m) { m["junctions"] = Json::array(); },
               "node 'j' is shared by road 'Main St' and road 'Side St' but is no junction"},
        BadMap{"SignalNeverGreen",
               [](Json& m) {
                 // Replaces the whole junction, so the old stop control and its road list go too.
                 // Both phases are well formed but name Main St, which leaves Side St without a
                 // green.
                 m["junctions"][0] = {{"node", "j"},
                                      {"control", "signal"},
                                      {"signal",
                                       {{"phases",
                                         {{{"green", {"Main St"}}, {"seconds", 20}},
                                          {{"green", {"Main St"}}, {"seconds", 20}}}}}}};
               },
               "never gives road 'Side St' a green phase"},
        BadMap{"WrongFormat", [](Json& m) { m["format"] = 7; }, "has format 7"}),
    [](const ::testing::TestParamInfo<BadMap>& info) { return std::string(info.param.name); });

// A file that cannot be opened gives the same error type as a faulty map, so a caller has one type
// to catch.
TEST(MapModelTest, UnreadableFileIsRefusedByName) {
  EXPECT_THROW(MapModel::load("/nonexistent/town.json"), MapError);
}

// Pins the names and rules that other code and tests look up in the district. Renaming a road,
// area or bay in the asset fails here first.
TEST(MapModelTest, ShippedDistrictHasWhatLessonsNeed) {
  const MapModel& map = town();
  for (const char* road : {"Ash St", "Birch St", "Oak Ave", "Cedar St", "Dogwood St", "River Rd",
                           "Elm St", "Maple St", "Pine St", "Hill Rd", "Yard Lane"}) {
    EXPECT_NE(map.findRoad(road), kNone) << road;
  }
  EXPECT_NE(map.findArea("Training Yard"), kNone);
  EXPECT_NE(map.findBay("B12"), kNone);
  EXPECT_NE(map.findBay("P24"), kNone);
  EXPECT_NE(map.findBay("Y1"), kNone);
  EXPECT_EQ(map.speedClassOf(map.findRoad("Oak Ave")).mph, 35);
  EXPECT_EQ(map.speedClassOf(map.findRoad("Elm St")).mph, 25);

  int signals = 0;
  int yields = 0;
  int stops = 0;
  for (const Junction& j : map.junctions()) {
    // The comparison adds 0 or 1. Signals are counted once per junction, while yields and stops
    // are counted per arm, since the arms of one junction can differ.
    signals += j.control == Control::Signal;
    for (const Arm& arm : j.arms) {
      yields += arm.control == Control::Yield;
      stops += arm.control == Control::Stop;
    }
    if (j.control == Control::Signal) {
      EXPECT_GE(j.phases.size(), 2u) << j.name;
    }
  }
  EXPECT_GE(signals, 3);
  EXPECT_GT(yields, 0);
  EXPECT_GT(stops, 0);
  EXPECT_FALSE(map.crossings().empty());

  // Left turns off the avenue at Oak & Pine are forbidden, and every real turn wants a blinker.
  const Junction& oakPine =
      map.junctions()[static_cast<std::size_t>(map.findJunction("Oak & Pine"))];
  // Counts banned lefts that start from an Oak Ave arm, so a ban on a turn out of Pine St would
  // not make up the number.
  int forbiddenLefts = 0;
  for (const int id : oakPine.turns) {
    const Turn& turn = map.turns()[static_cast<std::size_t>(id)];
    const bool fromOak = oakPine.arms[static_cast<std::size_t>(turn.fromArm)].road == "Oak Ave";
    forbiddenLefts += turn.forbidden && fromOak && turn.kind == TurnKind::Left;
    // An equality, not a one-way check: going straight must not ask for a blinker, and U-turns
    // must ask for one just as lefts and rights do.
    EXPECT_EQ(turn.needsBlinker, turn.kind != TurnKind::Straight);
  }
  // The exact number catches a lost ban as well as an extra one.
  EXPECT_EQ(forbiddenLefts, 2);
}

TEST(MapModelTest, LanesKeepRightOfTheCentreLine) {
  const MapModel& map = town();
  for (const Lane& lane : map.lanes()) {
    const Segment& seg = map.segments()[static_cast<std::size_t>(lane.segment)];
    // One-way roads are left out because they have no opposing lanes to keep apart, so a lane
    // there need not lie right of the centre.
    if (map.roads()[static_cast<std::size_t>(seg.road)].section.oneWay) {
      continue;
    }
    const float mid = lane.path.length() / 2;
    const glm::vec2 p = ground(lane.path.pointAt(mid));
    const glm::vec2 travel = lane.path.directionAt(mid);
    // Finds how far along the centre line the lane's midpoint lies, then takes the point there, so
    // the offset is measured straight across the road even on a bend.
    const glm::vec2 centre = ground(seg.centre.pointAt(seg.centre.nearest(p).along));
    // The dot product is the offset towards the driver's right. Eastbound Elm St runs at z 98.3
    // beside a centre at z 100, so its offset is 1.7 m; a lane on the wrong side would give a
    // negative value.
    EXPECT_GT(glm::dot(p - centre, rightOf(travel)), 1.0f) << map.roadOf(lane).name;
  }
}

// A car turning right follows its lane's path round the kerb on the inside of the corner; where a
// crossing holds the lanes back from the junction, a path cut wide across the corner would take a
// car's inner wheels over the pavement (2nd St into Court St did).
TEST(MapModelTest, RightTurnsKeepClearOfTheCornerKerb) {
  constexpr float kClearance = 1.2f;  // m: half a car's width and a little room for its wheels
  const MapModel& map = town();
  // Distance on the ground from a point to a polyline, as the least distance to any of its pieces.
  // A line of fewer than two points gives INFINITY.
  const auto distanceTo = [](const std::vector<glm::vec3>& line, glm::vec2 p) {
    float best = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i) {
      const glm::vec2 a = ground(line[i - 1]);
      const glm::vec2 ab = ground(line[i]) - a;
      // The clamp keeps the closest point on the piece: from (0, 0) to (10, 0), the point (13, 4)
      // gives t 1.3, held to 1, and a distance of 5. The small floor keeps a piece of zero length
      // from dividing by zero.
      const float t = glm::clamp(glm::dot(p - a, ab) / glm::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
      best = std::min(best, glm::distance(p, a + t * ab));
    }
    return best;
  };
  int checked = 0;
  for (const Junction& j : map.junctions()) {
    for (const int id : j.turns) {
      const Turn& turn = map.turns()[static_cast<std::size_t>(id)];
      // With fewer than three arms the junction is only a bend or an end, not a corner between
      // streets.
      if (turn.kind != TurnKind::Right || j.arms.size() < 3) {
        continue;
      }
      ++checked;
      float nearest = INFINITY;
      // Measures against all the junction's corners, so the inside one need not be picked out; it
      // is simply the nearest.
      for (const Corner& corner : j.corners) {
        for (const glm::vec3& p : turn.path.points()) {
          nearest = std::min(nearest, distanceTo(corner.kerbLine, ground(p)));
        }
      }
      EXPECT_GE(nearest, kClearance)
          << j.name << " from " << j.arms[static_cast<std::size_t>(turn.fromArm)].road << " to "
          << j.arms[static_cast<std::size_t>(turn.toArm)].road;
    }
  }
  // Without this the test would pass if no right turn were found at all.
  EXPECT_GT(checked, 40);
}

TEST(MapModelTest, PointQueriesFindLaneRoadJunctionAndOneWay) {
  const MapModel& map = town();
  // Eastbound Elm St keeps to the south side of its centre line (z = 100).
  const auto hit = map.nearestLane({60, 98.3f});
  // Fatal on failure, because the lines below dereference the result.
  ASSERT_TRUE(hit);
  EXPECT_EQ(map.roadOf(map.lanes()[static_cast<std::size_t>(hit->lane)]).name, "Elm St");
  // Headings are in degrees with 0 along +z and 90 along +x, so eastbound reads 90.
  EXPECT_NEAR(hit->heading, 90, 1);
  EXPECT_LT(hit->distance, 0.5f);

  EXPECT_EQ(map.roadAt({300, 150}), map.findRoad("Cedar St"));
  // A point inside a block, off the roads, gives kNone and not the nearest road.
  EXPECT_EQ(map.roadAt({30, 50}), kNone);
  // One metre off the crossing point in x and z still counts as in the junction.
  EXPECT_EQ(map.junctionAt({201, 101}), map.findJunction("Oak & Elm"));
  EXPECT_EQ(map.junctionAt({250, 150}), kNone);

  // Cedar St runs north, so 180 goes against it, while 10 is only a slight slant along the flow.
  // The same 180 at (200, 150) is allowed.
  EXPECT_TRUE(map.againstOneWay({300, 150}, 180));
  EXPECT_FALSE(map.againstOneWay({300, 150}, 10));
  EXPECT_FALSE(map.againstOneWay({200, 150}, 180));
}

}  // namespace
}  // namespace game::map

/*
 * Plans routes over the shipped district and checks both the good ones and the refusals. A request
 * holds a start, on a road or in a bay, and a list of steps in words; planRoute turns it into
 * points and turns, or throws RouteError saying why it cannot. findRoute and findRouteToBay need
 * no steps and search for the way between lane positions or into a bay. The helpers measure a
 * route's gaps, bends and turn kinds, so the tests can judge its shape without listing its points.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "game/map/route.h"
#include "map_test_support.h"

namespace game::map {
namespace {

using testing_support::town;

constexpr float kMaxGap = 2.0f;           // metres between route points
constexpr float kMaxHeadingStep = 12.0f;  // degrees between samples on streets
constexpr float kDegreesPerRadian = 57.2958f;

// The longest ground distance between neighbouring points; 0 for a route of fewer than two, so
// callers must check separately that there is a route.
float maxGap(const Route& route) {
  float gap = 0;
  for (std::size_t i = 1; i < route.points.size(); ++i) {
    gap = std::max(gap, glm::distance(ground(route.points[i - 1]), ground(route.points[i])));
  }
  return gap;
}

// The sharpest change of direction between neighbouring steps, left or right alike. It needs three
// points and gives 0 for fewer.
float maxHeadingStep(const Route& route) {
  float step = 0;
  for (std::size_t i = 2; i < route.points.size(); ++i) {
    const glm::vec2 a = ground(route.points[i - 1]) - ground(route.points[i - 2]);
    const glm::vec2 b = ground(route.points[i]) - ground(route.points[i - 1]);
    step = std::max(step, std::abs(signedAngle(a, b)) * kDegreesPerRadian);
  }
  return step;
}

// A route's turn holds an index into the map's turns, which is where the kind is kept.
int turnsOfKind(const MapModel& map, const Route& route, TurnKind kind) {
  int count = 0;
  for (const RouteTurn& t : route.turns) {
    count += map.turns()[static_cast<std::size_t>(t.turn)].kind == kind;
  }
  return count;
}

TEST(RouteTest, LeftTurnRouteIsContinuousSmoothAndEndsInTheBay) {
  const MapModel& map = town();
  const RouteRequest request = parseRouteRequest(nlohmann::json::parse(R"({
    "start": {"road": "Elm St", "at": 40, "heading": "east"},
    "steps": ["left onto Oak Ave", "right onto Maple St", "left onto Cedar St", "to bay C3"]})"));
  const Route route = planRoute(map, request);
  // Fatal on failure, as the lines below read the first, last and third-last points.
  ASSERT_GT(route.points.size(), 100u);
  EXPECT_LE(maxGap(route), kMaxGap);
  EXPECT_LE(maxHeadingStep(route), kMaxHeadingStep);
  // Elm to Oak and Maple to Cedar are the lefts, Oak to Maple the right. Swinging into the bay
  // adds nothing to these counts.
  EXPECT_EQ(turnsOfKind(map, route, TurnKind::Left), 2);
  EXPECT_EQ(turnsOfKind(map, route, TurnKind::Right), 1);

  const Bay& bay = map.bays()[static_cast<std::size_t>(map.findBay("C3"))];
  EXPECT_EQ(route.endBay, map.findBay("C3"));
  EXPECT_LT(glm::distance(ground(route.points.back()), ground(bay.area.centre)), 0.01f);
  // The last stretch runs along the bay's centre line, facing the way the bay does.
  const glm::vec2 last =
      glm::normalize(ground(route.points.back()) - ground(route.points[route.points.size() - 3]));
  // A dot product above 0.99 allows about 8 degrees, and its sign rules out arriving back to
  // front.
  EXPECT_GT(glm::dot(last, bay.area.along), 0.99f);
  // It starts in the kerb-side lane of Elm St heading east.
  EXPECT_NEAR(route.points.front().z, 98.3f, 0.05f);
}

// Covers other ways to word a route: a turn with its side given, the same turn by road name alone,
// a bay on the starting road with no turn named, and a start from inside a bay, followed by a
// junction name and "straight".
TEST(RouteTest, CarParkAndKerbBayRoutesEndAtTheirBays) {
  const MapModel& map = town();
  for (const auto& [start, steps, bay] :
       {std::tuple{RouteStart{"", "Elm St", 120, "east"},
                   std::vector<std::string>{"right onto Car Park Lane", "to bay P20"}, "P20"},
        std::tuple{RouteStart{"", "Elm St", 120, "east"},
                   std::vector<std::string>{"Car Park Lane", "to bay P5"}, "P5"},
        std::tuple{RouteStart{"", "Yard Lane", 20, "north"}, std::vector<std::string>{"to bay Y2"},
                   "Y2"},
        std::tuple{RouteStart{"B2", "", 0, ""},
                   std::vector<std::string>{"Birch & Elm", "straight", "to bay B9"}, "B9"}}) {
    const Route route = planRoute(map, {start, steps});
    const Bay& target = map.bays()[static_cast<std::size_t>(map.findBay(bay))];
    EXPECT_LE(maxGap(route), kMaxGap) << bay;
    // The route has to reach the middle of the bay, not merely its mouth.
    EXPECT_LT(glm::distance(ground(route.points.back()), ground(target.area.centre)), 0.01f) << bay;
  }
}

// One refused request. The name becomes the test's suffix, and reason is text that must appear in
// the error.
struct Refusal {
  const char* name;
  RouteRequest request;
  const char* reason;
};

class RouteRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RouteRefusalTest, SaysWhy) {
  try {
    // The route is thrown away, because only the exception matters; returning at all is the
    // failure.
    planRoute(town(), GetParam().request);
    FAIL() << "planned";
  } catch (const RouteError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
  }
}

// Shared by the rows whose fault lies in the steps, so the start can be ruled out as the cause.
const RouteStart kElmEast{"", "Elm St", 40, "east"};

// Several rows sit one change away from a good route. AgainstOneWay follows the left-turn route
// above as far as Maple St, then turns right instead of left onto Cedar St, which means going
// south on a street that runs north.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RouteRefusalTest,
    ::testing::Values(
        Refusal{"AgainstOneWay",
                {kElmEast, {"left onto Oak Ave", "right onto Maple St", "right onto Cedar St"}},
                "Cedar St is one-way: turning onto it at Cedar & Maple goes against it"},
        Refusal{"StartAgainstOneWay",
                {{"", "Cedar St", 50, "south"}, {}},
                "wrong way along one-way Cedar St"},
        Refusal{"ForbiddenTurn",
                {{"", "Oak Ave", 250, "north"}, {"left onto Pine St"}},
                "turning left onto Pine St at Oak & Pine is forbidden"},
        Refusal{"UnknownRoad", {kElmEast, {"left onto Nowhere St"}}, "unknown road 'Nowhere St'"},
        Refusal{"UnknownBay", {kElmEast, {"to bay Z9"}}, "unknown bay 'Z9'"},
        Refusal{"UnknownStep", {kElmEast, {"fly"}}, "unknown road, junction or step 'fly'"},
        Refusal{"NotConnected",
                {kElmEast, {"right onto Pine St"}},
                "Elm St does not go straight on at Dogwood & Elm"},
        Refusal{"BayBehind",
                {{"", "Elm St", 90, "east"}, {"to bay B1"}},
                "bay B1 is not ahead along Elm St"},
        Refusal{
            "JunctionNotAhead", {kElmEast, {"Oak & Pine"}}, "Oak & Pine is not ahead along Elm St"},
        Refusal{"Ambiguous",
                {{"", "Car Park Lane", 10, "north"}, {"Elm St"}},
                "say left or right onto Elm St"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Gives only the two ends and lets the search choose the streets. The ends must match the
// requested positions, and the length limit catches a needless detour.
TEST(RouteTest, ShortestPathConnectsTwoLanesLawfully) {
  const MapModel& map = town();
  const LanePosition from = lanePositionOn(map, "Ash St", 50, "north");
  const LanePosition to = lanePositionOn(map, "Dogwood St", 350, "south");
  const Route route = findRoute(map, from, to);
  EXPECT_LE(maxGap(route), kMaxGap);
  const Lane& first = map.lanes()[static_cast<std::size_t>(from.lane)];
  const Lane& last = map.lanes()[static_cast<std::size_t>(to.lane)];
  EXPECT_LT(glm::distance(route.points.front(), first.path.pointAt(from.along)), 0.05f);
  EXPECT_LT(glm::distance(route.points.back(), last.path.pointAt(to.along)), 0.05f);
  // From the west edge near the bottom to the east edge near the top: about 400 + 250 m.
  EXPECT_LT(route.length(), 750.0f);
  // Being short is not enough: a way that saves distance through a forbidden turn must not be
  // chosen.
  for (const RouteTurn& t : route.turns) {
    EXPECT_FALSE(map.turns()[static_cast<std::size_t>(t.turn)].forbidden);
  }
}

TEST(RouteTest, ShortestPathIntoABayAndAgainstTheFlowIsRefused) {
  const MapModel& map = town();
  const LanePosition from = lanePositionOn(map, "Ash St", 50, "north");
  // The route must run on from the lane into the bay, with no jump where the two join.
  const Route route = findRouteToBay(map, from, map.findBay("P14"));
  const Bay& bay = map.bays()[static_cast<std::size_t>(map.findBay("P14"))];
  EXPECT_LT(glm::distance(ground(route.points.back()), ground(bay.area.centre)), 0.01f);
  EXPECT_LE(maxGap(route), kMaxGap);
  // Cedar St only runs north, so its lanes are all reached from the south.
  const LanePosition cedar = lanePositionOn(map, "Cedar St", 150, "north");
  const Route toCedar = findRoute(map, from, cedar);
  // Looks only at steps that end on Cedar St. The ground vector's y is the world's z, which grows
  // northwards, so a negative value would mean driving south against the flow.
  for (std::size_t i = 1; i < toCedar.points.size(); ++i) {
    const glm::vec2 step = ground(toCedar.points[i]) - ground(toCedar.points[i - 1]);
    if (map.roadAt(ground(toCedar.points[i])) == map.findRoad("Cedar St")) {
      EXPECT_GE(step.y, 0.0f);
    }
  }
}

}  // namespace
}  // namespace game::map

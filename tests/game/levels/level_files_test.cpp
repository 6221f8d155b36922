#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "game/levels/level_loader.h"
#include "game/levels/zone_kinds.h"
#include "game/map/map_model.h"
#include "scenes/tasks/task_kinds.h"
#include "scenes/traffic/road_user_kinds.h"

namespace game::levels {
namespace {

constexpr float kMaxRouteGap = 2.0f;  // m between the route points the probe reads

const std::filesystem::path kAssets{KB_ASSET_DIR};

const map::MapModel& town() {
  static const map::MapModel model = map::MapModel::load(kAssets / map::MapModel::kTownFile);
  return model;
}

// The board a zone puts up is one of the shipped pictures (a limit without its picture would
// stand blank at the roadside).
bool signPictureExists(const RuleLine& line) {
  const ZoneKind* kind = findZoneKind(line.zone);
  if (kind == nullptr) {
    return false;
  }
  const std::string picture = kind->signFor ? kind->signFor(line) : kind->sign;
  return picture.empty() || std::filesystem::exists(kAssets / "pictures" / (picture + ".svg"));
}

TEST(LevelFilesTest, EveryShippedLevelLoadsAndItsRoutePlans) {
  // The game knows the task and road-user kinds once its scenes are registered, as at start.
  scenes::tasks::registerTaskKinds();
  scenes::traffic::registerRoadUserKinds();
  const auto files = levelFiles(kAssets / kLevelFolder);
  ASSERT_GE(files.size(), 5u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    LevelLayout level;
    ASSERT_NO_THROW(level = loadLevel(file, town()));
    ASSERT_GT(level.route.points.size(), 10u);
    for (std::size_t i = 1; i < level.route.points.size(); ++i) {
      ASSERT_LE(
          glm::distance(map::ground(level.route.points[i - 1]), map::ground(level.route.points[i])),
          kMaxRouteGap);
    }
    // The car starts on its route, and the last spot is where the route ends.
    EXPECT_LT(glm::distance(map::ground(level.start), map::ground(level.route.points.front())),
              3.0f);
    ASSERT_EQ(level.spots.size(), level.file.spots.size());
    const PlacedSpot& last = level.spots.back();
    EXPECT_TRUE(last.line.kind == SpotLine::Kind::Bay || last.line.stop);
    // The next level follows, or 0 after the last level of a mode.
    EXPECT_TRUE(level.file.next == level.file.number + 1 || level.file.next == 0)
        << "next " << level.file.next;
    for (const PlacedZone& zone : level.zones) {
      EXPECT_FALSE(zone.volumes.empty()) << zone.line.zone;
      EXPECT_TRUE(signPictureExists(zone.line)) << zone.line.zone << " shows a blank board";
    }
    EXPECT_GE(level.file.totalNoOfRules(), 1);
  }
}

// The route point nearest `where` and the way the route runs there.
struct RoutePass {
  float distance = 1e9f;
  glm::vec2 travel{0};
  std::size_t point = 0;
};

RoutePass passBy(const map::Route& route, glm::vec2 where) {
  RoutePass best;
  for (std::size_t i = 1; i < route.points.size(); ++i) {
    const glm::vec2 a = map::ground(route.points[i - 1]);
    const glm::vec2 b = map::ground(route.points[i]);
    const float d = glm::distance(a, where);
    if (d < best.distance && glm::distance(a, b) > 0.1f) {
      best = {d, glm::normalize(b - a), i - 1};
    }
  }
  return best;
}

using SignCheck = std::function<void(const std::filesystem::path& file, const PlacedZone& zone,
                                     const SignPost& sign, const RoutePass& pass)>;

// Calls `check` for every zone sign that a shipped level's route passes within reading reach:
// the signs a player is meant to read.
void forEachSignByTheRoute(const SignCheck& check) {
  constexpr float kBesideRoute = 12.0f;  // m: across a street and its pavement
  scenes::tasks::registerTaskKinds();
  scenes::traffic::registerRoadUserKinds();
  for (const auto& file : levelFiles(kAssets / kLevelFolder)) {
    const LevelLayout level = loadLevel(file, town());
    for (const PlacedZone& zone : level.zones) {
      for (const SignPost& sign : zone.signs) {
        const RoutePass pass = passBy(level.route, map::ground(sign.base));
        if (pass.distance <= kBesideRoute) {
          check(file, zone, sign, pass);
        }
      }
    }
  }
}

TEST(LevelFilesTest, EveryZoneSignByTheRouteFacesTheCarThatDrivesIt) {
  forEachSignByTheRoute([](const auto& file, const auto& zone, const auto& sign, const auto& pass) {
    // The face looks against the player's way, so the player meets it face on.
    EXPECT_LT(glm::dot(map::directionOf(sign.facing), pass.travel), 0.0f)
        << file.filename().string() << " rule " << zone.line.index + 1 << " (" << zone.line.zone
        << ") " << sign.picture;
  });
}

TEST(LevelFilesTest, EveryZoneSignByTheRouteStandsAheadOfTheStart) {
  // A player reads a rule before being judged by it: its sign stands far enough up the road
  // from the start to be seen in the view ahead, not beside or behind the car.
  static constexpr float kReadAhead = 15.0f;  // m along the route from the start
  forEachSignByTheRoute([](const auto& file, const auto& zone, const auto& sign, const auto& pass) {
    EXPECT_GE(static_cast<float>(pass.point) * map::Route::kSpacing, kReadAhead)
        << file.filename().string() << " rule " << zone.line.index + 1 << " (" << zone.line.zone
        << ") " << sign.picture << " stands " << pass.point << " m from the start";
  });
}

TEST(LevelFilesTest, ASignWarnsTheApproachOfAForbiddenLeftTurnAtTheJunctionBefore) {
  // Lesson 56 forbids the left turn from Hill Rd onto East St, up across the tracks; the zone
  // waits at the far end of East St's first block, the sign where the turn is made.
  const LevelLayout lesson = loadLevel(kAssets / kLevelFolder / "Level_1_56.json", town());
  const auto tracks = std::find_if(lesson.zones.begin(), lesson.zones.end(), [](const auto& z) {
    return z.line.zone == "no_left_across_tracks";
  });
  ASSERT_NE(tracks, lesson.zones.end());
  ASSERT_EQ(tracks->signs.size(), 1u);
  const SignPost& sign = tracks->signs[0];
  const glm::vec3 bend{400, 0, 400};  // where Hill Rd meets Dogwood St and East St
  // West of the junction on the south kerb of Hill Rd, facing the eastbound cars.
  EXPECT_LT(sign.base.x, bend.x - 5);
  EXPECT_GT(sign.base.x, bend.x - 25);
  EXPECT_LT(sign.base.z, bend.z);
  EXPECT_NEAR(sign.facing, 270.0f, 1.0f);
}

TEST(LevelFilesTest, RulesCountedAreTheBeltAndEveryCountingZone) {
  const LevelLayout lesson5 = loadLevel(kAssets / kLevelFolder / "Level_1_5.json", town());
  // The belt and the double line; a stop sign pays a reward and counts no rule.
  EXPECT_EQ(lesson5.file.totalNoOfRules(), 2);
  const LevelLayout lesson1 = loadLevel(kAssets / kLevelFolder / "Level_1_1.json", town());
  EXPECT_EQ(lesson1.file.totalNoOfRules(), 1);
}

nlohmann::json goodLevel();

TEST(LevelFilesTest, ANoPassingStretchPaintsItsLineOnTheCentreOfTheRoad) {
  nlohmann::json level = goodLevel();
  // Tunnel Rd runs due south along x = -220 between 50 and 250 m; its southbound lane is the
  // oncoming one for a car driving north.
  level["rules"] = nlohmann::json::parse(
      R"([{"zone": "do_not_pass", "road": "Tunnel Rd", "from": 80, "to": 200, "heading": "south"}])");
  const LevelLayout layout = layOut(parseLevelFile(level, "Level_1_9.json"), town());
  ASSERT_EQ(layout.zones.size(), 1u);
  ASSERT_FALSE(layout.zones[0].paint.empty());
  for (const PaintLine& line : layout.zones[0].paint) {
    for (const glm::vec3& point : line.path) {
      EXPECT_NEAR(point.x, -220.0f, 0.1f);
    }
  }
}

// A small lesson that the cases below break one way each.
nlohmann::json goodLevel() {
  return nlohmann::json::parse(R"({
    "format": 1,
    "title": {"en": "T", "zh": "T"},
    "page": {"en": "P", "zh": "P"},
    "startup": {"en": "S", "zh": "S"},
    "start": {"road": "Elm St", "at": 40, "heading": "east"},
    "route": ["left onto Oak Ave", "right onto Maple St", "left onto Cedar St", "to bay C3"],
    "spots": [
      {"checkpoint": 30, "say": {"en": "a", "zh": "a"}},
      {"bay": "C3", "say": {"en": "b", "zh": "b"}}
    ],
    "rules": [
      {"zone": "double_line", "road": "Elm St", "from": 20, "to": 80},
      {"zone": "no_entry", "road": "Cedar St", "at": 380, "heading": "south"},
      {"zone": "stop_sign", "junction": "Cedar & Maple", "arm": "Cedar St/S"}
    ]})");
}

struct Broken {
  const char* name;
  const char* patch;  // merged into the good level
  const char* reason;
  const char* file = "Level_1_9.json";
};

class BrokenLevelTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevelTest, IsRefusedWithItsFileAndReason) {
  nlohmann::json level = goodLevel();
  level.merge_patch(nlohmann::json::parse(GetParam().patch));
  try {
    layOut(parseLevelFile(level, GetParam().file), town());
    FAIL() << "accepted";
  } catch (const LevelError& error) {
    const std::string what = error.what();
    EXPECT_EQ(what.rfind(GetParam().file, 0), 0u) << what;
    EXPECT_NE(what.find(GetParam().reason), std::string::npos) << what;
  }
}

TEST(BrokenLevelTest, TheGoodLevelLoads) {
  const LevelLayout level = layOut(parseLevelFile(goodLevel(), "Level_1_9.json"), town());
  EXPECT_EQ(level.zones.size(), 3u);
  EXPECT_EQ(level.file.totalNoOfRules(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BrokenLevelTest,
    ::testing::Values(
        Broken{"UnknownRoadInRoute", R"({"route": ["left onto Nowhere St"]})",
               "route: unknown road 'Nowhere St'"},
        Broken{"RouteAgainstOneWay",
               R"({"route": ["left onto Oak Ave", "right onto Maple St", "right onto Cedar St"]})",
               "route: Cedar St is one-way"},
        Broken{"MissingChineseText", R"({"page": {"zh": null}})", "'page' lacks 'zh'"},
        Broken{"EmptyEnglishText", R"({"startup": {"en": ""}})", "'startup' has 'en' that is not"},
        Broken{"MissingInstructorWords", R"({"spots": [{"checkpoint": 30}]})",
               "spot 1 lacks the instructor's words 'say'"},
        Broken{"MissingPage", R"({"page": null})", "lacks 'page'"},
        Broken{"UnknownKey", R"({"timr": 60})", "unknown field 'timr'"},
        Broken{"UnknownStartKey", R"({"start": {"heding": "east"}})", "unknown field 'heding'"},
        Broken{"UnknownZoneKind", R"({"rules": [{"zone": "wormhole"}]})",
               "rule 1 has unknown zone kind 'wormhole'"},
        Broken{"RuleOnUnknownRoad",
               R"({"rules": [{"zone": "double_line", "road": "Nowhere St", "from": 1, "to": 9}]})",
               "rule 1 (double_line) names unknown road 'Nowhere St'"},
        Broken{"RulePastRoadEnd",
               R"({"rules": [{"zone": "double_line", "road": "Elm St", "from": 300, "to": 900}]})",
               "runs past the end of Elm St"},
        Broken{"RuleInsideJunction",
               R"({"rules": [{"zone": "double_line", "road": "Elm St", "from": 99, "to": 101}]})",
               "inside junctions"},
        Broken{"SpeedLimitWithoutLimit",
               R"({"rules": [{"zone": "speed_limit", "road": "Elm St", "from": 1, "to": 9}]})",
               "(speed_limit) lacks 'mph'"},
        Broken{"AmbiguousArm",
               R"({"rules": [{"zone": "stop_sign", "junction": "Oak & Maple", "arm": "Oak Ave"}]})",
               "add the side it leaves toward"},
        Broken{"UnknownJunction",
               R"({"rules": [{"zone": "stop_sign", "junction": "Nowhere", "arm": "Oak Ave"}]})",
               "unknown junction 'Nowhere'"},
        Broken{"CheckpointPastRouteEnd",
               R"({"spots": [{"checkpoint": 5000, "say": {"en": "a", "zh": "a"}}]})",
               "spot 1 lies past the route's end"},
        Broken{"BayNotWhereTheRouteEnds",
               R"({"spots": [{"bay": "C4", "say": {"en": "a", "zh": "a"}}]})",
               "is bay C4, but the route does not end in it"},
        Broken{"RouteEndsInBayButLastSpotIsNot",
               R"({"spots": [{"checkpoint": 30, "say": {"en": "a", "zh": "a"}}]})",
               "the last spot is no bay"},
        Broken{"TimeTrialWithoutTimer", R"({"timeTrial": true})", "time trial without a 'timer'"},
        Broken{"WrongFormat", R"({"format": 2})", "'format' 2 outside"},
        Broken{"NotALevelName", "{}", "no level scene name", "Lesson_one.json"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::levels

// Every judged zone kind, placed as a level line would place it and driven through by a car in a
// running level: a lawful pass costs nothing (and pays where it should), and a violation gives
// the coins, reason and count its rule says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/hud/hud_events.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_fixture.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kinds.h"
#include "game/rules/direction_zones.h"
#include "game/state/game_constants.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/traffic/traffic_light.h"

namespace game {
namespace {

using State = GameManager::AllGameStates;

constexpr int kBalance = 100;
constexpr float kWidth = 8;     // m across the test road
constexpr float kFinish = 60;   // m: the drive ends past every zone
constexpr float kSlow = 5;      // m/s: 17.6 mph on the HUD, a speed reading of 13.5
constexpr float kFast = 10;     // m/s: 35.1 mph, a reading of 27
constexpr float kStandAt = 16;  // m: where a drive that stops stands

struct Span {
  float from, to;  // m along the road
};

// How the car drives: at `speed`, or up to `standAt` and standing there for `standFor` first.
struct Drive {
  float speed = kSlow;
  double standFor = 0;
  float standAt = kStandAt;
};

struct Case {
  const char* name;
  const char* kind;
  std::vector<Span> volumes;
  nlohmann::json line;
  Drive drive;
  // What the drive leaves.
  int coins = 0;            // signed change of the balance
  int counted = 0;          // rules not followed (at least this many when `everyStep`)
  const char* reason = "";  // of every pop-up; no pop-up when empty
  bool everyStep = false;   // charged on every physics step: one pop-up per count, balance 0
  int signalDamage = -1;    // -1: as many as counted
  State state = State::INGAME;
  std::string light;  // "red" or "green": a traffic light at junction "J" for the arm
};

nlohmann::json mph(int limit) {
  return {{"mph", limit}};
}

class RuleZoneTest : public testing_support::LevelTest, public ::testing::WithParamInterface<Case> {
 protected:
  void addLight(const std::string& colour) {
    engine::Object& holder = world->create("Light");
    auto& light = holder.add<TrafficLight>();
    light.junction = "J";
    light.armRoads = {"Test Rd", "Cross Rd"};
    // Red: the cross road has it all; green: the test road does. Long enough for any drive.
    light.phases = {{{colour == "red" ? 1 : 0}, 1000}};
  }

  engine::Object& addZone(const Case& c) {
    engine::Object& zone = world->create("Zone");
    auto& body = zone.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    for (std::size_t i = 0; i < c.volumes.size(); ++i) {
      engine::Object& piece = world->create(levels::volumeName(static_cast<int>(i)), &zone);
      const Span& span = c.volumes[i];
      piece.setPosition({0, 1.5f, (span.from + span.to) / 2});
      auto& box = piece.add<engine::BoxCollider>();
      box.setSize({kWidth, 3, span.to - span.from});
      box.setTrigger(true);
    }
    levels::RuleLine line;
    line.zone = c.kind;
    line.junction = "J";
    line.line = c.line.is_object() ? c.line : nlohmann::json::object();
    line.instantLoss = line.line.value("instantLoss", false);
    line.say.en = line.line.value("say", "");
    const levels::ZoneKind* kind = levels::findZoneKind(c.kind);
    EXPECT_NE(kind, nullptr) << c.kind;
    if (kind != nullptr && kind->attach) {
      kind->attach(zone, line);
    }
    return zone;
  }

  // Pushes the car along the strip; an instant loss may take the car away on the way.
  void drive(const Drive& d) {
    engine::Ref<engine::RigidBody> body(&carBody());
    body->object().setPosition({0, 0.55f, 0});
    run(kFrame * 3);
    auto pushTo = [&](float z) {
      runUntil([&] {
        // An instant loss ends the drive where it happened, before the level is left.
        if (!body || lost()) {
          return true;
        }
        body->setVelocity({0, 0, d.speed});
        return body->object().position().z >= z;
      });
      if (body) {
        body->setVelocity({0, 0, 0});
      }
    };
    if (d.standFor > 0) {
      pushTo(d.standAt);
      run(d.standFor);
    }
    pushTo(kFinish);
    if (!lost()) {
      run(kFrame * 3);
    }
  }

  // Lost, or already leaving the level for the end screen.
  static bool lost() {
    const GameManager* gm = GameManager::gameManager;
    return gm == nullptr || gm->currentGameState == State::GAMELOSE ||
           gm->currentGameState == State::REVIVE;
  }
};

TEST_P(RuleZoneTest, Drive) {
  const Case& c = GetParam();
  store.setInt(ZelGameConstants::KEY_COINBALANCE, kBalance);
  loadLevel({{200, false, ""}});
  world->create("HUD").add<UIManager>();
  touch();
  if (!c.light.empty()) {
    addLight(c.light);
  }
  addZone(c);
  run(kFrame * 2);
  HudEvents::drainPopups();
  GameConstants::run.signaldemage = 0;
  ZelGameConstants::run.noOfRulesNotFollowed = 0;
  drive(c.drive);

  const auto popups = HudEvents::drainPopups();
  const int counted = ZelGameConstants::run.noOfRulesNotFollowed;
  if (c.everyStep) {
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_GE(counted, c.counted);
    EXPECT_EQ(static_cast<int>(popups.size()), counted);
  } else {
    EXPECT_EQ(ScoreManager::GetCoinBalance(), kBalance + c.coins);
    EXPECT_EQ(counted, c.counted);
    EXPECT_EQ(popups.size(), std::string(c.reason).empty() ? 0u : 1u);
  }
  for (const auto& popup : popups) {
    EXPECT_EQ(popup.reason, c.reason);
    EXPECT_EQ(popup.coins < 0, c.coins < 0 || c.everyStep);
  }
  EXPECT_EQ(GameConstants::run.signaldemage, c.signalDamage < 0 ? counted : c.signalDamage);
  EXPECT_EQ(lost(), c.state == State::GAMELOSE);
}

const std::vector<Span> kStretch{{20, 30}, {30, 40}};  // two pieces, as a stretch is boxed
const std::vector<Span> kGate{{20, 23}};
const std::vector<Span> kLine{{14, 20}, {21, 23}};   // before the line, past it
const std::vector<Span> kFlagger{{5, 20}, {5, 28}};  // approach, flagger's zone
const std::vector<Span> kShort{{20, 26}};            // passed at speed in 1 s
constexpr Drive kStand{kSlow, 3.0};                  // stands 3 s at kStandAt
constexpr Drive kBrief{kSlow, 1.0};                  // 1 s
constexpr Drive kStandLong{kSlow, 3.0, 25};          // 3 s inside a stretch
constexpr Drive kStandBrief{kSlow, 1.0, 25};         // 1 s inside a stretch
constexpr Drive kFastDrive{kFast};

INSTANTIATE_TEST_SUITE_P(
    Kinds, RuleZoneTest,
    ::testing::Values(
        Case{"SpeedLimitLawful", "speed_limit", kStretch, mph(25)},
        // Judged once per pass, though the stretch is two volumes.
        Case{"SpeedLimitBroken", "speed_limit", kStretch, mph(25), kFastDrive, -10, 1,
             "Speed limit exceeded!"},
        Case{"SchoolLimitBroken",
             "speed_limit",
             kStretch,
             {{"mph", 25}, {"school", true}},
             kFastDrive,
             -10,
             1,
             "Speed limit not followed!"},
        Case{"CameraLawful", "speed_camera", kGate, mph(25)},
        Case{"CameraBroken", "speed_camera", kGate, mph(25), kFastDrive, -10, 1, "Speed limit!"},
        Case{"MinSpeedLawful", "min_speed", kStretch, mph(25), kFastDrive},
        Case{"MinSpeedBroken",
             "min_speed",
             kStretch,
             mph(25),
             {},
             -10,
             1,
             "Maintain the minimum speed limit!"},
        Case{"WindowLawful", "speed_window", kStretch, {{"min", 10}, {"max", 40}}},
        Case{"WindowTooFast",
             "speed_window",
             kStretch,
             {{"min", 10}, {"max", 30}},
             kFastDrive,
             -10,
             1,
             "Don't break the speed limit!"},
        Case{"DayLimitLawful", "day_night_limit", kStretch, {{"mph", 25}, {"nightMph", 15}}},
        Case{"DayLimitEveryStep",
             "day_night_limit",
             kStretch,
             {{"mph", 25}, {"nightMph", 15}},
             kFastDrive,
             0,
             100,
             "Keep to the day speed limit!",
             true},
        Case{"BridgeLawful", "bridge_limit", kStretch, mph(25)},
        Case{"BridgeEveryStep", "bridge_limit", kStretch, mph(25), kFastDrive, 0, 100,
             "Keep to the bridge speed limit!", true},
        Case{"StopSignFollowed", "stop_sign", kLine, {}, kBrief, 20, 0, "Stop sign followed!"},
        // Running the stop: a fault with no coins and no words.
        Case{"StopSignRun", "stop_sign", kLine, {}, kFastDrive, 0, 0, "", false, 1},
        Case{"StopSignRunInstantLoss",
             "stop_sign",
             kLine,
             {{"instantLoss", true}},
             kFastDrive,
             0,
             0,
             "",
             false,
             1,
             State::GAMELOSE},
        Case{"YieldFollowed", "yield_sign", kLine, {}, {}, 20, 0, "Yield sign followed!"},
        Case{"YieldRun", "yield_sign", kLine, {}, kFastDrive, 0, 0, "", false, 1},
        Case{"GreenLight",
             "red_light",
             kLine,
             {},
             kFastDrive,
             0,
             0,
             "",
             false,
             -1,
             State::INGAME,
             "green"},
        Case{"RedLightRun",
             "red_light",
             kLine,
             {},
             kFastDrive,
             -10,
             1,
             "Don't break the traffic signal!",
             false,
             -1,
             State::INGAME,
             "red"},
        Case{"FlaggerFollowed", "flagger", kFlagger, {}, kStand, 20, 0, "Flagger followed!"},
        Case{"FlaggerRun", "flagger", kFlagger, {}, kFastDrive, -10, 0, "Flagger not followed!"},
        Case{"EmergencyPassed", "emergency_signal", kShort, {}, kFastDrive},
        Case{"EmergencyBlocked",
             "emergency_signal",
             kStretch,
             {},
             kStandLong,
             -10,
             0,
             "Emergency Signal!"},
        Case{"LoadingZoneBlocked",
             "loading_zone",
             kStretch,
             {},
             kStandLong,
             -10,
             0,
             "Loading Zone!"},
        // Each rail zone shows its own reason, not the entry restriction's.
        Case{"TracksEntered", "tracks", kStretch, {}, kFastDrive, -10, 1, "Don't Drive on Tracks!"},
        Case{"LeftAcrossTracksEntered",
             "no_left_across_tracks",
             kGate,
             {},
             kFastDrive,
             -10,
             1,
             "No Left Turn Across Tracks!"},
        Case{"TruckTailgated",
             "truck_distance",
             kStretch,
             {},
             kStandLong,
             -10,
             0,
             "MAINTAIN DISTANCE FROM THE Truck!"},
        Case{"NoParkingPassed", "no_parking", kStretch},
        Case{"NoParkingStood",
             "no_parking",
             kStretch,
             {},
             kStandBrief,
             0,
             40,
             "No Parking!",
             true,
             0},
        Case{"FireHouseStood",
             "fire_house",
             kStretch,
             {},
             kStandBrief,
             0,
             40,
             "Fire House",
             true,
             0},
        Case{"HovAllowed", "hov_lane", kStretch, {{"allowed", true}}},
        Case{"HovEveryStep", "hov_lane", kStretch, {}, {}, 0, 100, "Maintain HOVL", true},
        // A U-turn zone warns and flags, and takes the lives only when it ends the level.
        Case{"UTurnWarns", "u_turn", kGate, {}, {}, 0, 0, "", false, 1},
        Case{"UTurnInstantLoss",
             "u_turn",
             kGate,
             {{"instantLoss", true}},
             {},
             0,
             0,
             "",
             false,
             1,
             State::GAMELOSE}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A car that waits at the red line and goes at green is never fined; the detector was armed
// while it waited and is enabled afresh when the red ends.
TEST_F(RuleZoneTest, WaitingThroughRedCostsNothing) {
  store.setInt(ZelGameConstants::KEY_COINBALANCE, kBalance);
  loadLevel({{200, false, ""}});
  world->create("HUD").add<UIManager>();
  touch();
  engine::Object& holder = world->create("Light");
  auto& light = holder.add<TrafficLight>();
  light.junction = "J";
  light.armRoads = {"Test Rd", "Cross Rd"};
  light.phases = {{{1}, 4}, {{0}, 30}};  // red for the test road first, then green
  light.amberSeconds = 1;
  light.allRedSeconds = 1;
  Case c{"", "red_light", kLine};
  addZone(c);
  run(kFrame * 2);
  HudEvents::drainPopups();
  drive({kSlow, 7.0});  // stands at the line through the red and on into the green
  EXPECT_EQ(ScoreManager::GetCoinBalance(), kBalance);
  EXPECT_TRUE(HudEvents::drainPopups().empty());
}

// Entering the wrong way shows the warning once; the lawful way never.
TEST_F(RuleZoneTest, WrongSideWarnsOnceAgainstTheLawfulHeading) {
  loadLevel({{200, false, ""}});
  touch();
  for (float lawful : {0.0f, 180.0f}) {
    Case c{"", "wrong_side", kGate, {{"_heading", lawful}, {"say", "Wrong side!"}}};
    engine::Object& zone = addZone(c);
    drive({});
    drive({});
    EXPECT_EQ(zone.get<WrongSide>()->isMsgShowed, lawful == 180.0f) << lawful;
    zone.setActive(false);
  }
}

}  // namespace
}  // namespace game

// The sign zones and the steps they share, played by driving a car through each zone in a real
// level: what each costs, counts, shows and does to the level.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/colliders.h"
#include "game/hud/hud_events.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_fixture.h"
#include "game/rules/armed_detector.h"
#include "game/rules/collider_generic.h"
#include "game/rules/double_line.h"
#include "game/rules/one_way.h"
#include "game/state/game_constants.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {
namespace {

using State = GameManager::AllGameStates;

constexpr float kZoneZ = 10;     // m along the test road
constexpr float kSpeed = 8;      // m/s through the zone
constexpr float kPastZone = 20;  // m

struct ZoneCase {
  const char* name;
  std::function<void(engine::Object&)> setup;
  int balance = 100;
  bool freeMode = false;
  bool reviveOn = false;
  int passes = 1;
  // What the passes leave.
  int balanceAfter = 90;
  int rulesCounted = 1;
  int popups = 1;
  const char* reason = "";
  State state = State::INGAME;
  int lives = 3;
  int signalDamage = 1;
};

class SignZoneTest : public testing_support::LevelTest,
                     public ::testing::WithParamInterface<ZoneCase> {
 protected:
  void addZone(const std::function<void(engine::Object&)>& setup) {
    engine::Object& zone = world->create("Zone");
    zone.setPosition({0, 1, kZoneZ});
    auto& box = zone.add<engine::BoxCollider>();
    box.setSize({8, 3, 2});
    box.setTrigger(true);
    setup(zone);
  }
  // Through the zone and out beyond it, unless the level ends on the way.
  void pass() {
    engine::RigidBody& body = carBody();
    body.object().setPosition({0, 0.55f, 0});
    run(kFrame * 3);
    runUntil([&] {
      body.setVelocity({0, 0, kSpeed});
      return body.object().position().z >= kPastZone || manager().currentGameState != State::INGAME;
    });
    body.setVelocity({0, 0, 0});
    run(kFrame * 3);
  }
};

TEST_P(SignZoneTest, Pass) {
  const ZoneCase& c = GetParam();
  store.setInt(ZelGameConstants::KEY_COINBALANCE, c.balance);
  loadLevel({{60, false, ""}});
  world->create("HUD").add<UIManager>();
  touch();
  manager().isFreeMode = c.freeMode;
  GameConstants::run.isReviveOn = c.reviveOn;
  addZone(c.setup);
  HudEvents::drainPopups();
  for (int i = 0; i < c.passes; ++i) {
    pass();
  }
  EXPECT_EQ(ScoreManager::GetCoinBalance(), c.balanceAfter);
  EXPECT_EQ(ZelGameConstants::run.noOfRulesNotFollowed, c.rulesCounted);
  EXPECT_EQ(GameConstants::run.signaldemage, c.signalDamage);
  const auto popups = HudEvents::drainPopups();
  ASSERT_EQ(static_cast<int>(popups.size()), c.popups);
  for (const auto& popup : popups) {
    EXPECT_EQ(popup.coins, -ZelGameConstants::RoadSignsCoinsPenalty.get());
    EXPECT_EQ(popup.reason, c.reason);
  }
  EXPECT_EQ(manager().currentDamage, c.lives);
  EXPECT_EQ(
      manager().currentGameState == State::GAMELOSE || manager().currentGameState == State::REVIVE,
      c.state == State::GAMELOSE);
}

// A school-bus stop waits for the player: it stays while the player reads the page and stands,
// and hides itself a while after the car sets off.
TEST_F(SignZoneTest, ASchoolBusStopLivesFromThePlayersSetOff) {
  constexpr double kStanding = 30;  // s: longer than the stop lives once the car moves
  loadLevel({{60, false, ""}});
  world->create("HUD").add<UIManager>();
  touch();
  addZone([](engine::Object& z) { z.add<ColliderGeneric>(); });
  engine::Object* stop = world->find("Zone");
  ASSERT_NE(stop, nullptr);
  run(kStanding);
  EXPECT_TRUE(stop->activeSelf()) << "gone before the player moved";
  carBody().setVelocity({2, 0, 0});
  run(kFrame * 3);
  carBody().setVelocity({0, 0, 0});
  run(ColliderGeneric::kSelfDestroySeconds - 1.0);
  EXPECT_TRUE(stop->activeSelf());
  run(2.0);
  EXPECT_FALSE(stop->activeSelf());
}

auto noEntry = [](engine::Object& z) { z.add<OneWay>(); };
auto instantNoEntry = [](engine::Object& z) { z.add<OneWay>().instantGameOver = true; };

INSTANTIATE_TEST_SUITE_P(
    Zones, SignZoneTest,
    ::testing::Values(
        // A one-way zone charges once in the level's life, however often it is entered.
        ZoneCase{"NoEntryChargesOnce", noEntry, 100, false, false, 2, 90, 1, 1,
                 "Entry restricted on this road!"},
        ZoneCase{"NoUTurnReason", [](engine::Object& z) { z.add<OneWay>().isNoUTurn = true; }, 100,
                 false, false, 1, 90, 1, 1, "U-Turn not allowed here!"},
        // The balance never stays below 0, and the pop-up shows what was charged.
        ZoneCase{"ShortBalanceStopsAtZero", noEntry, 5, false, false, 1, 0, 1, 1,
                 "Entry restricted on this road!"},
        ZoneCase{"InstantLossLosesWithoutRevive", instantNoEntry, 100, false, false, 1, 90, 1, 1,
                 "Entry restricted on this road!", State::GAMELOSE, 0},
        ZoneCase{"InstantLossWaitsForTheReviveOffer", instantNoEntry, 100, false, true, 1, 90, 1, 1,
                 "Entry restricted on this road!", State::INGAME, 0},
        // Free drive: no coins and no words, but an instant-loss zone still takes the lives.
        ZoneCase{"FreeDriveChargesNothing", instantNoEntry, 100, true, true, 1, 100, 0, 0, "",
                 State::INGAME, 0},
        // An unarmed turn restriction flags the fault but charges nothing.
        ZoneCase{"UnarmedTurnRestriction",
                 [](engine::Object& z) {
                   auto& rule = z.add<OneWay>();
                   rule.isTurnRestriction = true;
                   rule.myTurnDetector = &z.add<ArmedDetector>();
                 },
                 100, false, false, 2, 100, 0, 0, "", State::INGAME, 3, 2},
        ZoneCase{"ArmedTurnRestrictionChargesEveryEntry",
                 [](engine::Object& z) {
                   auto& rule = z.add<OneWay>();
                   rule.isTurnRestriction = true;
                   rule.myTurnDetector = &z.add<ArmedDetector>();
                   rule.myTurnDetector->isActive = true;
                 },
                 100, false, false, 2, 80, 2, 2, "Turn restrictions not followed!", State::INGAME,
                 3, 2},
        // A double line charges its first crossing and then goes.
        ZoneCase{"DoubleLineOnce", [](engine::Object& z) { z.add<DoubleLine>(); }, 100, false,
                 false, 2, 90, 1, 1, "Double line crossed!"},
        ZoneCase{"ShoulderReason",
                 [](engine::Object& z) { z.add<DoubleLine>().isDontDriveOnShoulder = true; }, 100,
                 false, false, 1, 90, 1, 1, "Do not drive on Shoulder!"},
        // Keeping away from a cyclist is charged on every pass but counts no rule.
        ZoneCase{"BikeDistanceEveryPass",
                 [](engine::Object& z) { z.add<ColliderGeneric>().isCycling = true; }, 100, false,
                 false, 2, 80, 0, 2, "MAINTAIN DISTANCE FROM THE BIKE!", State::INGAME, 3, 0}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

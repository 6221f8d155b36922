// The challenges that differ in kind, played through the probe in a fresh install: a relay car
// standing on a hill takes over on the road, a hitched trailer is towed along, a rival waits for
// the player to pull away and then wins a race the player dawdles in, and driving through a
// lowered arm or onto a lifting bridge costs lives.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;

class ChallengeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(session_.start(), "");
    ask(session_, "wait 2.5");
  }

  Json state() { return ask(session_, "state"); }
  static glm::vec3 carAt(const Json& state) {
    const Json& p = state["car"]["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  engine::Object* find(const char* name) { return session_.game().world().find(name); }

  testsupport::TempDir dir_;
  probe::Session session_{probesupport::freshInstall(dir_)};
};

TEST_F(ChallengeTest, TheRelayCarOnTheHillTakesOverStandingOnTheRoad) {
  ask(session_, "level Mission_1_9");
  // The first station is reached at rest after about half a minute; the next car stands past
  // it on Lakeview Dr, four metres above the town's flat ground.
  ask(session_, "drive lawful 35");
  const Json now = state();
  ASSERT_EQ(now["car"]["name"], "Pebble_Hatch") << now.dump();
  EXPECT_GT(carAt(now).y, 3.0f) << "the new car is on the road, not under it";
  EXPECT_EQ(now["level"]["state"], "INGAME");
}

TEST_F(ChallengeTest, AHitchedTrailerIsTowedAlong) {
  ask(session_, "level Mission_1_2");
  const glm::vec3 start = carAt(state());
  ask(session_, "drive lawful 12");
  const glm::vec3 car = carAt(state());
  EXPECT_GT(glm::distance(start, car), 40.0f) << "the trailer does not hold the car";
  engine::Object* trailer = find("Trailer");
  ASSERT_NE(trailer, nullptr);
  EXPECT_LT(glm::distance(trailer->position(), car), 7.0f) << "it comes along behind";
}

TEST_F(ChallengeTest, TheRivalWaitsForThePlayerThenWinsWhenThePlayerStops) {
  ask(session_, "level Mission_1_23");
  engine::Object* rival = find("RivalCar");
  ASSERT_NE(rival, nullptr);
  const glm::vec3 grid = rival->position();
  ask(session_, "wait 5");
  EXPECT_LT(glm::distance(rival->position(), grid), 0.5f) << "no race before the player moves";
  // Pull away, then stand: the rival drives on to the box and the race is lost.
  for (const char* line :
       {"key Up down", "wait 1.5", "key Up up", "key Down down", "wait 1.5", "key Down up"}) {
    ask(session_, line);
  }
  ask(session_, "wait 15");
  const Json now = state();
  EXPECT_GT(glm::distance(rival->position(), grid), 50.0f);
  EXPECT_NE(now["level"]["state"], "INGAME") << now.dump();
}

// The lowered arms of a level crossing and of an opening bridge are solid: the reckless driver,
// flat out and stopping only to park, crashes into them, and the crashes cost the level or its
// stars (a car pushed against an arm crashes once, not on every step it stays there). The car
// park's arm lifts as any car comes (even a fast one clears it); there the 10 mph limit judges.
struct ArmCase {
  const char* level;
  bool crashes;
};

class RecklessAtTheArms : public ::testing::TestWithParam<ArmCase> {};

TEST_P(RecklessAtTheArms, IsPunished) {
  const ArmCase& c = GetParam();
  testsupport::TempDir dir;
  probe::Session session(probesupport::freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, std::string("level ") + c.level);
  const Json result = ask(session, "drive reckless 200");
  if (c.crashes) {
    EXPECT_GT(result["collisions"].get<int>(), 0) << result.dump();
    EXPECT_TRUE(result["result"] == "lost" || result["stars"].get<int>() < 3) << result.dump();
  } else {
    EXPECT_GT(result["rulesBroken"].get<int>(), 1) << "the belt and the limit " << result.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, RecklessAtTheArms,
                         ::testing::Values(ArmCase{"Level_1_41", true}, ArmCase{"Level_1_44", true},
                                           ArmCase{"Level_1_34", false}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace

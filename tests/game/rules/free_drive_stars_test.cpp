// Free drive's stars in a running level: where and how often they appear, how they fall, what a
// pick-up pays, and the remote settings that must neither hang nor crash the spawner.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/level/level_fixture.h"
#include "game/rules/free_drive_stars.h"
#include "game/state/game_constants.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {
namespace {

using Zel = ZelGameConstants;

constexpr float kZoneX = 10;  // m to the side of the car's start, inside the spawn volume
constexpr float kFarX = 500;  // m: outside it

// A level with ground to fall onto, plus builders for zones, spawner and stars. Tests add their
// zones before the spawner, then let time run and look at what was made.
class FreeDriveStarsTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    // Both times are set before a spawner exists. One second between stars keeps the runs short,
    // and 100 seconds of life outlasts them, so no star times out during a count.
    Zel::starRespawnTime.set(1);
    Zel::starSelfDestructTime.set(100);
    loadLevel({{400, false, ""}});
    manager().isFreeMode = true;
    engine::Object& ground = world->create("Ground");
    // The box is 1 m high and centred half a metre down, which puts its top at height 0.
    ground.setPosition({0, -0.5f, 0});
    ground.add<engine::BoxCollider>().setSize({2000, 1, 2000});
  }

  // Places a zone the spawner can find by its tag. It is a trigger, so it marks a place without
  // blocking the car.
  void addZone(const glm::vec3& at) {
    engine::Object& zone = world->create("StarZone");
    zone.setTag(StarSpawner::kZoneTag);
    zone.setPosition(at);
    auto& box = zone.add<engine::BoxCollider>();
    box.setSize(glm::vec3(1));
    box.setTrigger(true);
  }

  // The spawner under a parent that follows the car, as the scene builds it.
  StarSpawner& addSpawner() {
    engine::Object& parent = world->create("StarSpawnerParent");
    engine::Object& holder = world->create("StarSpawner", &parent);
    auto& body = holder.add<engine::RigidBody>();
    // Kinematic and without gravity, so the volume stays where its parent puts it and does not
    // fall.
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& volume = holder.add<engine::BoxCollider>();
    // Reaches 30 m to each side, which takes in kZoneX at 10 and leaves out kFarX at 500.
    volume.setSize({60, 12, 60});
    volume.setTrigger(true);
    auto& spawner = holder.add<StarSpawner>();
    // Routes spawning through makeStar, so each star the spawner makes is also recorded in made.
    spawner.starToSpawn = [this](const glm::vec3& at) { return makeStar(at); };
    return spawner;
  }

  // Builds a star by hand: a root that falls, a child that is shown or hidden, and a child with
  // the trigger that picks it up. The world owns the objects; the pointer returned is only good
  // while the star lives.
  engine::Object* makeStar(const glm::vec3& at) {
    engine::Object& body = world->create("StarObj");
    body.setPosition(at);
    auto& rigid = body.add<engine::RigidBody>();
    rigid.setKinematic(true);
    rigid.setUseGravity(false);
    auto& star = body.add<StarObj>();
    engine::Object& visible = world->create("Star", &body);
    star.myStar = &visible;
    engine::Object& pickup = world->create("StarPickup", &body);
    auto& sphere = pickup.add<engine::SphereCollider>();
    sphere.setRadius(1.5f);
    sphere.setTrigger(true);
    pickup.add<StarPickup>();
    made.push_back(&body);
    return &body;
  }

  // Skips stars that are gone and those marked destroyed but not yet removed.
  int live() const {
    int n = 0;
    for (const auto& star : made) {
      n += star && !star->destroyed() ? 1 : 0;
    }
    return n;
  }

  // Holds references and not plain pointers, so a star can still be asked about after the world
  // has destroyed it.
  std::vector<engine::Ref<engine::Object>> made;
};

TEST_F(FreeDriveStarsTest, NoZoneInRangeMakesNoStar) {
  addZone({kFarX, 0.5f, 0});
  addSpawner();
  // Long enough for several spawn rounds at one a second, so an empty list is not just a matter of
  // timing.
  run(3.5);
  EXPECT_TRUE(made.empty());
}

TEST_F(FreeDriveStarsTest, TheSameZoneIsNeverUsedTwiceRunning) {
  addZone({kZoneX, 0.5f, 0});
  addSpawner();
  run(5.5);
  // Five rounds pass, and one live star is below the limit of three, so only the rule against
  // reusing the last zone can hold the count at 1.
  EXPECT_EQ(made.size(), 1u);
}

// Eight zones, from z -20 to 15, all lie inside the volume, so the spawner is not short of places
// and the limit alone stops it.
TEST_F(FreeDriveStarsTest, AtMostThreeLiveStars) {
  for (int i = 0; i < 8; ++i) {
    addZone({kZoneX, 0.5f, -20.0f + 5.0f * static_cast<float>(i)});
  }
  addSpawner();
  for (int second = 0; second < 15; ++second) {
    run(1);
    EXPECT_LE(live(), StarSpawner::kMaxStars);
  }
  // The limit must also be reached; a spawner that made nothing would pass the loop above.
  EXPECT_EQ(live(), StarSpawner::kMaxStars);
}

TEST_F(FreeDriveStarsTest, AStarFallsHiddenUntilItFloatsAboveTheGround) {
  engine::Object* star = makeStar({kZoneX, 4, 0});
  engine::Object* visible = star->findChild("Star");
  run(0.1);
  EXPECT_FALSE(visible->activeSelf());
  run(4);
  EXPECT_TRUE(visible->activeSelf());
  // Dropped from 4 m, it settles 1 m above the ground's top at height 0.
  EXPECT_NEAR(star->position().y, 1.0f, 0.05f);
}

struct CoinCase {
  int start;
  int end;
  int low;   // least a star may pay
  int high;  // most
};

class StarCoinsTest : public FreeDriveStarsTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(StarCoinsTest, APickUpPaysWithinTheRangeAndCountsTheStar) {
  const CoinCase& c = GetParam();
  Zel::freeDriveStartCoins.set(c.start);
  Zel::freeDriveEndCoins.set(c.end);
  const int balance = ScoreManager::GetCoinBalance();
  const int collected = GameConstants::collectedStars.get();
  // Set 6 m ahead on the car's line, so the drive to 10 passes through its trigger.
  engine::Object* star = makeStar({0, 1.0f, 6});
  run(0.1);
  driveTo(10, 5, true);
  run(0.1);
  EXPECT_TRUE(star == nullptr || made.back().get() == nullptr);
  // Worked out from the change in balance, then compared with each place that reports the pay, so
  // they must all agree.
  const int paid = ScoreManager::GetCoinBalance() - balance;
  EXPECT_GE(paid, c.low);
  EXPECT_LE(paid, c.high);
  EXPECT_EQ(Zel::FreeDriveCoinValue.get(), paid);
  EXPECT_EQ(manager().starCollectedInFreeDrive, 1);
  EXPECT_EQ(manager().totalCoinEarned, paid);
  EXPECT_EQ(GameConstants::collectedStars.get(), collected + 1);
}

// The end of the range is not paid itself: 5 to 75 pays at most 74, and 5 to 6 can pay only 5.
INSTANTIATE_TEST_SUITE_P(Ranges, StarCoinsTest,
                         ::testing::Values(CoinCase{5, 75, 5, 74}, CoinCase{5, 6, 5, 5},
                                           // an inverted range from the server pays its start
                                           CoinCase{40, 10, 40, 40}));

TEST_F(FreeDriveStarsTest, ARespawnTimeOfZeroStillSpawnsOncePerSecond) {
  Zel::starRespawnTime.set(0);
  // Zero is raised to the shortest interval. The runs below confirm it: no star after half a
  // second, one after a second and a half.
  EXPECT_EQ(StarSpawner::respawnInterval(), StarSpawner::kShortestInterval);
  addZone({kZoneX, 0.5f, 0});
  addSpawner();
  run(0.5);
  EXPECT_TRUE(made.empty());
  run(1);
  EXPECT_EQ(made.size(), 1u);
}

}  // namespace
}  // namespace game

// Plays a shipped lesson in a real world: the scene built from its file, a stub car that the
// test moves by its velocity, and the real HUD the level carries until the HUD scene comes.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/garage/car_catalogue.h"
#include "game/hud/hud_events.h"
#include "game/hud/hud_links.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/levels/current_level.h"
#include "game/rules/main_parker.h"
#include "game/state/game_constants.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "scenes/levels/level_scenes.h"

namespace game::levels {
namespace {

constexpr double kFrame = 0.02;       // s: one physics step a frame
constexpr float kCruise = 5.0f;       // m/s along the route
constexpr float kMaxRouteGap = 2.0f;  // m
// StubCar multiplies the body's velocity by this, so the 5 m/s cruise reads as a speed of 13.5.
constexpr float kControllerFactor = 2.7f;

// Reads its speed off the rigid body that the tests push. The speed cap and the steering calls do
// nothing, so only driveTo and stopAndWait decide how the car moves.
class StubCar : public CarLink {
 public:
  float speed() const override {
    const auto* body = object().get<engine::RigidBody>();
    return body ? glm::length(body->velocity()) * kControllerFactor : 0.0f;
  }
  void setMaxSpeed(float) override {}
  void setSteerAmount(float) override {}
  float steer() const override { return 0; }
};

// Passed to the level as its car factory in place of a real car. The body sits on the root and the
// collider on a child tagged "Car". Gravity is off, so nothing pulls the car down while driveTo
// moves it over the ground plane.
engine::Object* makeCar(engine::Scene& scene, std::string_view) {
  engine::Object& car = scene.create("PlayerCar");
  auto& body = car.add<engine::RigidBody>();
  body.setMass(1500);
  body.setUseGravity(false);
  car.add<StubCar>();
  engine::Object& shell = scene.create("Body", &car);
  shell.setTag("Car");
  shell.add<engine::BoxCollider>().setSize({1.8f, 1.4f, 4.0f});
  return &car;
}

class LessonTest : public testing_support::GameTest {
 protected:
  // Clears the current level that an earlier test may have left, then fills the catalogue, the
  // scene registry and the car factory before any test loads a level.
  LessonTest() {
    resetCurrentLevel();
    catalogue.Awake();
    DynamicCarProperties car;
    car.CarName = GameManager::kDefaultCar;
    car.Health = 3;
    car.Speed = 49;
    // Replaces the whole list after Awake, leaving one car under the default name with known
    // health and speed.
    catalogue.SortedDynamicCars = {car};
    // Empty builders: these scene names exist in the registry, but loading one builds nothing.
    for (const char* name : {"InterimScreen", "GameOver", "Pause", "HUD"}) {
      registry.add(name, [](engine::Scene&) {});
    }
    scenes::registerLevelScenes(registry, KB_ASSET_DIR);
    world = std::make_unique<engine::World>(clock, random, registry);
    input = &world->addSystem<engine::Input>();
    world->addSystem<engine::PhysicsSystem>();
    levelLinks().instantiateCar = &makeCar;
    connectHud();
  }
  // The world goes first, so its scene objects are gone before the current level is cleared.
  ~LessonTest() override {
    world.reset();
    resetCurrentLevel();
  }

  // Runs one frame before looking for the manager. A failed ASSERT here leaves only this helper,
  // not the test that called it.
  void load(const char* scene) {
    world->loadScene(scene);
    world->settle();
    run(kFrame);
    ASSERT_NE(GameManager::gameManager, nullptr);
  }
  void run(double seconds) {
    // Adding a half rounds to the nearest frame: 1.0 s gives 50.5, cut to 50. Without it, a
    // quotient just under a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      clock.advance(kFrame);
      world->frame(kFrame);
    }
  }
  // Press and release go into separate frames, so the press is seen held for one frame before it
  // ends.
  void touch() {
    platform::InputEvent event;
    event.type = platform::InputEvent::Type::PointerDown;
    event.x = 640;
    event.y = 360;
    input->push(event);
    run(kFrame);
    event.type = platform::InputEvent::Type::PointerUp;
    input->push(event);
    run(kFrame);
  }
  GameManager& gm() { return *GameManager::gameManager; }
  engine::RigidBody& car() { return *gm().myCarRigidbody; }
  // Heads the car for `target` on the ground at the cruising speed until it is there.
  void driveTo(const glm::vec2& target) {
    // The guard allows 2000 frames, 40 s of simulated time or about 200 m at cruising speed,
    // before the test fails instead of hanging.
    for (int guard = 0; guard < 2000; ++guard) {
      const glm::vec3 at = car().object().position();
      const glm::vec2 gap = target - glm::vec2(at.x, at.z);
      // Also returns once play has ended, so waypoints left over after a win pass at once. The
      // velocity is left as it was; stopAndWait is what halts the car.
      if (glm::length(gap) < 0.3f || gm().currentGameState != GameManager::AllGameStates::INGAME) {
        return;
      }
      // The gap is at least 0.3 m here, so normalize has a direction to work with. A frame at
      // cruising speed covers 0.1 m, less than that radius, so the car cannot jump over its
      // target.
      const glm::vec2 v = glm::normalize(gap) * std::min(kCruise, glm::length(gap) / 0.02f);
      car().setVelocity({v.x, 0, v.y});
      run(kFrame);
    }
    FAIL() << "never reached the point";
  }
  void stopAndWait(double seconds) {
    car().setVelocity({0, 0, 0});
    run(seconds);
  }

  CarDynamicData catalogue;
  engine::SimulatedClock clock{1'700'000'000};
  engine::Random random{1};
  engine::SceneRegistry registry;
  // Built from the clock, random and registry declared above it, which therefore outlive it.
  std::unique_ptr<engine::World> world;
  // Owned by the world; valid only while the world lives.
  engine::Input* input = nullptr;
};

// One world loads the five lessons in turn, so each load must also replace the level before it.
// Counts are compared with the parsed layout, not with fixed numbers.
TEST_F(LessonTest, EveryLessonBuildsWithItsSpotsSlotAndRoute) {
  for (const char* scene : {"Level_1_1", "Level_1_2", "Level_1_3", "Level_1_4", "Level_1_5"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(registry.has(scene));
    load(scene);
    const LevelLayout* level = currentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(gm().allParkings.size(), level->spots.size());
    EXPECT_EQ(gm().totalNoOfRules, level->file.totalNoOfRules());
    EXPECT_FALSE(gm().startupText.empty());
    // The car stands where the route begins, facing along it.
    const glm::vec3 at = car().object().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), currentRoute().front()), 3.0f);
    const auto route = currentRoute();
    for (std::size_t i = 1; i < route.size(); ++i) {
      ASSERT_LE(glm::distance(route[i - 1], route[i]), kMaxRouteGap);
    }
    // Only the first spot shows.
    EXPECT_TRUE(gm().allParkings.front()->object().activeSelf());
    EXPECT_FALSE(gm().allParkings.back()->object().activeSelf());
  }
}

TEST_F(LessonTest, CrossingTheCentreLineCostsCoinsCountsARuleAndLowersTheStars) {
  store.setInt(ZelGameConstants::KEY_COINBALANCE, 5);
  load("Level_1_2");
  // The touch starts play; outside INGAME driveTo would return without moving the car.
  touch();
  ASSERT_EQ(gm().currentGameState, GameManager::AllGameStates::INGAME);
  const auto route = currentRoute();
  driveTo(route[15]);
  // Swerve across the double yellow line to the other side and back.
  const glm::vec3 at = car().object().position();
  // A slanted move of 5 m, 4 across and 3 along, so about a second at cruising speed.
  driveTo({at.x - 4.0f, at.z + 3.0f});
  driveTo(route[24]);

  EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);  // 5 - 10 stops at 0
  EXPECT_EQ(ZelGameConstants::run.noOfRulesNotFollowed, 1);
  EXPECT_EQ(GameConstants::run.signaldemage, 1);
  EXPECT_TRUE(gm().ignoredRule);
  const auto popups = HudEvents::drainPopups();
  // Swerving out and coming back is one offence: one popup, one broken rule.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].coins, -ZelGameConstants::RoadSignsCoinsPenalty.get());
  EXPECT_EQ(popups[0].reason, "Double line crossed!");

  // On to the last box and stop inside it: the level is won with one rule of two broken.
  const PlacedSpot& last = currentLevel()->spots.back();
  // Picks up after point 24, where the car now is, and takes every third point, at most 6 m apart.
  // It stops short of the last spot's own point, which the next drive aims at directly.
  for (std::size_t i = 25; i < static_cast<std::size_t>(last.routePoint); i += 3) {
    driveTo(route[i]);
  }
  driveTo({last.position.x, last.position.z});
  stopAndWait(1.0);
  EXPECT_TRUE(GameManager::run.levelEnd);
  EXPECT_EQ(ZelGameConstants::run.currentStarCount, 2);
}

TEST_F(LessonTest, ALawfulDriveOfLessonOneWinsThreeStars) {
  load("Level_1_1");
  touch();
  const auto route = currentRoute();
  // Steps of two points, at most 4 m, keep the car close to the route through its turns.
  for (std::size_t i = 0; i < route.size(); i += 2) {
    driveTo(route[i]);
  }
  // The loop skips the final point when the count is even: of 10 points it ends at index 8.
  driveTo(route.back());
  stopAndWait(1.0);
  EXPECT_TRUE(GameManager::run.levelEnd);
  EXPECT_EQ(ZelGameConstants::run.currentStarCount, 3);
  EXPECT_EQ(ZelGameConstants::run.noOfRulesNotFollowed, 0);
}

}  // namespace
}  // namespace game::levels

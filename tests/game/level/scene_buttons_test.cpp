// The members scene buttons reach by name: the level manager's counters and labels, and the
// restart of the scene in play.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/level/game_manager.h"
#include "game/level/reset_level.h"

namespace game {
namespace {

using SceneButtons = testing_support::GameTest;

// The stored count goes from 4 to 5, and the answer carries the count after the step, as text. The
// star total stays 0, so achievements do not count as stars.
TEST_F(SceneButtons, TheAchievementCountGrowsByOneAndNamesTheNewCount) {
  store.setInt("achievementcount", 4);
  const auto answer = GameManager::achievementcount();
  EXPECT_EQ(store.getInt("achievementcount"), 5);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer.at("Properties:"), "5");
  EXPECT_EQ(GameManager::totalstarsachieved(), 0);
}

// The cases sit on the edges where a label changes: 3 is still "1 - 3" and 4 opens "4 - 6". The
// last label reads "40+" but begins at 41, since 40 itself belongs to "36 - 40".
TEST_F(SceneButtons, StarCountsFallIntoTheirLabelledRanges) {
  const struct {
    int stars;
    const char* label;
  } cases[] = {{0, "0"},        {1, "1 - 3"},    {3, "1 - 3"},    {4, "4 - 6"},
               {9, "7 - 9"},    {10, "10 - 15"}, {16, "16 - 20"}, {25, "21 - 25"},
               {30, "26 - 30"}, {31, "31 - 35"}, {40, "36 - 40"}, {41, "40+"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameManager::GetCollectedStarsRange(c.stars), c.label) << c.stars;
  }
}

// The scene's builder counts its runs: one for the first load, a second for the reset. The builder
// also points reset at the newest component, so the pointer taken before the reload is not kept
// past it.
TEST_F(SceneButtons, ResetLoadsTheActiveSceneAgainAlone) {
  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  int builds = 0;
  ResetLevel* reset = nullptr;
  scenes.add("Lesson", [&](engine::Scene& scene) {
    ++builds;
    reset = &scene.create("Restart").add<ResetLevel>();
  });
  scenes.add("Overlay", [](engine::Scene& scene) { scene.create("Card"); });
  world.loadScene("Lesson");
  world.loadScene("Overlay", engine::LoadMode::Additive);
  world.settle();
  ASSERT_TRUE(reset->object().sendMessage("Reset"));
  // The reload asked for by the message has taken effect once this frame is over.
  world.frame(0.02);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(world.activeScene(), "Lesson");
  EXPECT_FALSE(world.isSceneLoaded("Overlay")) << "loaded alone, the overlay goes";
}

}  // namespace
}  // namespace game

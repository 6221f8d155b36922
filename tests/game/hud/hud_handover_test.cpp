// The level's own HUD hands over to the HUD scene at the start button, and however often the
// HUD scene is asked for, one HUD runs the level.
#include <algorithm>

#include "game/hud/hud_settings.h"
#include "game/vehicle/vehicle_hud_links.h"
#include "hud_fixture.h"

namespace game::testing_support {
namespace {

class HudHandOverTest : public HudTest {
 protected:
  HudHandOverTest() {
    scenes.add("LevelWithHud", [this](engine::Scene& scene) {
      manager = &scene.create("GameManager").add<GameManager>();
      manager->isFirstLevel = true;  // waits for the start button
      scenes::buildHudScene(scene, scenes::HudKind::LevelStart);
    });
  }
  size_t liveHuds() {
    size_t count = 0;
    for (auto* hud : world.findComponents<UIManager>(true)) {
      count += hud->object().destroyed() ? 0 : 1;
    }
    return count;
  }
};

TEST_F(HudHandOverTest, TheStartButtonLeavesExactlyOneHud) {
  HudSettings::FirstTime.set(0);
  world.loadScene("LevelWithHud");
  frames(2);
  ASSERT_NE(UIManager::ui, nullptr);
  EXPECT_FALSE(UIManager::ui->transferCharacters);
  ASSERT_TRUE(ui->tap("StartGame").ok);
  frames(3);
  EXPECT_EQ(liveHuds(), 1u);
  ASSERT_NE(UIManager::ui, nullptr);
  EXPECT_TRUE(UIManager::ui->transferCharacters);
  EXPECT_EQ(manager->currentGameState, GameManager::AllGameStates::INGAME);
  // The camera rig asks for the HUD scene again when its swing-in ends, and a challenge's start
  // asks twice in one frame: no second copy is even added.
  vehicleHud().loadHud();
  vehicleHud().loadHud();
  frames(3);
  EXPECT_EQ(liveHuds(), 1u);
  EXPECT_EQ(levelHud(), UIManager::ui);
  const auto loaded = world.loadedScenes();
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), scenes::kHudScene), 1);
}

}  // namespace
}  // namespace game::testing_support

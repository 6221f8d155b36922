// The older screens in the scenes that still carry them: the splash and the first chapter menu
// with its paged level buttons, the pause controller, and the end panel inside a level.
#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "game/screens/menu_fixture.h"
#include "game/screens/screen_settings.h"
#include "game/state/game_data.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game::testing_support {
namespace {

bool shown(engine::World& world, const std::string& name) {
  engine::Object* object = world.find(name);
  return object != nullptr && object->activeInHierarchy();
}

TEST_F(MenuTest, TheEndPanelShowsTheResultAndLeadsToTheMenuWithTheGarage) {
  for (bool won : {false, true}) {
    GameData::run.levelWon = won;
    open("LevelEnd");
    EXPECT_EQ(shown(*world, "WinScreen"), won);
    EXPECT_EQ(shown(*world, "LoseScreen"), !won);
    EXPECT_EQ(shown(*world, "RateUs"), won) << "rate-us only after a win";
    EXPECT_FALSE(shown(*world, "Share"));
    EXPECT_FALSE(GameData::run.levelWon) << "the level's data is cleared once shown";
  }
  pressBack();
  EXPECT_EQ(active(), registry.nameAt(0));
  EXPECT_TRUE(world->isSceneLoaded("Garage") || log.contains("'Garage'"));
}

TEST_F(MenuTest, TheOlderPauseControllerPausesAndResumesByTheBackKey) {
  open("GamePlay");
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  pressBack();
  EXPECT_TRUE(shown(*world, "PausePanel"));
  EXPECT_EQ(ZelGameConstants::run.gameState, GameStates::GAME_PAUSE);
  pressBack();
  EXPECT_FALSE(shown(*world, "PausePanel"));
  ASSERT_TRUE(tap("PauseGame"));
  ASSERT_TRUE(tap("Retry"));
  EXPECT_EQ(active(), "GamePlay");
  EXPECT_EQ(ZelGameConstants::run.gameState, GameStates::GAME_PLAY);
  ASSERT_TRUE(tap("PauseGame"));
  ASSERT_TRUE(tap("OpenLevelSelect"));
  EXPECT_EQ(active(), "LevelSelect");
}

// The hand-side panel stops the level, stores each side as chosen with that side's button made
// the one that cannot be pressed, and starts the level again on continue.
TEST_F(MenuTest, TheHandSidePanelStoresTheSideAndResumesTheLevel) {
  open("GamePlay");
  ASSERT_TRUE(tap("PauseGame"));
  ASSERT_TRUE(tap("ShowControlSelect"));
  EXPECT_TRUE(shown(*world, "ControlSelectPanel"));
  EXPECT_EQ(world->time().timeScale, 0.0);
  EXPECT_FALSE(tappable("SelectRHC")) << "a missing side reads as the wheel on the left";
  ASSERT_TRUE(tap("SelectLHC"));
  EXPECT_EQ(ScreenSettings::drive.get(), 1);
  EXPECT_FALSE(tappable("SelectLHC"));
  ASSERT_TRUE(tap("SelectRHC"));
  EXPECT_EQ(ScreenSettings::drive.get(), 2);
  EXPECT_TRUE(tappable("SelectLHC"));
  ASSERT_TRUE(tap("OnContinue"));
  EXPECT_FALSE(shown(*world, "ControlSelectPanel"));
  EXPECT_EQ(world->time().timeScale, 1.0);
}

TEST_F(MenuTest, TheSplashLeadsToTheOlderChapterMenuAndItsPagedLevels) {
  Prefs::store().setInt("Level2", 1);  // the next level: it pulses
  Prefs::store().setInt("Level3", 3);  // won with two stars
  open("Introduction");
  seconds(1.5);
  EXPECT_EQ(active(), "Introduction");
  seconds(1);
  ASSERT_EQ(active(), "Chapters");
  EXPECT_TRUE(shown(*world, "Pulse"));
  engine::Object* third = world->find("Panel1")->findChild("3");
  EXPECT_FALSE(third->findChild("Lock")->activeSelf());
  auto sprite = [&](const char* star) {
    return third->findChild(star)->get<engine::UiImage>()->spritePath;
  };
  EXPECT_NE(sprite("Star2").find("star_on"), std::string::npos);
  EXPECT_NE(sprite("Star3").find("star_off"), std::string::npos);
  engine::Object* fourth = world->find("Panel1")->findChild("4");
  EXPECT_TRUE(fourth->findChild("Lock")->activeSelf()) << "no stored state: locked";
  EXPECT_FALSE(shown(*world, "Left")) << "no page before the first";

  ASSERT_TRUE(tap("RightBtn"));
  seconds(0.5);
  EXPECT_FALSE(shown(*world, "Panel1"));
  EXPECT_TRUE(shown(*world, "Panel2"));
  ASSERT_TRUE(tap("Leftbutton"));
  seconds(0.5);
  EXPECT_TRUE(shown(*world, "Panel1"));

  // Its chapters are not part of this game: the loading overlay offers the way home.
  ASSERT_TRUE(tap("Parking"));
  seconds(0.5);
  ASSERT_TRUE(tap("dialog:Reset"));
  frames(2);
  EXPECT_EQ(active(), "ChapterSelect");
}

}  // namespace
}  // namespace game::testing_support

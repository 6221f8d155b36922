// The menus' rules that a player only sees as their results: where the list scrolls, which
// environment a level gets, what the end screen unlocks and offers, and the XP bonus.
#include "engine/ui/button.h"
#include "game/level/game_manager.h"
#include "game/screens/game_over.h"
#include "game/screens/interim_xp.h"
#include "game/screens/level_select.h"
#include "game/screens/menu_fixture.h"
#include "game/screens/screen_helpers.h"
#include "game/state/zel_game_constants.h"

namespace game::testing_support {
namespace {

using Mode = ZelGameConstants::ChapterMode;
using Season = ZelGameConstants::SeasonsMode;

// ContainerFor takes only the level number and reads the mode from the run state, so the mode must
// be set before each call. An empty result means the list leaves its container where the scene put
// it.
TEST_F(GameTest, TheListShowsTheNextLevel) {
  struct Case {
    Mode mode;
    int next;
    std::optional<glm::vec2> at;  // y runs downward on the canvas
  };
  // From lesson 4 on, a lesson costs 90 units: lesson 10 gives 4179 - 90 x 6 = 3639. Lesson 4
  // itself yields no position, and lesson 101 gets the same place as lesson 3, the list's start.
  const Case cases[] = {
      {Mode::PRAVEL, 3, glm::vec2(4179, 10)},    {Mode::PRAVEL, 4, std::nullopt},
      {Mode::PRAVEL, 10, glm::vec2(3639, 10)},   {Mode::PRAVEL, 101, glm::vec2(4179, 10)},
      {Mode::NIGHT, 25, glm::vec2(-1078, -10)},  {Mode::NIGHT, 46, glm::vec2(-812, -10)},
      {Mode::CHALLENGES, 2, glm::vec2(812, -20)}};
  for (const Case& c : cases) {
    ZelGameConstants::run.curMode = c.mode;
    EXPECT_EQ(LevelStatus::ContainerFor(c.next), c.at) << static_cast<int>(c.mode) << " " << c.next;
  }
}

// EnvironmentFor depends on the current mode and season as well as its two arguments, so both are
// set for each row, even where the mode ignores the season.
TEST_F(GameTest, ALevelStartsInTheEnvironmentOfItsMode) {
  struct Case {
    Mode mode;
    Season season;
    const char* level;
    int coin;
    const char* environment;
    const char* number;
  };
  // With the coin at 1, lesson 4 stays in daylight and lesson 5 gets dusk, so there the level's
  // number decides; for Mission_1_2 the coin alone does, 1 for dusk and 0 for day. A season
  // without an environment gives two empty strings, while free drive has an environment but no
  // number to show.
  const Case cases[] = {
      {Mode::PRAVEL, Season::FOG, "Level_1_4", 1, "roadsigns", "4"},
      {Mode::PRAVEL, Season::FOG, "Level_1_5", 1, "roadsigns_dusk", "5"},
      {Mode::CHALLENGES, Season::FOG, "Mission_1_2", 1, "roadsigns_dusk", "2"},
      {Mode::CHALLENGES, Season::FOG, "Mission_1_2", 0, "roadsigns", "2"},
      {Mode::NIGHT, Season::FOG, "Night_1_7", 0, "roadsigns_night", "7"},
      {Mode::SEASONS, Season::FOG, "Fog_1_5", 1, "roadsigns", "5"},
      {Mode::SEASONS, Season::RAIN, "Fog_1_5", 1, "", ""},
      {Mode::FREE, Season::FOG, "Level_1_2", 0, "roadsigns", ""},
  };
  for (const Case& c : cases) {
    ZelGameConstants::run.curMode = c.mode;
    ZelGameConstants::run.curSeason = c.season;
    EXPECT_EQ(LevelSelect::EnvironmentFor(c.level, c.coin), c.environment) << c.level;
    EXPECT_EQ(LevelSelect::LevelNumberText(c.level), c.number) << c.level;
  }
}

TEST_F(GameTest, RepeatedLossesUnlockTheNextLevelExceptAtTheEndOfAMode) {
  struct Case {
    Mode mode;
    int level;
    const char* key;
  };
  // The key names the level after the lost one, with the mode's own prefix: lesson 10 gives
  // Level_1_11, night level 7 gives Night_1_8. An empty key means nothing is unlocked, as at
  // lesson 80, at mission 25 and in free drive.
  const Case cases[] = {{Mode::PRAVEL, 10, "islevelunlocked_Level_1_11"},
                        {Mode::PRAVEL, 80, ""},
                        {Mode::CHALLENGES, 25, ""},
                        {Mode::NIGHT, 7, "islevelunlocked_Night_1_8"},
                        {Mode::FREE, 3, ""}};
  for (const Case& c : cases) {
    ZelGameConstants::run.curMode = c.mode;
    EXPECT_EQ(GameOver::RetryUnlockKey(c.level, c.level + 1), c.key) << c.level;
  }
}

TEST_F(GameTest, LevelUpBonusRoundsUpToTens) {
  // The bonus is 1.25 times the coins, raised to a multiple of ten: 46 gives 57.5 and so 60, while
  // 48 gives exactly 60 and is not pushed on to 70. A negative count pays 0, never a negative
  // bonus.
  const std::pair<int, int> cases[] = {{46, 60}, {48, 60}, {40, 50}, {0, 0}, {-11, 0}};
  for (auto [coins, bonus] : cases) {
    EXPECT_EQ(LevelUpBonus(coins), bonus) << coins;
  }
}

TEST_F(GameTest, ScreenShapesAndSnapPoints) {
  EXPECT_EQ(DeviceSize::Classify(16.0 / 9.0), DeviceSize::ScreenAspect::ASPECT_427_240);
  EXPECT_EQ(DeviceSize::Classify(128.0 / 75.0), DeviceSize::ScreenAspect::ASPECT_128_75);
  EXPECT_EQ(DeviceSize::Classify(4.0 / 3.0), DeviceSize::ScreenAspect::ASPECT_4_3);
  // 20:9 is about 2.22, far wider than 3:2, yet belongs to this class, so the class name can't be
  // read as the screen's true ratio.
  EXPECT_EQ(DeviceSize::Classify(20.0 / 9.0), DeviceSize::ScreenAspect::ASPECT_3_2);
  EXPECT_EQ(Snap::Nearest({0, 100}, 50), 1);  // a tie goes to the higher index
  // 160 lies 40 from the point at 200 and 60 from the one at 100, so index 2 wins.
  EXPECT_EQ(Snap::Nearest({0, 100, 200}, 160), 2);
  // 5 x |(1, 1, 1)| is about 8.66; the fraction is dropped, not rounded up to 9.
  EXPECT_EQ(dpi::ThresholdFor(glm::vec3(1)), 8);
}

// The title screen detects the screen's shape once a run: a later visit keeps the first class.
TEST_F(MenuTest, TheTitleScreenDetectsTheScreensShapeOnce) {
  resize(1024, 768);
  open("Intro");
  EXPECT_EQ(DeviceSize::m_curAspectRatio, DeviceSize::ScreenAspect::ASPECT_4_3);
  resize(1280, 720);
  // Leaving for another screen makes the next opening of the title a real second visit, now on a
  // 16:9 screen that would be classed differently if it were measured again.
  open("ChapterSelect");
  open("Intro");
  EXPECT_EQ(DeviceSize::m_curAspectRatio, DeviceSize::ScreenAspect::ASPECT_4_3);
  // The second visit must not add another detector beside the first.
  EXPECT_EQ(world->findComponents<DeviceSize>().size(), 1u);
}

// A loss at lesson 80 unlocks nothing, but after a win the button goes by the next level number
// that the finished level left behind, here 81. That state is set before the screen opens.
TEST_F(MenuTest, AfterLessonEightyTheNextButtonFollowsTheLevelsOwnNextLevel) {
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  ZelGameConstants::run.Level_win_lose = true;
  GameManager::lastLevel.thisLevelNumber = 80;
  GameManager::lastLevel.nextLevelNumber = 81;
  Prefs::store().setInt("islevelunlocked_Level_1_81", 1);
  open("GameOver");
  EXPECT_TRUE(tappable("OpenNextLevel"));
}

TEST_F(MenuTest, ReplayingAFreeDriveBringsItsStarsBack) {
  ZelGameConstants::run.curMode = Mode::FREE;
  ZelGameConstants::run.isPlayingFreeDrive = true;
  ZelGameConstants::run.CurFreeDriveMode = ZelGameConstants::FreeDriveMode::DUSK;
  GameManager::lastLevel.isFreeMode = true;
  open("GameOver");
  std::vector<std::string> asked;
  world->onSceneLoaded([&](const std::string& name) { asked.push_back(name); });
  // Replay is called on the component itself, so the test does not depend on where the button sits
  // or whether it can be tapped.
  world->findComponent<GameOver>()->Replay();
  frames(1);
  // Scenes that do not exist yet in this build are asked for all the same.
  EXPECT_TRUE(world->isSceneLoaded("StarSpawn") || log.contains("'StarSpawn'"));
  EXPECT_TRUE(world->isSceneLoaded("Level_free") || log.contains("'Level_free'"));
}

}  // namespace
}  // namespace game::testing_support

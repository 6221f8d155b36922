// Plays the menus by taps: from the home screen into a level list and back, the unlock offers
// of the modes, the back key, and the level list's scrolling.
#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_style.h"
#include "engine/ui/ui_text.h"
#include "game/screens/chapter_select.h"
#include "game/screens/level_select.h"
#include "game/screens/menu_fixture.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game::testing_support {
namespace {

using Mode = ZelGameConstants::ChapterMode;

void setBalance(int coins) {
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, coins);
}

bool shown(engine::World& world, const std::string& path) {
  engine::Object* object = world.find(path);
  return object != nullptr && object->activeInHierarchy();
}

TEST_F(MenuTest, TapsFromHomeToTheLessonsAndBack) {
  open("ChapterSelect");
  ASSERT_TRUE(tap("OpenChapter"));
  EXPECT_EQ(active(), "LevelSelect");
  EXPECT_EQ(ZelGameConstants::run.curMode, Mode::PRAVEL);
  // Only the first lesson is open on a fresh install.
  EXPECT_TRUE(tappable("StartLevel:Level_1_1"));
  EXPECT_FALSE(tap("StartLevel:Level_1_2"));
  ASSERT_TRUE(tap("BackButton"));
  EXPECT_EQ(active(), "ChapterSelect");
  // And the back key does the same from a list.
  ASSERT_TRUE(tap("OpenChapter"));
  pressBack();
  EXPECT_EQ(active(), "ChapterSelect");
}

// The tutorials tab, picked at once, is not switched back by the opening's delayed call, and its
// pages show the keyboard keys beside the touch controls.
TEST_F(MenuTest, TheTutorialsTabStaysAndShowsTheKeys) {
  open("ChapterSelect");
  ASSERT_TRUE(tap("OpenSettings"));
  frames(2);
  ASSERT_TRUE(tap("ShowTutorials"));
  seconds(1);
  EXPECT_TRUE(shown(*world, "TutorialsPanel"));
  EXPECT_FALSE(shown(*world, "ControlsPanel"));
  // The open tab is the one that looks open: underlined and in white, the others in yellow.
  for (const char* tab : {"ControlsTab", "TutorialsTab", "InstructorTab"}) {
    const bool open = std::string(tab) == "TutorialsTab";
    engine::Object* button = world->find(tab);
    ASSERT_NE(button, nullptr) << tab;
    engine::Object* bar = button->findChild("Underline");
    EXPECT_TRUE(bar != nullptr && bar->activeInHierarchy() == open) << tab;
    auto* words = button->findChild("Label")->get<engine::UiText>();
    EXPECT_EQ(words->color, open ? engine::style::kWhite : engine::style::kSignalYellow) << tab;
  }
  auto keyShown = [this](const std::string& page, const std::string& key) {
    engine::Object* panel = world->find("TutorialsPanel");
    engine::Object* cap = panel != nullptr ? panel->findChild(page + "/Key" + key) : nullptr;
    return cap != nullptr && cap->activeInHierarchy();
  };
  EXPECT_TRUE(keyShown("Page1", "A"));
  ASSERT_TRUE(tap("ShowNextTutorial"));
  EXPECT_TRUE(keyShown("Page2", "W"));
  EXPECT_FALSE(keyShown("Page1", "A"));
}

struct OfferCase {
  const char* open;
  const Setting<int>* price;
  int aboveBy;           // balance = price + aboveBy
  const char* expected;  // the pop-up that opens
};

class OfferTest : public MenuTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, EachModeKeepsItsOwnComparison) {
  const OfferCase& c = GetParam();
  setBalance(c.price->get() + c.aboveBy);
  open("ChapterSelect");
  if (!tappable(c.open)) {
    ASSERT_TRUE(tap("NextPage"));
    seconds(1);
  }
  ASSERT_TRUE(tap(c.open));
  EXPECT_TRUE(shown(*world, c.expected)) << c.open << " with " << c.aboveBy;
  EXPECT_EQ(ScoreManager::GetCoinBalance(), c.price->get() + c.aboveBy);  // looking is free
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OfferTest,
    ::testing::Values(
        OfferCase{"OpenNightMode", &ZelGameConstants::UnlockNight_Coins, 0, "NightUnLockedPopUp"},
        OfferCase{"OpenNightMode", &ZelGameConstants::UnlockNight_Coins, -1, "NightLockedPopUp"},
        OfferCase{"OpenMission", &ZelGameConstants::UnlockChallenges_Coins, 0,
                  "ChallengeLockedPopUp"},
        OfferCase{"OpenMission", &ZelGameConstants::UnlockChallenges_Coins, 1,
                  "ChallengeUnLockedPopUp"},
        OfferCase{"OpenFreeDrive", &ZelGameConstants::UnlockFreeDrive_Coins, 0,
                  "FreeDriveLockedPopUp"},
        OfferCase{"OpenFreeDrive", &ZelGameConstants::UnlockFreeDrive_Coins, 1,
                  "FreeDriveUnLockedPopUp"}));

TEST_F(MenuTest, CoinUnlockChargesOnceAndStaysUnlocked) {
  setBalance(ZelGameConstants::UnlockChallenges_Coins.get() + 1);
  open("ChapterSelect");
  ASSERT_TRUE(tap("OpenMission"));
  ASSERT_TRUE(tap("ChallengeUnlockedNowUnlocked"));
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 1);
  EXPECT_TRUE(ZelGameConstants::ChallengesUnlocked.get());
  EXPECT_TRUE(shown(*world, "ChallengeCongratsPopUp"));
  // A second press that arrives before the pop-up closes (two quick taps) pays nothing more.
  world->findComponent<ChapterSelect>()->ChallengeUnlockedNowUnlocked();
  frames(2);
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 1);
  ASSERT_TRUE(tap("ChallengeDriveNowCongrats"));
  EXPECT_EQ(active(), "LevelSelect_missions");
  ASSERT_TRUE(tap("BackButton"));
  ASSERT_TRUE(tap("OpenMission"));
  EXPECT_EQ(active(), "ChapterSelect") << "the list loads after a short wait";
  seconds(0.3);
  EXPECT_EQ(active(), "LevelSelect_missions");
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 1);
}

TEST_F(MenuTest, APriceRaisedWhileTheOfferIsOpenIsTestedAtPurchase) {
  setBalance(ZelGameConstants::UnlockNight_Coins.get());
  open("ChapterSelect");
  ASSERT_TRUE(tap("OpenNightMode"));
  ASSERT_TRUE(shown(*world, "NightUnLockedPopUp"));
  // The server raises the price while the pop-up is open.
  ZelGameConstants::UnlockNight_Coins.set(ZelGameConstants::UnlockNight_Coins.get() + 500);
  ASSERT_TRUE(tap("ChallengeUnlockedNowUnlockedNight"));
  EXPECT_FALSE(ZelGameConstants::NightUnlocked.get());
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 40000);
  EXPECT_TRUE(shown(*world, "NightLockedPopUp"));
  EXPECT_FALSE(shown(*world, "NightUnLockedPopUp"));
}

TEST_F(MenuTest, AWatchedVideoUnlocksForFreeAndAClosedOneDoesNot) {
  open("ChapterSelect");
  const std::string cardLock = "Canvas/Pages/Content/Page1/Challenges/Lock";
  ASSERT_TRUE(shown(*world, cardLock));
  ASSERT_TRUE(tap("OpenMission"));
  ASSERT_TRUE(tap("AdFreeChallengeUnlockedNowUnlocked"));
  ASSERT_TRUE(tap("dialog:Close"));
  frames(2);
  EXPECT_FALSE(ZelGameConstants::ChallengesUnlocked.get());
  EXPECT_TRUE(shown(*world, "ChallengeLockedPopUp"));
  ASSERT_TRUE(tap("dialog:OK"));  // "watch the complete video"

  ASSERT_TRUE(tap("AdFreeChallengeUnlockedNowUnlocked"));
  seconds(platform::HostDialogs::kVideoSeconds + 0.5);
  EXPECT_TRUE(ZelGameConstants::ChallengesUnlocked.get());
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
  EXPECT_TRUE(shown(*world, "ChallengeCongratsPopUp"));
  ASSERT_TRUE(tap("ChallengeLaterCongrats"));
  EXPECT_FALSE(shown(*world, cardLock)) << "the card behind shows the mode open at once";
}

TEST_F(MenuTest, VideoButtonsAreDisabledWhenNothingCanServeThem) {
  setOnline(false);
  open("ChapterSelect");
  ASSERT_TRUE(tap("OpenMission"));
  EXPECT_FALSE(tap("AdFreeChallengeUnlockedNowUnlocked"));
  EXPECT_TRUE(tap("ChallegneLaterLocked"));
}

TEST_F(MenuTest, BackKeyClosesTheFreeDrivePopUpBeforeLeavingHome) {
  open("ChapterSelect");
  ASSERT_TRUE(tap("NextPage"));
  seconds(1);
  ASSERT_TRUE(tap("OpenFreeDrive"));
  ASSERT_TRUE(shown(*world, "FreeDriveLockedPopUp"));
  pressBack();
  EXPECT_FALSE(shown(*world, "FreeDriveLockedPopUp"));
  EXPECT_EQ(active(), "ChapterSelect");
  pressBack();
  EXPECT_EQ(active(), "Intro");
}

TEST_F(MenuTest, TheListScrollsToTheNextLessonAndRevealsAHiddenOne) {
  for (int n = 1; n <= 9; ++n) {
    Prefs::store().setInt("islevelunlocked_Level_1_" + std::to_string(n + 1), 1);
    Prefs::store().setInt("levelstars_Level_1_" + std::to_string(n), 3);
  }
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  open("LevelSelect");
  auto* container = world->find("LevelSelectContainer")->get<engine::UiRect>();
  EXPECT_FLOAT_EQ(container->anchoredPosition.x, 3639);  // 4179 - 90 x (10 - 4)
  // Lesson 1 is out of view; a tap scrolls to it first, as a finger would after a swipe.
  EXPECT_TRUE(tap("StartLevel:Level_1_1"));
  EXPECT_TRUE(world->isSceneLoaded("Loading"));
}

// With the fourth lesson next the list keeps its container where it is, so the scene must place
// it at the list's start: it used to open in the middle, at lessons 47 to 54.
TEST_F(MenuTest, WithTheFourthLessonNextTheListShowsItsStart) {
  for (int n = 1; n <= 3; ++n) {
    Prefs::store().setInt("islevelunlocked_Level_1_" + std::to_string(n + 1), 1);
    Prefs::store().setInt("levelstars_Level_1_" + std::to_string(n), 3);
  }
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  open("LevelSelect");
  auto* container = world->find("LevelSelectContainer")->get<engine::UiRect>();
  EXPECT_FLOAT_EQ(container->anchoredPosition.x, 4179);
  auto* view = world->find("LevelScroll")->get<engine::UiRect>();
  engine::UiBox port = view->screenBox();
  engine::UiBox fourth = world->find("Level_4")->get<engine::UiRect>()->screenBox();
  EXPECT_GE(fourth.x, port.x);
  EXPECT_LE(fourth.x + fourth.width, port.x + port.width);
}

// A newcomer's list: the ring that marks the first lesson is whole, not cut by the list's edge.
TEST_F(MenuTest, TheFirstLessonsRingIsWholeOnAFreshList) {
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  open("LevelSelect");
  engine::UiBox port = world->find("LevelScroll")->get<engine::UiRect>()->screenBox();
  engine::Object* ring = world->find("LevelSelectContainer")->findChild("Level_1/Pulse");
  ASSERT_NE(ring, nullptr) << "lesson 1 is the next lesson and pulses";
  EXPECT_GE(ring->get<engine::UiRect>()->screenBox().x, port.x);
}

TEST_F(MenuTest, DraggingOrTurningTheWheelScrollsWithoutStartingALevel) {
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  open("LevelSelect");
  engine::Object* content = world->find("LevelSelectContainer");
  ASSERT_NE(content, nullptr);
  auto* container = content->get<engine::UiRect>();
  const float start = container->anchoredPosition.x;
  engine::UiBox first = content->findChild("Level_1")->get<engine::UiRect>()->screenBox();
  auto finger = [&](platform::InputEvent::Type type, glm::vec2 at) {
    platform::InputEvent event;
    event.type = type;
    event.finger = 1;
    glm::vec2 pixels = input->toPixels(at);
    event.x = pixels.x;
    event.y = pixels.y;
    input->push(event);
    frames(1);
  };
  glm::vec2 at = first.center();
  finger(platform::InputEvent::Type::PointerDown, at);
  for (int step = 1; step <= 6; ++step) {
    finger(platform::InputEvent::Type::PointerMove, at - glm::vec2(30.0f * step, 0));
  }
  finger(platform::InputEvent::Type::PointerUp, at - glm::vec2(180, 0));
  frames(2);
  EXPECT_LT(container->anchoredPosition.x, start - 150);
  EXPECT_FALSE(world->isSceneLoaded("Loading")) << "a drag that began on lesson 1 is no tap";

  const float dragged = container->anchoredPosition.x;
  seconds(1);  // the fling settles
  const float settled = container->anchoredPosition.x;
  EXPECT_LE(settled, dragged);
  platform::InputEvent wheel;
  wheel.type = platform::InputEvent::Type::Wheel;
  wheel.wheelY = 1;  // away from the player: back towards the first lessons
  input->push(wheel);
  frames(1);
  EXPECT_GT(container->anchoredPosition.x, settled);
}

// The distance a finger travels before it drags rather than presses is the same on the canvas at
// every screen density: 5 x |(s, s, s)| pixels, with s the pixels of one canvas unit.
TEST_F(MenuTest, TheDragThresholdFollowsTheScreensDensity) {
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  const struct {
    int width, height;
    float units;
  } cases[] = {{1280, 720, 10 / 1.2f}, {2400, 1080, 15 / 1.8f}, {1600, 1200, 17 / 2.0f}};
  for (const auto& screen : cases) {
    resize(screen.width, screen.height);
    open("LevelSelect");
    auto views = world->findComponents<engine::ScrollView>();
    ASSERT_FALSE(views.empty());
    EXPECT_FLOAT_EQ(views.front()->dragThreshold, screen.units) << screen.width;
  }
}

// Coins bought in the shop over the fog's locked card show on the card when the shop closes; once
// they pass the price the card has become the offer to unlock.
TEST_F(MenuTest, TheLockedCardFollowsCoinsBoughtOverIt) {
  const int price = ZelGameConstants::UnlockFog_Coins.get();
  setBalance(price);
  open("LevelSelect_Seasons");
  ASSERT_TRUE(tap("OpenFog"));
  ASSERT_TRUE(shown(*world, "FogLockedPopUp")) << "the price itself is not enough";
  auto balanceLine = [this]() -> std::string {
    engine::Object* line = world->find("Canvas/FogLockedPopUp/Card/Balance");
    return line != nullptr ? line->get<engine::UiText>()->text : "no balance line";
  };
  EXPECT_EQ(balanceLine(), "You have " + std::to_string(price) + " coins");
  ASSERT_TRUE(tap("FogOpenStore"));
  ASSERT_TRUE(world->isSceneLoaded("Store"));
  setBalance(price - 10);  // as a purchase elsewhere would
  frames(2);
  EXPECT_EQ(balanceLine(), "You have " + std::to_string(price - 10) + " coins");
  setBalance(price + 1);  // as a coin pack bought in the shop does
  frames(2);
  EXPECT_FALSE(shown(*world, "FogLockedPopUp"));
  EXPECT_TRUE(shown(*world, "FogUnLockedPopUp"));
  EXPECT_EQ(ScoreManager::GetCoinBalance(), price + 1) << "showing the offer charges nothing";
}

TEST_F(MenuTest, OfflineOnlyTheGraceLevelsStart) {
  setOnline(false);
  Prefs::store().setInt("islevelunlocked_Level_1_4", 1);
  Prefs::store().setInt("islevelunlocked_Level_1_3", 1);
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  open("LevelSelect");
  EXPECT_TRUE(shown(*world, "Canvas/GracePlayMsg"));
  ASSERT_TRUE(tap("StartLevel:Level_1_4"));
  EXPECT_FALSE(world->isSceneLoaded("Loading"));
  ASSERT_TRUE(tap("StartLevel:Level_1_3"));
  EXPECT_TRUE(world->isSceneLoaded("Loading"));
  // The overlay swallows taps, so a second launch cannot start beneath it.
  EXPECT_FALSE(tap("StartLevel:Level_1_1"));
}

TEST_F(MenuTest, AMissingLevelSceneOffersTheWayHome) {
  ZelGameConstants::run.curMode = Mode::PRAVEL;
  open("LevelSelect");
  world->findComponent<LevelSelect>()->StartLevel("Level_1_999");  // no such lesson
  seconds(0.5);
  ASSERT_TRUE(tap("dialog:Reset"));
  frames(2);
  EXPECT_EQ(active(), "ChapterSelect");
}

// The garage's backdrop takes one of its paints at random on each visit.
TEST_F(MenuTest, TheGarageBackdropChangesItsPaintBetweenVisits) {
  std::set<float> seen;  // the paints' red channels, each its own
  for (int visit = 0; visit < 12; ++visit) {
    open("Garage");
    engine::Object* backdrop = world->find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    seen.insert(backdrop->get<engine::MeshRenderer>()->parts.front().material->color.r);
  }
  EXPECT_GT(seen.size(), 1u);
  EXPECT_LE(seen.size(), 3u);
}

}  // namespace
}  // namespace game::testing_support

// The start of a run: the boot screen, the bootstrap's repairs and greetings, the persistent
// services that outlive every scene, and the level launcher's choice of scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/garage/car_catalogue.h"
#include "game/host/platform_services.h"
#include "game/level/audio_manager.h"
#include "game/level/level_data_manager.h"
#include "game/level/level_fixture.h"
#include "game/level/main_controller.h"
#include "game/level/persistent_services.h"
#include "game/level/screen_res_manager.h"
#include "game/level/start_panel.h"
#include "game/services/ad_show.h"
#include "game/services/language_manager.h"
#include "game/services/load_dynamic_data.h"
#include "game/state/date_master.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game::testing_support {
namespace {

using Zel = ZelGameConstants;

// A world driven by hand: tests register scenes, load one and step the frames themselves. The
// scenes named in the constructor are empty, because the tests only ask which of them the start-up
// code loads. A test that launches another scene has to add it first, as the dusk test does with
// "Level_1_9".
class StartUp : public GameTest {
 protected:
  static constexpr double kFrame = 0.02;

  StartUp() {
    // The platform services are shared by the whole process, so they are cleared before the test
    // and again in the destructor; otherwise one test's online flag would reach the next.
    platformServices() = {};
    for (const char* name :
         {"Intro", "Loading", "roadsigns", "roadsigns_dusk", "roadsigns_night", "StarSpawn",
          "Level_free", "Level_1_3", "Mission_1_12", "Night_1_7", "Fog_1_2", "Snow_1_2"}) {
      scenes.add(name, [](engine::Scene&) {});
    }
  }
  ~StartUp() override { platformServices() = {}; }

  void add(const std::string& name, std::function<void(engine::Scene&)> build) {
    scenes.add(name, std::move(build));
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole number
    // loses none: 1.4 s is 70 frames. The clock moves first, so each frame already sees its own
    // time.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      clock.advance(kFrame);
      world.frame(kFrame);
    }
  }
  void load(const std::string& name) {
    world.loadScene(name);
    world.settle();
    // This extra frame counts towards a test's timing: load followed by run(1.4) makes 71 frames,
    // or 1.42 s.
    run(kFrame);
  }
  bool loaded(const std::string& name) {
    const auto all = world.loadedScenes();
    return std::find(all.begin(), all.end(), name) != all.end();
  }

  // The order of these members matters: world is built from references to the three above it, so
  // they must be constructed before it and destroyed after it.
  engine::SimulatedClock clock{1'700'000'000};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
};

TEST_F(StartUp, BootScreenShowsForAMomentThenLoadsMainAlone) {
  testing_support::RecordingBridge host;
  AdShow::use(host);
  add("Boot", [](engine::Scene& s) { s.create("BootCanvas").add<StartPanel>(); });
  add("Main", [](engine::Scene&) {});
  load("Boot");
  // The two runs bracket the switch: with the frame inside load, the boot screen still stands at
  // 1.42 s and has given way to Main by 1.62 s.
  run(1.4);
  EXPECT_EQ(world.activeScene(), "Boot");
  EXPECT_EQ(host.sent, std::vector<std::string>{"ADShowNative 102"}) << "the loading placement";
  run(0.2);
  EXPECT_EQ(world.loadedScenes(), std::vector<std::string>{"Main"});
  EXPECT_EQ(host.sent, (std::vector<std::string>{"ADShowNative 102", "ADShowNative 144"}));
  // AdShow's bridge is static while host ends with this test, so the statics are reset before host
  // goes away.
  AdShow::resetStatics();
}

TEST_F(StartUp, BootstrapReadiesNewAndReturningPlayersThenGoesToTheTitle) {
  struct Case {
    const char* name;
    bool online;
    bool returning;
    bool giftGiven;
    int balanceAfter;
    bool giftCar;
  };
  // Only a newcomer who is offline starts with the default coins; online the balance is written as
  // 0. The gift car goes to a returning player whose gift is not yet marked as given.
  const Case cases[] = {
      {"newcomer offline", false, false, false, Zel::DefaultCoinBalance, false},
      {"newcomer online", true, false, false, 0, false},
      {"returning, no gift yet", true, true, false, 0, true},
      {"returning, gift given", false, true, true, 0, false},
  };
  add("Main", [](engine::Scene& s) { s.create("MainController").add<MainController>(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case stands for a separate launch, so it gets cleared statics and a store of its own.
    // The fixture's store is put back at the end of the pass, before fresh is destroyed.
    resetStatics();
    platform::MemorySettingsStore fresh;
    Prefs::use(fresh);
    platformServices().device.online = c.online;
    if (c.returning) {
      fresh.setInt("YouAreOld", 1);
    }
    if (c.giftGiven) {
      fresh.setInt("UnlockOlderCar", 1);
    }
    // These two records drive the repairs checked below. Stars on lesson 80 open lesson 81, while
    // lesson 51 stays closed because lesson 50 has none. The total adds up both modes: 2 + 3 = 5.
    fresh.setInt("levelstars_Level_1_80", 2);
    fresh.setInt("levelstars_Night_1_3", 3);
    load("Main");
    // The fallback of -1 tells a stored balance of 0 from one that was never written.
    EXPECT_EQ(fresh.getInt(Zel::KEY_COINBALANCE, -1), c.balanceAfter);
    EXPECT_EQ(fresh.getInt("CarIsUnlock_Zotye_E200", 0), c.giftCar ? 1 : 0);
    EXPECT_EQ(fresh.getInt("YouAreOld"), 1);
    // The gift is marked as given in all four cases, a newcomer's included, so a newcomer does not
    // get the car as a returning player on the next launch.
    EXPECT_EQ(fresh.getInt("UnlockOlderCar"), 1);
    EXPECT_EQ(fresh.getInt("islevelunlocked_Level_1_81"), 1);
    EXPECT_EQ(fresh.getInt("islevelunlocked_Level_1_51"), 0);
    EXPECT_TRUE(fresh.has("IsFreeDriveUnlocked"));
    EXPECT_EQ(Zel::totalStarCount.get(), 5);
    EXPECT_EQ(world.activeScene(), "Intro");
    EXPECT_EQ(Zel::run.gameState, GameStates::INTRO);
    // A stored total is never recomputed, even when it disagrees.
    fresh.setInt("levelstars_Level_1_1", 3);
    // The three records now add up to 8, yet the total stays at 5.
    load("Main");
    EXPECT_EQ(Zel::totalStarCount.get(), 5);
    Prefs::use(store);
  }
}

// Both scenes build a full set of services under the same names. The set from "First" has to
// survive the change of scene, and the set from "Second" has to give way to it.
TEST_F(StartUp, PersistentServicesKeepTheirFirstInstanceAcrossScenes) {
  auto services = [](engine::Scene& s) {
    s.create("GameConstants").add<GameConstantsHolder>();
    s.create("DateMaster").add<DateMasterHolder>();
    s.create("LanguageManager").add<LanguageHolder>();
    s.create("CarDynamicData").add<CarCatalogueHolder>().assetDir = KB_ASSET_DIR;
    s.create("AudioManager").add<AudioManager>();
    s.create("ScreenResManager").add<ScreenResManager>().useLowRes = false;
    s.create("LevelDataManager").add<LevelDataManager>();
  };
  add("First", services);
  add("Second", services);
  load("First");
  GameConstants* constants = GameConstants::run.constants;
  DateMaster* dates = DateMaster::instance;
  CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  // Plain addresses let three unrelated types share one array. They are only compared with the
  // later ones, never followed.
  const void* held[] = {AudioManager::aud, ScreenResManager::instance, LevelDataManager::instance};
  ASSERT_NE(constants, nullptr);
  ASSERT_NE(dates, nullptr);
  ASSERT_NE(catalogue, nullptr);
  EXPECT_FALSE(catalogue->SortedDynamicCars.empty());
  EXPECT_EQ(Zel::SessionCounter.get(), 1);

  load("Second");
  run(kFrame);
  EXPECT_EQ(GameConstants::run.constants, constants);
  EXPECT_EQ(DateMaster::instance, dates);
  EXPECT_EQ(CarDynamicData::carDynamicData, catalogue);
  const void* after[] = {AudioManager::aud, ScreenResManager::instance, LevelDataManager::instance};
  EXPECT_TRUE(std::equal(std::begin(held), std::end(held), std::begin(after)));
  // Each kind survives once: the duplicates destroyed their own objects.
  for (const char* name : {"GameConstants", "DateMaster", "CarDynamicData", "AudioManager",
                           "LevelDataManager", "LanguageManager"}) {
    int count = 0;
    world.forEachObject([&](engine::Object& o) { count += o.name() == name ? 1 : 0; });
    EXPECT_EQ(count, 1) << name;
  }
  // The stored count is already 2 while SessionCounter still reads 1, the value it had after
  // "First". A duplicate that counted as well would have moved it on.
  EXPECT_EQ(Prefs::store().getInt("sessioncount"), 2);
  EXPECT_EQ(Zel::SessionCounter.get(), 1) << "counted once per launch";
  EXPECT_EQ(DateMaster::instance->returnDays(), 1);
}

// A launch shows "Loading" first, then leaves the environment as the first loaded scene with the
// level scene added behind it. Each case starts from the scenes the one before left, and the
// launcher outlives them all, so one pointer serves the whole loop.
TEST_F(StartUp, LauncherLoadsTheEnvironmentAloneAndAddsTheLevelOfTheMode) {
  struct Case {
    Zel::ChapterMode mode;
    Zel::SeasonsMode season;
    bool mission;
    bool restart;
    int level;
    std::vector<std::string> environments;  // any one of them
    std::string levelScene;
  };
  using M = Zel::ChapterMode;
  using S = Zel::SeasonsMode;
  // The first three cases carry a season that must have no effect outside SEASONS mode. The
  // challenge may run by day or at dusk, so either environment passes. RAIN has no level scene, so
  // its environment is expected to stand alone.
  const Case cases[] = {
      {M::PRAVEL, S::FOG, false, true, 3, {"roadsigns"}, "Level_1_3"},
      {M::CHALLENGES, S::FOG, true, false, 12, {"roadsigns", "roadsigns_dusk"}, "Mission_1_12"},
      {M::NIGHT, S::FOG, false, false, 7, {"roadsigns_night"}, "Night_1_7"},
      {M::SEASONS, S::SNOW, false, true, 2, {"roadsigns"}, "Snow_1_2"},
      {M::SEASONS, S::RAIN, false, true, 2, {"roadsigns"}, ""},
  };
  add("Main", [](engine::Scene& s) { s.create("LevelDataManager").add<LevelDataManager>(); });
  load("Main");
  LevelDataManager* launcher = LevelDataManager::instance;
  ASSERT_NE(launcher, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelScene);
    Zel::run.curMode = c.mode;
    Zel::run.curSeason = c.season;
    Zel::run.isMissionMode = c.mission;
    if (c.restart) {
      launcher->RestartLevel(c.level);
    } else {
      launcher->LoadNextLevel(c.level);
    }
    run(kFrame);
    EXPECT_TRUE(loaded("Loading"));
    run(0.2);
    const auto all = world.loadedScenes();
    ASSERT_FALSE(all.empty());
    EXPECT_NE(std::find(c.environments.begin(), c.environments.end(), all[0]), c.environments.end())
        << all[0];
    const std::size_t expected = c.levelScene.empty() ? 1u : 2u;
    ASSERT_EQ(all.size(), expected);
    if (!c.levelScene.empty()) {
      EXPECT_EQ(all[1], c.levelScene);
    }
  }
  // Left by the last case, whose level was 2, and held as text.
  EXPECT_EQ(Zel::run.DirectLevel_FromCarUnlock, "2");
  EXPECT_EQ(Zel::run.gameState, GameStates::GAME_PLAY);
}

TEST_F(StartUp, LessonsFromFiveOnRunAtDuskAboutHalfTheTime) {
  add("Main", [](engine::Scene& s) { s.create("LevelDataManager").add<LevelDataManager>(); });
  scenes.add("Level_1_9", [](engine::Scene&) {});
  load("Main");
  constexpr int kLaunches = 40;
  int dusk = 0;
  for (int i = 0; i < kLaunches; ++i) {
    LevelDataManager::instance->LoadNextLevel(9);
    run(0.2);
    // The environment is the active scene even after the level is added, so its name tells whether
    // this launch ran at dusk.
    dusk += world.activeScene() == "roadsigns_dusk" ? 1 : 0;
  }
  // The bounds are wide on purpose: 11 to 29 dusk launches out of 40 pass.
  EXPECT_GT(dusk, kLaunches / 4);
  EXPECT_LT(dusk, kLaunches * 3 / 4);
  // A free-drive restart without a variant started does nothing, not even the overlay.
  LevelDataManager::instance->RestartFreeDrive();
  // One frame is enough for "Loading" to appear after a real launch, so its absence here shows
  // that none began.
  run(kFrame);
  EXPECT_FALSE(loaded("Loading"));
  // Variant 3 restarts free drive at night, with three scenes in a fixed order. The hook is
  // static, so it is cleared at the end, or later tests would find a variant already started.
  LevelDataManager::FreeDriveRestartNumber = [] { return 3; };
  LevelDataManager::instance->RestartFreeDrive();
  run(0.2);
  EXPECT_EQ(world.loadedScenes(),
            (std::vector<std::string>{"roadsigns_night", "StarSpawn", "Level_free"}));
  EXPECT_EQ(Zel::run.CurFreeDriveMode, Zel::FreeDriveMode::NIGHT);
  LevelDataManager::FreeDriveRestartNumber = nullptr;
}

}  // namespace
}  // namespace game::testing_support

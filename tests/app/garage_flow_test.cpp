// The garage, the shop and the daily rewards played by taps alone on the real game, headless.
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/cars.h"
#include "platform/desktop_host.h"
#include "platform/host_dialogs.h"
#include "platform/settings_sqlite.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kFirstDay = 1767225600;  // 2026-01-01T00:00:00Z

bool tapped(probe::Session& session, const std::string& action) {
  return Json::parse(session.run("tap " + action))["ok"].get<bool>();
}

int coins(probe::Session& session) {
  return ask(session, "get coinbalance")["value"].get<int>();
}

app::Options optionsFor(const testsupport::TempDir& dir, std::optional<std::int64_t> now = {}) {
  app::Options options;
  options.dataDir = dir.str();
  options.language = "en";
  options.now = now;
  return options;
}

// From the boot panel to the home screen, past the first-run pages.
void toHome(probe::Session& session) {
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "tap TapToContinue");
  tapped(session, "SelectCharacter:1");
  ask(session, "wait 1");
  tapped(session, "dialog:Deny");
  if (ask(session, "state")["activeScene"] != "ChapterSelect") {
    ASSERT_TRUE(tapped(session, "BackButton"));
  }
  ask(session, "wait 0.5");
  ASSERT_EQ(ask(session, "state")["activeScene"], "ChapterSelect");
}

TEST(GarageFlow, WatchBuyPaintSelectAndDriveInThatPaintAfterARestart) {
  testsupport::TempDir dir;
  {
    probe::Session session(optionsFor(dir));
    toHome(session);
    const int start = coins(session);
    ASSERT_TRUE(tapped(session, "OpenStore"));
    ask(session, "wait 0.2");
    // Closing the video early pays nothing.
    ASSERT_TRUE(tapped(session, "BuyCoinPack_2"));
    ask(session, "wait 1");
    ASSERT_TRUE(tapped(session, "dialog:Close"));
    ask(session, "wait 0.5");
    EXPECT_EQ(coins(session), start);
    tapped(session, "dialog:OK");
    // Watched to the end it pays 20,000 once.
    ASSERT_TRUE(tapped(session, "BuyCoinPack_2"));
    ask(session, "wait 6");
    EXPECT_EQ(coins(session), start + 20000);
    tapped(session, "dialog:OK");

    ASSERT_TRUE(tapped(session, "GarageBtn"));
    ask(session, "wait 1");
    ASSERT_TRUE(tapped(session, "SelectCategory:SUV"));
    ask(session, "wait 0.5");
    const int rich = coins(session);
    // Two quick taps on the price buy the car once.
    ASSERT_TRUE(tapped(session, "CoinPurchaseButton"));
    tapped(session, "CoinPurchaseButton");
    ask(session, "wait 0.5");
    EXPECT_EQ(coins(session), rich - 2000);
    EXPECT_EQ(ask(session, "get CarIsUnlock_Trailhound_X4")["value"], 1);
    ASSERT_TRUE(tapped(session, "ColorPallerOnOff"));
    ASSERT_TRUE(tapped(session, "ColorButton_MultipleColor_func:2"));
    EXPECT_EQ(ask(session, "get CurrentColorOf_Trailhound_X4")["value"], 2);
    ASSERT_TRUE(tapped(session, "SelectCar"));
    ask(session, "wait 0.5");
    EXPECT_EQ(ask(session, "get CurrentCar")["value"], "Trailhound_X4");
    EXPECT_EQ(ask(session, "state")["activeScene"], "ChapterSelect");
  }
  probe::Session again(optionsFor(dir));
  ASSERT_EQ(again.start(), "");
  ask(again, "wait 2.5");
  ask(again, "level Level_1_1");
  Json car = ask(again, "state")["car"];
  EXPECT_EQ(car["name"], "Trailhound_X4");
  const game::Cars* driven = again.game().world().findComponent<game::Cars>();
  ASSERT_NE(driven, nullptr);
  ASSERT_TRUE(driven->body);
  EXPECT_EQ(driven->body->parts[0].material, driven->myMaterials[2]) << "in the paint chosen";
}

TEST(GarageFlow, TooFewCoinsChangeNothing) {
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir));
  toHome(session);
  ASSERT_TRUE(tapped(session, "Garage"));
  ask(session, "wait 1");
  ASSERT_TRUE(tapped(session, "SelectCategory:SPORTS"));
  ask(session, "wait 0.5");
  ASSERT_TRUE(tapped(session, "_Next"));  // 7,250 coins, more than a newcomer has
  ask(session, "wait 0.5");
  const int before = coins(session);
  ASSERT_TRUE(tapped(session, "CoinPurchaseButton"));
  EXPECT_EQ(coins(session), before);
  EXPECT_EQ(ask(session, "get CarIsUnlock_Vortex_S2")["value"], nullptr);
  EXPECT_TRUE(tapped(session, "LaterCar")) << "the not-enough-coins pop-up is open";
  EXPECT_EQ(ask(session, "get KBachCollector0004")["value"], nullptr)
      << "no collector for a purchase that failed";
}

bool shows(probe::Session& session, const std::string& text) {
  return ask(session, "state")["texts"].dump().find(text) != std::string::npos;
}

// The panel fills a moment after the car is placed; until then nothing offers to unlock it.
TEST(GarageFlow, AnOwnedCarIsNeverOfferedForCoinsAndALockedOneIs) {
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir));
  toHome(session);
  ASSERT_TRUE(tapped(session, "Garage"));
  EXPECT_FALSE(shows(session, "Unlock with coins")) << "on the garage's first frame";
  ask(session, "wait 1");
  EXPECT_FALSE(shows(session, "Unlock with coins"));
  EXPECT_TRUE(shows(session, "Selected"));
  ASSERT_TRUE(tapped(session, "SelectCategory:SPORTS"));
  ask(session, "wait 0.5");
  ASSERT_TRUE(tapped(session, "_Next"));
  ask(session, "wait 0.5");
  EXPECT_TRUE(shows(session, "Unlock with coins"));
}

// One day's visit: the shop opens the panel by itself when a reward is due; a claim is a tap.
int claimOnDay(const testsupport::TempDir& dir, std::int64_t now) {
  probe::Session session(optionsFor(dir, now));
  toHome(session);
  const int before = coins(session);
  EXPECT_TRUE(tapped(session, "OpenStore"));
  ask(session, "wait 0.5");
  if (!tapped(session, "ClaimDailyReward")) {
    tapped(session, "ShowFreeGift");
    tapped(session, "ClaimDailyReward");
  }
  ask(session, "wait 0.2");
  return coins(session) - before;
}

TEST(GarageFlow, ThirtyDailyClaimsPayTheTableAndNothingTwiceOrBackInTime) {
  testsupport::TempDir dir;
  int total = 0;
  int expected = 0;
  for (int day = 0; day < 30; ++day) {
    const std::string entry(game::ZelGameConstants::dailyRewards[static_cast<std::size_t>(day)]);
    expected += std::stoi(entry.substr(entry.find(':') + 1));
    const int paid = claimOnDay(dir, kFirstDay + day * kDay + 3600);
    EXPECT_EQ(paid, std::stoi(entry.substr(entry.find(':') + 1))) << "day " << day + 1;
    total += paid;
    if (day == 3) {
      EXPECT_EQ(claimOnDay(dir, kFirstDay + day * kDay + 7200), 0) << "a second claim in a day";
      EXPECT_EQ(claimOnDay(dir, kFirstDay + (day - 2) * kDay), 0) << "a clock set back";
    }
  }
  EXPECT_EQ(total, expected);
  EXPECT_EQ(claimOnDay(dir, kFirstDay + 40 * kDay), 0) << "thirty days and no more";
}

// The lines the game logs while this lives, information lines included, to see which handlers
// ran; the other sinks keep to the level the tests set (warnings and worse).
class LogLines {
 public:
  LogLines() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLines)) {
    auto& logger = *spdlog::default_logger();
    previous_ = logger.level();
    for (auto& sink : logger.sinks()) {
      sinkLevels_.push_back(sink->level());
      sink->set_level(std::max(sink->level(), previous_));
    }
    logger.sinks().push_back(sink_);
    logger.set_level(spdlog::level::info);
  }
  ~LogLines() {
    auto& logger = *spdlog::default_logger();
    std::erase(logger.sinks(), sink_);
    for (std::size_t i = 0; i < sinkLevels_.size() && i < logger.sinks().size(); ++i) {
      logger.sinks()[i]->set_level(sinkLevels_[i]);
    }
    logger.set_level(previous_);
  }
  int count(const std::string& part) const {
    int n = 0;
    for (const auto& message : sink_->last_raw()) {
      n += std::string_view(message.payload.data(), message.payload.size()).find(part) !=
                   std::string_view::npos
               ? 1
               : 0;
    }
    return n;
  }

 private:
  static constexpr std::size_t kLines = 4096;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum previous_ = spdlog::level::info;
  std::vector<spdlog::level::level_enum> sinkLevels_;
};

std::vector<platform::LocalNotification> scheduled(probe::Session& session) {
  return session.game().host().notifications()->scheduled();
}

bool toastSays(probe::Session& session, const std::string& text) {
  for (const platform::ToastView& toast : session.game().dialogs().toasts()) {
    if (toast.text.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A claim schedules the reminder of the next reward a day ahead. It outlives a restart, falls due
// while the game runs once the clock reaches it, shows, and reaches the game once.
TEST(GarageFlow, AClaimRemindsOfTheNextRewardADayLaterOnceAndARestartKeepsIt) {
  testsupport::TempDir dir;
  const std::int64_t claimedAt = kFirstDay + 3600;
  const std::string reminder = "Your Daily Reward is ready! Claim it now!";
  {
    probe::Session session(optionsFor(dir, claimedAt));
    toHome(session);
    ASSERT_TRUE(tapped(session, "OpenStore"));
    ask(session, "wait 0.5");
    ASSERT_TRUE(tapped(session, "ShowFreeGift"));  // the first install day opens it on demand
    ASSERT_TRUE(tapped(session, "ClaimDailyReward"));
    const auto waiting = scheduled(session);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].requestCode, 1);
    EXPECT_EQ(waiting[0].title, "Kerbside");
    EXPECT_EQ(waiting[0].text, reminder);
    EXPECT_NEAR(static_cast<double>(waiting[0].dueUnixSeconds),
                static_cast<double>(claimedAt + kDay), 60);
  }
  std::int64_t due = 0;
  {
    probe::Session later(optionsFor(dir, claimedAt + 3600));  // a restart before it is due
    LogLines log;
    toHome(later);
    const auto waiting = scheduled(later);
    ASSERT_EQ(waiting.size(), 1u) << "the reminder outlives the restart";
    due = waiting[0].dueUnixSeconds;
    EXPECT_EQ(log.count("local notification received"), 0);
  }
  {
    // The next day, started a little before the reminder is due; the clock runs on past it.
    probe::Session nextDay(optionsFor(dir, due - 20));
    LogLines log;
    toHome(nextDay);
    EXPECT_EQ(log.count("local notification received"), 0) << "not before it is due";
    for (int step = 0; step < 60 && log.count("local notification received") == 0; ++step) {
      ask(nextDay, "wait 0.5");
    }
    EXPECT_TRUE(toastSays(nextDay, reminder)) << "shown while the game runs";
    ask(nextDay, "wait 10");
    EXPECT_EQ(log.count("local notification received"), 1) << "reaches the game once";
    EXPECT_TRUE(scheduled(nextDay).empty());
  }
  probe::Session after(optionsFor(dir, due + kDay));
  LogLines log;
  toHome(after);
  EXPECT_EQ(log.count("local notification received"), 0) << "never again";
}

// A fresh install on the end screen, as a player reaches it after winning the first lesson.
void toTheEndScreen(probe::Session& session) {
  toHome(session);
  for (const char* line :
       {"level Level_1_1", "drive lawful 300", "wait 1", "tap ShowEndScreen", "wait 1.5"}) {
    ask(session, line);
  }
  ASSERT_EQ(ask(session, "state")["activeScene"], "GameOver");
}

// The end screen carries its own daily panel: its free gift opens it and a claim pays the day. A
// day claimed in a shop opened over the end screen is claimed there too: the end screen's panel
// does not offer it again when the shop closes.
TEST(GarageFlow, TheEndScreenHasItsOwnDailyPanelAndAClaimInTheShopCountsThere) {
  {
    testsupport::TempDir dir;
    probe::Session session(optionsFor(dir, kFirstDay));
    toTheEndScreen(session);
    const int before = coins(session);
    ASSERT_TRUE(tapped(session, "ShowFreeGift"));
    ASSERT_TRUE(tapped(session, "ClaimDailyReward"));
    EXPECT_EQ(coins(session) - before, 500) << "day 1 of the table";
  }
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir, kFirstDay));
  toTheEndScreen(session);
  ASSERT_TRUE(tapped(session, "OpenStore"));
  ask(session, "wait 0.5");
  ASSERT_TRUE(tapped(session, "ShowFreeGift"));
  ASSERT_TRUE(tapped(session, "ClaimDailyReward"));
  ASSERT_TRUE(tapped(session, "CloseRewardPopup"));
  ASSERT_TRUE(tapped(session, "BackButton"));
  ask(session, "wait 0.5");
  EXPECT_FALSE(probesupport::contains(ask(session, "state")["actions"], "ClaimDailyReward"))
      << "the end screen's panel no longer offers the day just claimed";
}

// A way into the garage: the screen it starts from, reached by taps from the lesson list a first
// run ends on, the taps that open the garage there, and where the garage leads back to.
struct Way {
  const char* name;
  std::function<void(probe::Session&)> toScreen;
  std::vector<std::string> open;
  const char* backTo;    // by the back button and by the back key
  const char* selectTo;  // by the select button: a scene loaded afterwards
};

std::function<void(probe::Session&)> lines(std::vector<std::string> commands) {
  return [commands = std::move(commands)](probe::Session& session) {
    for (const std::string& line : commands) {
      ask(session, line);
    }
  };
}

// A returning player with every mode open, so each level list can be reached by taps.
std::function<void(probe::Session&)> withModesOpen(std::vector<std::string> commands) {
  return [then = lines(std::move(commands))](probe::Session& session) {
    for (const char* key :
         {"IsChallengesUnlocked", "IsNightUnlocked", "IsFogUnlocked", "IsSnowUnlocked"}) {
      session.game().store().setInt(key, 1);
    }
    then(session);
  };
}

const Way kWays[] = {
    {"LessonList", lines({}), {"tap GarageBtn"}, "LevelSelect", "LevelSelect"},
    {"ChallengeList",
     withModesOpen({"tap BackButton", "wait 0.5", "tap OpenMission", "wait 0.5"}),
     {"tap GarageBtn"},
     "LevelSelect_missions",
     "LevelSelect_missions"},
    {"NightList",
     withModesOpen({"tap BackButton", "wait 0.5", "tap OpenNightMode", "wait 0.5"}),
     {"tap GarageBtn"},
     "LevelSelect_night",
     "LevelSelect_night"},
    // The garage's select button knows no season list: it goes home.
    {"FogList",
     withModesOpen({"tap BackButton", "wait 0.5", "tap NextPage", "wait 0.5", "tap OpenSeasons",
                    "wait 0.5", "tap OpenFog", "wait 0.5"}),
     {"tap GarageBtn"},
     "LevelSelect_fog",
     "ChapterSelect"},
    {"SnowList",
     withModesOpen({"tap BackButton", "wait 0.5", "tap NextPage", "wait 0.5", "tap OpenSeasons",
                    "wait 0.5", "tap OpenSnow", "wait 0.5"}),
     {"tap GarageBtn"},
     "LevelSelect_snow",
     "ChapterSelect"},
    {"ModeSelection",
     lines({"tap BackButton", "wait 0.5"}),
     {"tap Garage"},
     "ChapterSelect",
     "ChapterSelect"},
    {"Shop",
     lines({"tap BackButton", "wait 0.5", "tap OpenStore", "wait 0.5"}),
     {"tap GarageBtn"},
     "ChapterSelect",
     "ChapterSelect"},
    {"Deals",
     lines(
         {"tap BackButton", "wait 0.5", "tap OpenStore", "wait 0.5", "tap OpenDeals", "wait 0.5"}),
     {"tap GarageBtn"},
     "ChapterSelect",
     "ChapterSelect"},
    // Back leaves the paused lesson; select starts it again.
    {"PauseOverlay",
     lines({"level Level_1_1", "key Escape down", "key Escape up", "wait 0.5"}),
     {"tap AskGoToGarage", "tap GoToGarageYes"},
     "ChapterSelect",
     "Level_1_1"},
    // From a won lesson the garage goes back to the list, or on to the next lesson.
    {"WinScreen",
     lines({"level Level_1_1", "drive lawful 300", "wait 3.5"}),
     {"tap OpenGarage"},
     "LevelSelect",
     "Level_1_2"},
    {"EndScreenAfterAWin",
     lines({"level Level_1_1", "drive lawful 300", "wait 1", "tap ShowEndScreen", "wait 1.5"}),
     {"tap Garage"},
     "LevelSelect",
     "Level_1_2"},
    // A first loss leaves the next lesson locked, so select drives the lost one again.
    {"EndScreenAfterALoss",
     [](probe::Session& session) {
       ask(session, "level Level_1_6");
       probesupport::crashUntilTheEnd(session);
       ASSERT_EQ(ask(session, "state")["activeScene"], "GameOver");
       ask(session, "wait 1.5");
     },
     {"tap Garage"},
     "LevelSelect",
     "Level_1_6"},
};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

class EveryWayIntoTheGarage : public ::testing::TestWithParam<Way> {};

TEST_P(EveryWayIntoTheGarage, LeadsBackWhereItCameFromByButtonByKeyAndBySelecting) {
  const Way& way = GetParam();
  struct Leaving {
    const char* name;
    std::vector<std::string> commands;
    const char* Way::*to;
  };
  const Leaving leavings[] = {{"button", {"tap BackToChapterSelectButton"}, &Way::backTo},
                              {"key", {"key Escape down", "key Escape up"}, &Way::backTo},
                              {"select", {"tap SelectCar"}, &Way::selectTo}};
  for (const Leaving& leaving : leavings) {
    SCOPED_TRACE(std::string("left by ") + leaving.name);
    testsupport::TempDir dir;
    probe::Session session(optionsFor(dir));
    ASSERT_EQ(session.start(), "");
    for (const char* line : {"wait 2.5", "tap TapToContinue", "tap SelectCharacter:1", "wait 1",
                             "tap dialog:Deny", "wait 0.5"}) {
      session.run(line);
    }
    way.toScreen(session);
    lines(way.open)(session);
    ask(session, "wait 1.5");
    ASSERT_EQ(ask(session, "state")["activeScene"], "Garage");
    lines(leaving.commands)(session);
    ask(session, "wait 1.5");
    const Json scenes = ask(session, "state")["scenes"];
    EXPECT_TRUE(probesupport::contains(scenes, way.*leaving.to)) << scenes.dump();
    EXPECT_FALSE(probesupport::contains(scenes, "Garage")) << scenes.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(GarageFlow, EveryWayIntoTheGarage, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info) {
                           return std::string(info.param.name);
                         });

// The new-car offer over the level list: its text names the price, and drive now after a mode's
// last level pays once, unlocks the car, makes it current and opens the level list.
TEST(GarageFlow, TheNewCarOfferShowsItsPriceAndDriveNowBuysTheCar) {
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir));
  toHome(session);
  session.game().store().setInt("coinbalance", 50000);
  session.game().store().setInt("CarUnlockPopUpNumber", 2);
  session.game().world().loadScene("NewCarUnlocked", engine::LoadMode::Additive);
  ask(session, "wait 0.5");
  const Json texts = ask(session, "state")["texts"];
  EXPECT_NE(texts.dump().find("Unlock this car with "), std::string::npos) << texts.dump();
  ASSERT_TRUE(tapped(session, "DriveNow"));
  ask(session, "wait 0.5");
  EXPECT_LT(coins(session), 50000);
  EXPECT_EQ(ask(session, "state")["activeScene"], "LevelSelect");
}

}  // namespace

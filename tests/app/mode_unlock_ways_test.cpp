// The real game, headless, played by taps from a fresh install: each locked mode opened by each
// way it offers (coins earned from the shop's videos, a watched video, the experience of won
// lessons, or the win screen's offer), played, and still open when the program starts again; the
// fog and snow lists opened with coins from the seasons chooser.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;
using probesupport::contains;
using probesupport::firstVisitToHome;
using probesupport::freshInstall;
using probesupport::untilTheControlsShow;

constexpr int kFirstBalance = 2000;   // a new install's coins
constexpr int kVideoCoins = 20000;    // the shop's free-coins video
constexpr double kVideoWait = 6;      // the stand-in video plays for five seconds
constexpr int kLessonOneStars = 3;    // a lawful run of lesson 1
constexpr int kStarsPerXpLevel = 10;  // XP level L starts at 10 x (L - 1) stars

int balance(probe::Session& session) {
  return ask(session, "get coinbalance")["value"].get<int>();
}

// Watches the shop's free-coins video `videos` times, the shop opened by `opener`.
void buyCoins(probe::Session& session, const std::string& opener, int videos) {
  ask(session, "tap " + opener);
  ask(session, "wait 0.5");
  for (int video = 0; video < videos; ++video) {
    ask(session, "tap BuyCoinPack_2");
    ask(session, "wait " + std::to_string(kVideoWait));
    ask(session, "tap dialog:OK");
  }
  ask(session, "tap BackButton");
  ask(session, "wait 0.5");
}

// The home screen of a player who has been here before.
void backToHome(probe::Session& session) {
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "tap TapToContinue");
  ask(session, "wait 0.5");
  ASSERT_EQ(ask(session, "state")["activeScene"], "ChapterSelect");
}

// Waits for a level started by a button until its scene is loaded.
bool levelLoads(probe::Session& session, const std::string& scene) {
  constexpr int kLooks = 40;  // a quarter second each
  for (int look = 0; look < kLooks; ++look) {
    if (contains(ask(session, "state")["scenes"], scene)) {
      return true;
    }
    ask(session, "wait 0.25");
  }
  return false;
}

// A store made by a first start, with `stars` won before.
void seedStars(const testsupport::TempDir& dir, int stars) {
  {
    probe::Session first(freshInstall(dir));
    ASSERT_EQ(first.start(), "");
    ask(first, "wait 2.5");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").string().c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT OR REPLACE INTO settings(key, value) VALUES('totalStarCount', " +
                          std::to_string(stars) + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

enum class Way { Coins, Video, Experience };

struct LockedMode {
  const char* open;         // its card on the home screen
  const char* flag;         // the stored unlock
  const char* list;         // the scene it opens
  const char* lockedLater;  // the locked card's later button
  const char* coinUnlock;   // the can-afford card's unlock button
  const char* videoUnlock;  // the locked card's video button
  const char* driveNow;     // the congratulation's drive-now button
  const char* firstLevel;   // the list's first entry, and the scene it loads
  const char* levelScene;
  int price;
  int xpLevel;
};

const LockedMode kFreeDrive{"OpenFreeDrive",
                            "IsFreeDriveUnlocked",
                            "LevelSelect_FreeMode",
                            "LaterLocked",
                            "UnlockNowUnlocked",
                            "AdFreeUnlockNowUnlocked",
                            "DriveNowCongrats",
                            "OpenFreeDrive:1",
                            "Level_free",
                            60000,
                            35};
const LockedMode kChallenges{"OpenMission",
                             "IsChallengesUnlocked",
                             "LevelSelect_missions",
                             "ChallegneLaterLocked",
                             "ChallengeUnlockedNowUnlocked",
                             "AdFreeChallengeUnlockedNowUnlocked",
                             "ChallengeDriveNowCongrats",
                             "StartLevel:Mission_1_1",
                             "Mission_1_1",
                             50000,
                             30};
const LockedMode kNight{"OpenNightMode",
                        "IsNightUnlocked",
                        "LevelSelect_night",
                        "NightLaterLocked",
                        "ChallengeUnlockedNowUnlockedNight",
                        "AdFreeChallengeUnlockedNowUnlockedNight",
                        "ChallengeDriveNowCongratsNight",
                        "StartLevel:Night_1_1",
                        "Night_1_1",
                        40000,
                        20};

struct UnlockCase {
  const char* name;
  const LockedMode* mode;
  Way way;
};

void PrintTo(const UnlockCase& c, std::ostream* out) {
  *out << c.name;
}

class UnlockWays : public ::testing::TestWithParam<UnlockCase> {};

// Coins: enough of the shop's videos to pass the price, then the can-afford card. Video: the
// locked card's free unlock. Experience: three stars short of the mode's XP level, a lesson won
// by driving it opens the mode on the win screen.
TEST_P(UnlockWays, TheModeOpensIsPlayedAndStaysOpen) {
  const UnlockCase& c = GetParam();
  const LockedMode& mode = *c.mode;
  testsupport::TempDir dir;
  if (c.way == Way::Experience) {
    seedStars(dir, kStarsPerXpLevel * (mode.xpLevel - 1) - kLessonOneStars);
  }
  int left = kFirstBalance;
  {
    probe::Session session(freshInstall(dir));
    ASSERT_NO_FATAL_FAILURE(firstVisitToHome(session));
    if (c.way == Way::Coins) {
      const int videos = (mode.price - kFirstBalance) / kVideoCoins + 1;
      buyCoins(session, "OpenStore", videos);
      left = kFirstBalance + videos * kVideoCoins - mode.price;
    }
    ask(session, std::string("tap ") + mode.open);
    Json offer = ask(session, "state");
    EXPECT_EQ(offer["activeScene"], "ChapterSelect") << "locked: an offer, not the list";
    EXPECT_TRUE(
        contains(offer["actions"], c.way == Way::Coins ? mode.coinUnlock : mode.lockedLater))
        << offer.dump();
    switch (c.way) {
      case Way::Coins:
        ask(session, std::string("tap ") + mode.coinUnlock);
        break;
      case Way::Video:
        ask(session, std::string("tap ") + mode.videoUnlock);
        ask(session, "wait " + std::to_string(kVideoWait));
        break;
      case Way::Experience:
        ask(session, std::string("tap ") + mode.lockedLater);
        ask(session, "tap OpenChapter");
        ask(session, "wait 0.5");
        ask(session, "tap StartLevel:Level_1_1");
        ASSERT_NO_FATAL_FAILURE(untilTheControlsShow(session));
        ASSERT_EQ(ask(session, "drive lawful 300")["stars"], kLessonOneStars);
        ask(session, "wait 0.5");
        EXPECT_EQ(ask(session, std::string("get ") + mode.flag)["value"], 1) << "on the win";
        ask(session, "tap Collect");  // the level-up
        ask(session, "wait 6");
        ask(session, "tap ShowEndScreen");
        ask(session, "wait 0.5");
        ask(session, "tap OpenChapterSelect");
        ask(session, "wait 0.5");
        left = balance(session);  // the lesson paid its coins and the level-up bonus
        break;
    }
    EXPECT_EQ(ask(session, std::string("get ") + mode.flag)["value"], 1);
    EXPECT_EQ(balance(session), left);
    ask(session, std::string("tap ") + (c.way == Way::Experience ? mode.open : mode.driveNow));
    ask(session, "wait 0.5");
    EXPECT_EQ(ask(session, "state")["activeScene"], mode.list);
  }
  probe::Session again(freshInstall(dir));
  ASSERT_NO_FATAL_FAILURE(backToHome(again));
  ask(again, std::string("tap ") + mode.open);
  ask(again, "wait 0.5");
  ASSERT_EQ(ask(again, "state")["activeScene"], mode.list) << "no offer the second time";
  EXPECT_EQ(balance(again), left) << "charged once";
  ask(again, std::string("tap ") + mode.firstLevel);
  EXPECT_TRUE(levelLoads(again, mode.levelScene)) << ask(again, "state").dump();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnlockWays,
    ::testing::Values(UnlockCase{"FreeDriveByCoins", &kFreeDrive, Way::Coins},
                      UnlockCase{"FreeDriveByVideo", &kFreeDrive, Way::Video},
                      UnlockCase{"FreeDriveByExperience", &kFreeDrive, Way::Experience},
                      UnlockCase{"ChallengesByCoins", &kChallenges, Way::Coins},
                      UnlockCase{"ChallengesByExperience", &kChallenges, Way::Experience},
                      UnlockCase{"NightByVideo", &kNight, Way::Video}),
    [](const auto& info) { return std::string(info.param.name); });

// A lesson won with more coins than night driving costs offers the mode on the win screen; when
// the same win raises the XP level, the level-up comes first and the offer after it.
TEST(WinScreenOffer, FollowsTheLevelUpAndBuysNightDrivingForGood) {
  constexpr int kNightPrice = 40000;
  testsupport::TempDir dir;
  seedStars(dir, kStarsPerXpLevel - kLessonOneStars);
  int left = 0;
  {
    probe::Session session(freshInstall(dir));
    ASSERT_NO_FATAL_FAILURE(firstVisitToHome(session));
    buyCoins(session, "OpenStore", 2);
    ask(session, "tap OpenChapter");
    ask(session, "wait 0.5");
    ask(session, "tap StartLevel:Level_1_1");
    ASSERT_NO_FATAL_FAILURE(untilTheControlsShow(session));
    ASSERT_EQ(ask(session, "drive lawful 300")["result"], "won");
    ask(session, "wait 0.5");
    Json levelUp = ask(session, "state");
    ASSERT_TRUE(contains(levelUp["texts"], "Level up!")) << levelUp.dump();
    EXPECT_FALSE(contains(levelUp["texts"], "Unlock night driving?")) << "one card at a time";
    ask(session, "tap Collect");
    ask(session, "wait 6");  // the bonus counts in, then the panel closes
    Json offer = ask(session, "state");
    EXPECT_FALSE(contains(offer["texts"], "Level up!")) << offer.dump();
    ASSERT_TRUE(contains(offer["actions"], "ChapterUnlockPopupDriveNow")) << offer.dump();
    const int before = balance(session);
    ask(session, "tap ChapterUnlockPopupDriveNow");
    ask(session, "wait 0.5");
    EXPECT_EQ(ask(session, "state")["activeScene"], "LevelSelect_night");
    left = balance(session);
    EXPECT_EQ(left, before - kNightPrice);
  }
  probe::Session again(freshInstall(dir));
  ASSERT_NO_FATAL_FAILURE(backToHome(again));
  ask(again, "tap OpenNightMode");
  ask(again, "wait 0.5");
  EXPECT_EQ(ask(again, "state")["activeScene"], "LevelSelect_night") << "no offer the second time";
  EXPECT_EQ(balance(again), left) << "charged once";
}

struct Season {
  const char* name;
  const char *open, *other;  // the chooser's cards
  const char *store, *unlock, *tryNow, *otherLater;
  const char *flag, *otherFlag;
  const char* list;
  const char *firstLevel, *levelScene;
};

void PrintTo(const Season& s, std::ostream* out) {
  *out << s.name;
}

class SeasonUnlocks : public ::testing::TestWithParam<Season> {};

// The chooser's cards that still show the "Tap to unlock" pill.
long lockedCards(probe::Session& session) {
  const Json texts = ask(session, "state")["texts"];
  return std::count(texts.begin(), texts.end(), "Tap to unlock");
}

// Coins only: the locked card quotes the price and the balance; coins bought in its shop turn it
// into the offer; unlocking one season leaves the other locked.
TEST_P(SeasonUnlocks, CoinsFromTheChoosersShopOpenOneSeasonForGood) {
  const Season& s = GetParam();
  constexpr int kPrice = 90000;
  constexpr int kVideos = (kPrice - kFirstBalance) / kVideoCoins + 1;
  constexpr int kLeft = kFirstBalance + kVideos * kVideoCoins - kPrice;
  testsupport::TempDir dir;
  {
    probe::Session session(freshInstall(dir));
    ASSERT_NO_FATAL_FAILURE(firstVisitToHome(session));
    ask(session, "tap OpenSeasons");
    ask(session, "wait 0.5");
    EXPECT_EQ(lockedCards(session), 2) << "both cards show they are locked before a tap";
    ask(session, std::string("tap ") + s.open);
    Json locked = ask(session, "state");
    EXPECT_TRUE(contains(locked["texts"], std::string("Unlock ") + s.name + " mode with " +
                                              std::to_string(kPrice) + " coins"))
        << locked.dump();
    EXPECT_TRUE(contains(locked["texts"], "You have " + std::to_string(kFirstBalance) + " coins"));
    buyCoins(session, s.store, kVideos);
    ask(session, std::string("tap ") + s.unlock);
    EXPECT_EQ(balance(session), kLeft);
    EXPECT_EQ(ask(session, std::string("get ") + s.flag)["value"], 1);
    EXPECT_NE(ask(session, std::string("get ") + s.otherFlag)["value"], 1);
    ask(session, std::string("tap ") + s.tryNow);
    ask(session, "wait 0.5");
    EXPECT_EQ(ask(session, "state")["activeScene"], s.list);
  }
  probe::Session again(freshInstall(dir));
  ASSERT_NO_FATAL_FAILURE(backToHome(again));
  ask(again, "tap OpenSeasons");
  ask(again, "wait 0.5");
  EXPECT_EQ(lockedCards(again), 1) << "the bought season's card drops its lock";
  ask(again, std::string("tap ") + s.other);
  ask(again, std::string("tap ") + s.otherLater);  // still locked
  ask(again, std::string("tap ") + s.open);
  ask(again, "wait 0.5");
  ASSERT_EQ(ask(again, "state")["activeScene"], s.list) << "no offer the second time";
  EXPECT_EQ(balance(again), kLeft) << "charged once";
  ask(again, std::string("tap ") + s.firstLevel);
  EXPECT_TRUE(levelLoads(again, s.levelScene)) << ask(again, "state").dump();
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, SeasonUnlocks,
    ::testing::Values(Season{"Fog", "OpenFog", "OpenSnow", "FogOpenStore", "FogUnlocked",
                             "FogCongratsTryNow", "SnowLaterLocked", "IsFogUnlocked",
                             "IsSnowUnlocked", "LevelSelect_fog", "StartLevel:Fog_1_1", "Fog_1_1"},
                      Season{"Snow", "OpenSnow", "OpenFog", "SnowOpenStore", "SnowUnlocked",
                             "SnowCongratsTryNow", "FogLaterLocked", "IsSnowUnlocked",
                             "IsFogUnlocked", "LevelSelect_snow", "StartLevel:Snow_1_1",
                             "Snow_1_1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

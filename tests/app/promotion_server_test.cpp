// The whole game against a real promotion server on 127.0.0.1. A server's prices and reward
// table are what the player pays and earns, also after a restart without it; and whatever a bad
// server does, the game reaches the title as fast as without it, a lesson is won, no stored value
// is lost, nothing leaves http and https, and the game quits at once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/services/bad_servers.h"
#include "game/services/promo_server.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using game::testing_support::BadServer;
using game::testing_support::PromoServer;
using probesupport::ask;
using Clock = std::chrono::steady_clock;

constexpr const char* kLesson = "Level_1_2";
constexpr double kLessonSeconds = 300;  // game time; the lesson takes well under this
// Real time to close the game. Closing takes tens of milliseconds, up to a second on a busy
// machine; a request that held it up would hold it for its whole time limit, 10 s or more.
constexpr double kQuitSeconds = 3.0;
// Real time to the title may exceed the time without a server by this much (a busy machine).
constexpr double kTitleSlack = 1.5;
constexpr const char* kRefused = "http://127.0.0.1:1/";

// What a server that fails must leave as it was.
const char* const kKeptKeys[] = {"coinbalance",
                                 "UnlockChallenges_Coins",
                                 "UnlockNight_Coins",
                                 "UnlockFreeDrive_Coins",
                                 "RoadSignsCoinsPenalty",
                                 "PutSeatBeltCoinsReward",
                                 "InterstitialTimer",
                                 "ReviveCoins",
                                 "DailyRewards",
                                 "GetDoubleCoinsBonus",
                                 "city_driving_star_1",
                                 "city_driving_bonus",
                                 "dynamicVersionCityDriving"};

bool tapped(probe::Session& session, const std::string& action) {
  return Json::parse(session.run("tap " + action))["ok"].get<bool>();
}

int coins(probe::Session& session) {
  return ask(session, "get coinbalance")["value"].get<int>();
}

double secondsSince(Clock::time_point begin) {
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

std::unique_ptr<probe::Session> startGame(const std::filesystem::path& dir,
                                          const std::string& server) {
  app::Options options;
  options.dataDir = dir.string();
  options.language = "en";
  options.server = server;
  auto session = std::make_unique<probe::Session>(options);
  EXPECT_EQ(session->start(), "");
  ask(*session, "wait 2.5");
  return session;
}

// The bundled init reply with `change` applied to its "extras", every address in it pointed at
// `server`, where nothing answers them unless the test says so.
std::string initReply(const PromoServer& server, const std::function<void(Json&)>& change = {}) {
  std::ifstream file(std::filesystem::path(KB_ASSET_DIR) / "config" / "init_reply.json");
  Json reply = Json::parse(file);
  Json& extras = reply["result"]["extras"];
  for (const char* key : {"city_driving_dynamic_level_data_url", "mission_dynamic_level_data_url",
                          "night_dynamic_level_data_url"}) {
    extras[key] = server.url("/tables/missing.json");
  }
  if (change) {
    change(extras);
  }
  return reply.dump();
}

// Coins of the pop-ups since the last look, and whether one of them paid `amount`.
struct Popups {
  int sum = 0;
  bool paid(int amount) const { return amounts.count(amount) > 0; }
  std::multiset<int> amounts;
};
Popups popups(probe::Session& session) {
  Popups seen;
  const Json events = ask(session, "events");  // kept whole while its pop-ups are read
  for (const Json& popup : events["popups"]) {
    seen.sum += popup[0].get<int>();
    seen.amounts.insert(popup[0].get<int>());
  }
  return seen;
}

// From the title to the home screen, past the first-run pages.
void toHome(probe::Session& session) {
  ASSERT_TRUE(tapped(session, "TapToContinue"));
  tapped(session, "SelectCharacter:1");
  ask(session, "wait 1");
  tapped(session, "dialog:Deny");
  if (ask(session, "state")["activeScene"] != "ChapterSelect") {
    ASSERT_TRUE(tapped(session, "BackButton"));
  }
  ask(session, "wait 0.5");
  ASSERT_EQ(ask(session, "state")["activeScene"], "ChapterSelect");
}

Json driveLesson(probe::Session& session) {
  ask(session, std::string("level ") + kLesson);
  Json result = ask(session, "drive lawful " + std::to_string(kLessonSeconds));
  EXPECT_EQ(result["result"], "won") << result.dump();
  EXPECT_EQ(result["stars"], 3) << result.dump();
  return result;
}

constexpr int kStar1 = 101, kStar2 = 202, kStar3 = 303, kBonus = 7;  // coins, lesson 2
constexpr int kGiveAway = 3000, kChallengesPrice = 1234, kBeltReward = 17;

TEST(ServedEconomy, PricesAndTheRewardTableTakeEffectInPlayAndSurviveARestart) {
  PromoServer server;
  Json table = {{"Version", 100}};
  table["2"] = {
      {"Star_1", kStar1}, {"Star_2", kStar2}, {"Star_3", kStar3}, {"Level_Bonus", kBonus}};
  server.serve("/tables/city.json", table.dump());
  server.serve("/games/init", initReply(server, [&](Json& extras) {
                 extras["DefaultCoins_balance"] = std::to_string(kGiveAway);
                 extras["UnlockChallenges_coins"] = kChallengesPrice;  // a number, not a text
                 extras["SeatBeltReward_coins"] = std::to_string(kBeltReward);
                 extras["city_driving_dynamic_level_data_url"] = server.url("/tables/city.json");
               }));
  testsupport::TempDir dir;
  {
    auto session = startGame(dir.path(), server.url("/"));
    toHome(*session);
    EXPECT_EQ(coins(*session), kGiveAway) << "the server's give-away, not the bundled one";
    ASSERT_TRUE(tapped(*session, "OpenMission"));
    ASSERT_TRUE(tapped(*session, "ChallengeUnlockedNowUnlocked"));
    EXPECT_EQ(ask(*session, "get IsChallengesUnlocked")["value"], 1);
    const int before = kGiveAway - kChallengesPrice;
    EXPECT_EQ(coins(*session), before) << "the unlock costs the served price";
    popups(*session);
    driveLesson(*session);
    const Popups paid = popups(*session);
    EXPECT_TRUE(paid.paid(kBeltReward)) << "the belt pays the served reward";
    EXPECT_EQ(coins(*session), before + paid.sum + kStar1 + kStar2 + kStar3 + 3 * kBonus)
        << "three new stars pay the served table";
    EXPECT_EQ(server.hits("/tables/city.json"), 1);
  }
  // Again, with the server gone: what it served stays in force.
  auto again = startGame(dir.path(), kRefused);
  EXPECT_EQ(ask(*again, "get UnlockChallenges_Coins")["value"], kChallengesPrice);
  const int before = coins(*again);
  popups(*again);
  driveLesson(*again);
  const Popups paid = popups(*again);
  EXPECT_TRUE(paid.paid(kBeltReward));
  EXPECT_EQ(coins(*again), before + paid.sum + 3 * kBonus)
      << "stars earned before pay only the served bonus";
}

struct Played {
  double titleSeconds = 0;  // real time from start to the title
  Json titleScene;
  Json result;
  std::map<std::string, Json> kept;
  Json opened;
  double quitSeconds = 0;
};

// Starts the game on `dir`, plays the lesson and quits.
Played playLesson(const std::filesystem::path& dir, const std::string& server) {
  Played played;
  const auto begin = Clock::now();
  auto session = startGame(dir, server);
  played.titleSeconds = secondsSince(begin);
  played.titleScene = ask(*session, "state")["activeScene"];
  played.result = driveLesson(*session);
  for (const char* key : kKeptKeys) {
    played.kept[key] = ask(*session, std::string("get ") + key)["value"];
  }
  played.opened = ask(*session, "events")["opened"];
  const auto quitting = Clock::now();
  session.reset();
  played.quitSeconds = secondsSince(quitting);
  return played;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy(
      from, to,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

TEST(BadServers, TheGamePlaysOnLosesNothingAndQuitsAtOnce) {
  // A player who met a good server once; the same player with it again is the measure.
  PromoServer good;
  good.serve("/games/init", initReply(good));
  testsupport::TempDir seeded;
  startGame(seeded.path(), good.url("/")).reset();
  testsupport::TempDir reference;
  copyFolder(seeded.path(), reference.path());
  const Played measure = playLesson(reference.path(), good.url("/"));
  ASSERT_EQ(measure.result["result"], "won");

  for (const BadServer& bad : game::testing_support::BadServers()) {
    SCOPED_TRACE(bad.name);
    PromoServer server;
    bad.Install(server);
    testsupport::TempDir dir;
    copyFolder(seeded.path(), dir.path());
    const Played played = playLesson(dir.path(), bad.Base(server));
    EXPECT_EQ(played.titleScene, measure.titleScene);
    EXPECT_LT(played.titleSeconds, measure.titleSeconds + kTitleSlack);
    EXPECT_EQ(played.result["result"], "won");
    EXPECT_EQ(played.kept, measure.kept);
    EXPECT_TRUE(played.opened.empty()) << played.opened.dump();
    EXPECT_LT(played.quitSeconds, kQuitSeconds);
  }
}

}  // namespace

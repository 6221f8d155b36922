// The remote configuration: the import order and where it stops, and a changed price, penalty
// and reward table that take effect and survive a restart against a real server.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/game_fixture.h"
#include "game/rules/zone_steps.h"
#include "game/services/load_dynamic_data.h"
#include "game/services/zel_dynamic.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "platform/settings_sqlite.h"
#include "platform/temp_dir.h"
#include "promo_server.h"
#include "service_run.h"

namespace game {
namespace {

using Zel = ZelGameConstants;
using Json = nlohmann::json;
using testing_support::PromoServer;
using testing_support::RunOptions;
using testing_support::ServiceRun;

// The tests change single keys of this full reply, so whatever else the import needs is present.
// If the file cannot be read, the text is empty and the parse throws, which fails the test.
Json BundledReply() {
  std::ifstream file(std::string(KB_ASSET_DIR) + "/config/init_reply.json");
  std::stringstream text;
  text << file.rdbuf();
  return Json::parse(text.str());
}

using RemoteConfigTest = testing_support::GameTest;

TEST_F(RemoteConfigTest, TheImportStopsWhereTheRulesSay) {
  struct Case {
    const char* name;
    // Edits the extras of a private copy of the bundled reply.
    std::function<void(Json& extras)> change;
    ZelDynamic::Import result;
    // Runs after the import, while Prefs still points at the store of this case.
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"a missing mandatory key ends the import there",
       [](Json& e) {
         // One key before the gap and one after it: 150 is taken over, while the night price stays
         // at 40000 and not 1.
         e["threestar_coins"] = "150";
         e.erase("RewardVideo_coins");
         e["UnlockNight_coins"] = "1";
       },
       ZelDynamic::Import::kStoppedInExtras,
       [] {
         EXPECT_EQ(Zel::Star_3_CoinsReward.get(), 150);
         EXPECT_EQ(Zel::AdditionalGiveAwayCoins.get(), 2000);
         EXPECT_EQ(Zel::UnlockNight_Coins.get(), 40000);  // after the gap: as stored
         // The daily rewards are read after the extras, so an import that stops there stores none.
         EXPECT_TRUE(Prefs::arrays().getStringArray(Zel::KEY_DAILYREWARDS).empty());
       }},
      {"a lenient value that does not parse keeps its setting and goes on",
       [](Json& e) {
         // Of the two penalty and reward texts, "abc" leaves the penalty at 10, while " 33 " is
         // read as 33 in spite of its spaces.
         e["RoadSignsPenalty_coins"] = "abc";
         e["TrafficSignalReward_coins"] = " 33 ";
         e["interim_price_range"] = "abc";
       },
       ZelDynamic::Import::kComplete,
       [] {
         EXPECT_EQ(Zel::RoadSignsCoinsPenalty.get(), 10);
         EXPECT_EQ(Zel::TrafficSignalsCoinsReward.get(), 33);
         EXPECT_EQ(Zel::InterimScreenCarPriceRange.get(), 0);
         EXPECT_EQ(Zel::GetDailyReward(0), "coins:500");
       }},
      {"a strict value that does not parse ends the import",
       [](Json& e) {
         // "2.5" is not a whole number, so the setting stays at 3 and the percentage behind it is
         // never reached: 30, not 99.
         e["grace_plays"] = "2.5";
         e["percent_1_store"] = "99";
       },
       ZelDynamic::Import::kStoppedInExtras,
       [] {
         EXPECT_EQ(Zel::Grace_plays.get(), 3);
         EXPECT_EQ(Zel::percent1.get(), 30);
       }},
      {"numbers, the revive table and the double-coin table",
       [](Json& e) {
         // Values may come as numbers or as text, and the tables below mix both.
         e["UnlockNight_coins"] = 777;
         e["xp_upgrade_multiplier"] = "1.5";
         e["revive_coins_exp"] = {{"revive_1", 100},
                                  {"revive_2", "200"},
                                  {"revive_3", 300},
                                  {"revive_4", 400},
                                  {"revive_5", 500}};
         e["double_coins_bonus"] = {1, "2", 3, 4, 5};
       },
       ZelDynamic::Import::kComplete,
       [] {
         EXPECT_EQ(Zel::UnlockNight_Coins.get(), 777);
         EXPECT_FLOAT_EQ(Zel::XPUpgradeMultiplyer.get(), 1.5f);
         // The index counts from zero, so 2 reads revive_3, which is 300.
         EXPECT_EQ(Zel::GetReviveCoinsExp(2), 300);
         EXPECT_EQ(Zel::GetDoubleCoinsBonus.get(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
       }},
      {"wrong types are unreadable values, not crashes",
       [](Json& e) {
         e["threestar_coins"] = Json::array({1});
         e["grace_message"] = Json::object();
         e["revive_coins_exp"] = {{"revive_1", 70000}};
       },
       ZelDynamic::Import::kStoppedInExtras,
       [] {
         EXPECT_EQ(Zel::Star_3_CoinsReward.get(), 100);
         EXPECT_EQ(Zel::Grace_plays_message.get(),
                   "Please switch on your internet to continue playing");
         // A table that cannot be used is not stored in part: the saved array stays empty.
         EXPECT_TRUE(Prefs::arrays().getIntArray(Zel::KEY_REVIVECOINS).empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Statics and store are both renewed for each case. With either left over, a value imported by
    // an earlier case could pass for a default in the next.
    resetStatics();
    platform::MemorySettingsStore fresh;
    Prefs::use(fresh);
    Json reply = BundledReply();
    c.change(reply["result"]["extras"]);
    EXPECT_EQ(ZelDynamic::ImportReply(reply.dump()), c.result);
    c.check();
  }
  // Prefs still refers to the last `fresh`, which ended with the loop, so the fixture's store is
  // put back before anything reads it again.
  Prefs::use(store);
}

TEST_F(RemoteConfigTest, TheGiveAwayIsCreditedOnceAndOnlyToAnEmptyBalance) {
  const std::string reply = BundledReply().dump();
  ZelDynamic::ImportReply(reply);
  EXPECT_EQ(Prefs::store().getInt(Zel::KEY_COINBALANCE), 2000);
  // As if the player had spent everything. An empty balance alone must not bring the same 2000
  // coins again.
  Prefs::store().setInt(Zel::KEY_COINBALANCE, 0);
  ZelDynamic::ImportReply(reply);  // the same give-away at the next launch
  EXPECT_EQ(Prefs::store().getInt(Zel::KEY_COINBALANCE), 0);

  Json bigger = BundledReply();
  bigger["result"]["extras"]["DefaultCoins_balance"] = "3000";
  // A higher give-away meets a balance that is not empty: the setting moves to 3000, but the 5
  // coins stay as they are.
  Prefs::store().setInt(Zel::KEY_COINBALANCE, 5);
  ZelDynamic::ImportReply(bigger.dump());
  EXPECT_EQ(Prefs::store().getInt(Zel::KEY_COINBALANCE), 5);
  EXPECT_EQ(Zel::AdditionalGiveAwayCoins.get(), 3000);
}

TEST_F(RemoteConfigTest, WithoutExtrasThePrizesStillCome) {
  Json reply = BundledReply();
  reply["result"].erase("extras");
  // Day 8 is read back at index 7, since GetDailyReward counts from zero.
  reply["result"]["prizes"]["dailyrewards"]["day8"] = "car:Beetle";
  // Missing extras do not end the import the way a gap inside them does: the prizes are still
  // read, and the result names only the absent double-coin table.
  EXPECT_EQ(ZelDynamic::ImportReply(reply.dump()), ZelDynamic::Import::kNoDoubleCoins);
  EXPECT_EQ(Zel::GetDailyReward(7), "car:Beetle");
  // Here "result" is present but is a list, which counts as no result at all.
  EXPECT_EQ(ZelDynamic::ImportReply(R"({"result": []})"), ZelDynamic::Import::kNoResult);
}

// A reply that raises a mode price and a rule penalty, and a lessons table of a newer version.
struct ChangedServer {
  ChangedServer() {
    Json reply = BundledReply();
    Json& extras = reply["result"]["extras"];
    extras["UnlockNight_coins"] = "12345";
    extras["RoadSignsPenalty_coins"] = "77";
    extras["city_driving_dynamic_level_data_url"] = server.url("/tables/lessons.json");
    // No route is set for this path, so the server answers 404 and the mission and night tables
    // fail to download while the lessons succeed.
    extras["mission_dynamic_level_data_url"] = server.url("/tables/missing.json");
    extras["night_dynamic_level_data_url"] = server.url("/tables/missing.json");
    server.serve("/games/init", reply.dump());
    Json lessons = {{"Version", 9}};
    // Only lesson 1 is listed. Its Star_1 value of 999 is what the tests look for at index 0 of
    // the stored array.
    lessons["1"] = {{"Star_1", 999}, {"Star_2", 1}, {"Star_3", 2}, {"Level_Bonus", 3}};
    server.serve("/tables/lessons.json", lessons.dump());
  }
  PromoServer server;
};

// The two components work in turn: the imported reply names the table addresses, and the loader
// fetches them. The asset folder is set before the loader wakes.
void StartServices(ServiceRun& run) {
  run.add<ZelDynamic>("ZelDynamic");
  run.add<LoadDynamicData>("LoadDynamicData",
                           [](LoadDynamicData& d) { d.assetDir = KB_ASSET_DIR; });
}

TEST(RemoteConfigOverHttp, ChangedValuesTakeEffectAndSurviveARestart) {
  kbtest::TempDir dir;
  ChangedServer changed;
  {
    // Store and run live in an inner block, run last, so the run ends before its store closes, and
    // both are gone before the same folder is opened again.
    auto store = platform::SqliteSettingsStore::open(dir.path());
    ASSERT_TRUE(store) << store.error;
    ServiceRun run(*store, dir.path(), RunOptions{.server = changed.server.url("/")});
    StartServices(run);
    // The tables load some frames after the reply, so the test waits for the flag, for at most 5
    // real seconds, and then lets open requests finish.
    ASSERT_TRUE(run.pump([] { return Zel::run.isLevelDynamicDataLoaded; }));
    run.settle();
    EXPECT_EQ(Zel::UnlockNight_Coins.get(), 12345);
    EXPECT_EQ(Zel::RoadSignsCoinsPenalty.get(), 77);
    EXPECT_EQ(Prefs::arrays().getIntArray("city_driving_star_1").at(0), 999);
  }
  // The next launch: the server is gone, the values read from the file stay in force.
  auto store = platform::SqliteSettingsStore::open(dir.path());
  ASSERT_TRUE(store) << store.error;
  // Another address than the first run's, so the init reply of `changed` cannot arrive again and
  // the price and penalty must come from the saved settings.
  ServiceRun run(*store, dir.path(), RunOptions{.server = "http://127.0.0.1:1/"});
  StartServices(run);
  run.settle();
  EXPECT_EQ(Zel::UnlockNight_Coins.get(), 12345);
  EXPECT_EQ(Zel::RoadSignsCoinsPenalty.get(), 77);
  EXPECT_EQ(Prefs::arrays().getIntArray("city_driving_star_1").at(0), 999);
  // The downloaded table had one lesson, yet the stored array has the full 100 entries.
  EXPECT_EQ(Prefs::arrays().getIntArray("city_driving_star_1").size(), 100u);
  // In play: the next road sign ignored costs the server's penalty.
  Prefs::store().setInt(Zel::KEY_COINBALANCE, 500);
  zone::Charge(zone::RoadSignPenalty());
  EXPECT_EQ(Prefs::store().getInt(Zel::KEY_COINBALANCE), 500 - 77);
}

TEST(RemoteConfigOffline, TheBundledReplyAnswersAndNothingElseIsAsked) {
  kbtest::TempDir dir;
  platform::MemorySettingsStore store;
  // With no server named, the run answers from the bundled reply, whose 2000 coins go to the empty
  // balance of a new store.
  ServiceRun run(store, dir.path());
  StartServices(run);
  ASSERT_TRUE(run.settle());
  EXPECT_EQ(Prefs::store().getInt(Zel::KEY_COINBALANCE), 2000);
  EXPECT_EQ(Zel::AdditionalGiveAwayCoins.get(), 2000);
  EXPECT_EQ(Zel::GetDoubleCoinsBonus.get(), (std::vector<std::int32_t>{10, 20, 25, 30, 50}));
  // The tables could not be downloaded; the built-in ones stand for every mode.
  EXPECT_EQ(Prefs::arrays().getIntArray("night_star_1").size(), 25u);
}

}  // namespace
}  // namespace game

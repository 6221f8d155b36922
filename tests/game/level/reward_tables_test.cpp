// The level reward tables: the shipped copies, downloads with the version rule, and failures
// that fall back to the shipped copy.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>

#include "durable_store.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/host/platform_services.h"
#include "game/services/load_dynamic_data.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "platform/http_client.h"
#include "reward_tables.h"

namespace game::testing_support {
namespace {

using Zel = ZelGameConstants;

// Answers each address with a fixed reply at the next poll; unknown addresses fail.
class CannedTransport : public platform::HttpTransport {
 public:
  explicit CannedTransport(std::map<std::string, std::string> replies)
      : replies_(std::move(replies)) {}
  void start(platform::HttpRequest request) override { queued_.push_back(std::move(request)); }
  void cancel(platform::RequestId) override {}
  void poll(std::vector<Completion>& finished) override {
    for (const auto& request : queued_) {
      platform::HttpResponse response;
      const auto found = replies_.find(request.url);
      response.ok = found != replies_.end();
      response.status = response.ok ? 200 : 404;
      response.body = response.ok ? found->second : "";
      response.error = response.ok ? "" : "not found";
      finished.emplace_back(request.id, response);
    }
    queued_.clear();
  }
  bool busy() const override { return !queued_.empty(); }

 private:
  std::map<std::string, std::string> replies_;
  std::vector<platform::HttpRequest> queued_;
};

std::string table(float version, int levels, int star1) {
  nlohmann::json t;
  t["Version"] = version;
  for (int level = 1; level <= levels; ++level) {
    t[std::to_string(level)] = {
        {"Star_1", star1}, {"Star_2", 2 * level}, {"Star_3", 3 * level}, {"Level_Bonus", level}};
  }
  return t.dump();
}

class RewardTables : public GameTest {
 protected:
  RewardTables() {
    platformServices() = {};
    platformServices().device.online = false;
  }
  ~RewardTables() override { platformServices() = {}; }

  // One launch of the service: the shipped import, then a download pass when online.
  void launch(std::map<std::string, std::string> replies = {}, bool online = false) {
    platform::HttpClient http(std::make_unique<CannedTransport>(std::move(replies)));
    platformServices().http = &http;
    platformServices().device.online = online;
    Zel::run.isLevelDynamicDataLoaded = false;
    engine::SimulatedClock clock{0};
    engine::Random random{1};
    engine::SceneRegistry scenes;
    scenes.add("Main", [](engine::Scene& scene) {
      scene.create("LoadDynamicData").add<LoadDynamicData>().assetDir = KB_ASSET_DIR;
    });
    engine::World world(clock, random, scenes);
    world.loadScene("Main");
    world.settle();
    for (int frame = 0; frame < 10; ++frame) {
      http.poll();
      clock.advance(0.02);
      world.frame(0.02);
    }
    platformServices().http = nullptr;
  }
  std::vector<std::int32_t> array(std::string_view key) { return Prefs::arrays().getIntArray(key); }
  static constexpr const char* kLessonsUrl = "https://t.example/lessons";
  static constexpr const char* kNightUrl = "https://t.example/night";
  std::string initReply() {
    nlohmann::json extras = {{"city_driving_dynamic_level_data_url", kLessonsUrl},
                             {"night_dynamic_level_data_url", kNightUrl}};
    return nlohmann::json{{"result", {{"extras", extras}}}}.dump();
  }
};

TEST_F(RewardTables, OfflineFirstLaunchImportsTheShippedTablesForEveryMode) {
  launch();
  const std::pair<const char*, std::size_t> lengths[] = {
      {"city_driving_star_1", 100}, {"city_driving_bonus", 100}, {"mission_star_2", 25},
      {"night_star_3", 25},         {"fog_star_1", 100},         {"snow_bonus", 100}};
  for (const auto& [key, size] : lengths) {
    EXPECT_EQ(array(key).size(), size) << key;
  }
  EXPECT_EQ(Zel::dynamicVersionCityDriving.get(), 1.0f);
  EXPECT_EQ(Zel::dynamicVersionNight.get(), 1.0f);
  // Fog and snow pay what the lesson of the same number pays.
  EXPECT_EQ(array("fog_star_2"), array("city_driving_star_2"));
  EXPECT_EQ(array("snow_bonus"), array("city_driving_bonus"));
  const LevelPay seventh = shippedLessonPay(7);
  EXPECT_EQ(array("city_driving_star_2")[6], seventh.stars[1]);
  EXPECT_FALSE(Zel::run.isLevelDynamicDataLoaded);
}

TEST_F(RewardTables, AGoodPlayerAffordsNightDrivingAroundLessonForty) {
  // First wins with three stars, plus the offline newcomer's start balance.
  int coins = Zel::DefaultCoinBalance;
  int lesson = 0;
  while (coins < Zel::UnlockNight_Coins.get()) {
    const LevelPay pay = shippedLessonPay(++lesson);
    coins += pay.stars[0] + pay.stars[1] + pay.stars[2] + 3 * pay.bonus;
  }
  EXPECT_GE(lesson, 36);
  EXPECT_LE(lesson, 44);
  // Later lessons pay more than earlier ones.
  EXPECT_GT(shippedLessonPay(90).stars[2], shippedLessonPay(10).stars[2]);
}

TEST_F(RewardTables, NewerDownloadsWinAndStayUntilAnEvenNewerOneArrives) {
  launch({{Zel::run.dynamicDataLink, initReply()},
          {kLessonsUrl, table(2, 100, 777)},
          {kNightUrl, "[1, 2, 3]"}},  // not an object: the night table falls back
         true);
  EXPECT_TRUE(Zel::run.isLevelDynamicDataLoaded);
  EXPECT_EQ(Zel::CityDrivingDynamicLevelDataURL.get(), kLessonsUrl);
  EXPECT_EQ(array("city_driving_star_1")[0], 777);
  EXPECT_EQ(array("fog_star_1")[0], 777);
  EXPECT_EQ(Zel::dynamicVersionCityDriving.get(), 2.0f);
  EXPECT_EQ(Zel::dynamicVersionNight.get(), 1.0f);
  EXPECT_EQ(array("night_star_1").size(), 25u);
  // The challenges address was not in the reply: the stored one stays, its download fails and
  // the shipped copy is in force.
  EXPECT_EQ(array("mission_star_1").size(), 25u);

  // Next launch offline: the shipped lessons (version 1) are older and skipped.
  launch();
  EXPECT_EQ(array("city_driving_star_1")[0], 777);
  // The same version downloaded again is imported again.
  launch({{Zel::run.dynamicDataLink, initReply()}, {kLessonsUrl, table(2, 100, 555)}}, true);
  EXPECT_EQ(array("city_driving_star_1")[0], 555);
}

// Numbers no coin count can be are held at the bounds of an int, not converted blindly.
TEST_F(RewardTables, ADownloadedTableWithHugeNumbersIsHeldAtTheIntBounds) {
  nlohmann::json huge = nlohmann::json::parse(table(2, 100, 1));
  huge["1"]["Star_1"] = 1e300;
  huge["1"]["Star_2"] = -1e300;
  huge["1"]["Star_3"] = 12.75;
  launch({{Zel::run.dynamicDataLink, initReply()}, {kLessonsUrl, huge.dump()}}, true);
  EXPECT_EQ(array("city_driving_star_1")[0], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(array("city_driving_star_2")[0], std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(array("city_driving_star_3")[0], 12);
  EXPECT_EQ(array("city_driving_star_1")[1], 1) << "the other levels as sent";
}

TEST_F(RewardTables, AFailedOrBrokenInitReplyKeepsTheShippedTables) {
  const std::string broken[] = {"", "not json", "\"text\""};
  for (const std::string& reply : broken) {
    SCOPED_TRACE(reply);
    launch({{Zel::run.dynamicDataLink, reply}, {kLessonsUrl, table(5, 100, 1)}}, true);
    EXPECT_FALSE(Zel::run.isLevelDynamicDataLoaded);
    EXPECT_EQ(Zel::dynamicVersionCityDriving.get(), 1.0f);
  }
}

// The version rule guards the import; rebuilding one table's arrays takes its current text.
TEST_F(RewardTables, RebuildingOneTableTakesItsCurrentTextWhateverItsVersion) {
  LoadDynamicData data;
  Zel::dynamicVersionMission.set(9);
  Prefs::arrays().setIntArray("mission_star_1", std::vector<std::int32_t>(25, 500));
  data.texts[LoadDynamicData::kMissionTable] = table(1, 25, 7);
  data.populateValues();
  EXPECT_EQ(Prefs::arrays().getIntArray("mission_star_1").front(), 500) << "an older table won";
  data.loadTargetsMission();
  EXPECT_EQ(Prefs::arrays().getIntArray("mission_star_1"), std::vector<std::int32_t>(25, 7));
  EXPECT_EQ(Prefs::arrays().getIntArray("mission_star_2")[6], 14);
  EXPECT_EQ(Zel::dynamicVersionMission.get(), 9.0f);
  EXPECT_TRUE(Prefs::arrays().getIntArray("night_star_1").empty()) << "another table changed";
}

TEST_F(RewardTables, ATableAndItsVersionBecomeDurableTogether) {
  DurableStore disk;
  Prefs::use(disk);
  const auto parsed = LoadDynamicData::ParseTable(table(3, 25, 40));
  ASSERT_TRUE(parsed);
  const RewardTable& missions = LoadDynamicData::Tables()[LoadDynamicData::kMissionTable];
  ASSERT_TRUE(LoadDynamicData::ImportTable(missions, *parsed));
  EXPECT_TRUE(disk.onDisk("mission_star_1"));
  EXPECT_TRUE(disk.onDisk("mission_bonus"));
  EXPECT_TRUE(disk.onDisk("dynamicVersionMission"));
  // Levels or values missing from a table are stored as 0, at full length.
  const auto sparse = LoadDynamicData::ParseTable(R"({"Version": 3, "2": {"Star_1": 9}})");
  ASSERT_TRUE(LoadDynamicData::ImportTable(missions, *sparse));
  const auto stars = Prefs::arrays().getIntArray("mission_star_1");
  ASSERT_EQ(stars.size(), 25u);
  EXPECT_EQ(stars[0], 0);
  EXPECT_EQ(stars[1], 9);
  // A table without a version reads 0: older than what is stored, so skipped.
  EXPECT_FALSE(LoadDynamicData::ImportTable(missions, *LoadDynamicData::ParseTable("{}")));
  Prefs::use(store);
}

}  // namespace
}  // namespace game::testing_support

// Servers that are slow, broken or hostile: whatever the promotion server does, frames stay short,
// no stored value or cached picture is lost, nothing outside http and https is fetched or opened,
// and the game quits at once.
#include <nlohmann/json.hpp>

#include "bad_servers.h"
#include "game/services/cross_promotion.h"
#include "game/services/load_dynamic_data.h"
#include "game/services/summer_specia_manager.h"
#include "game/services/zel_dynamic.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "platform/memory_settings_store.h"
#include "platform/temp_dir.h"
#include "promo_server.h"
#include "service_run.h"
#include "test_pictures.h"

namespace game {
namespace {

using Zel = ZelGameConstants;
using testing_support::BadServer;
using testing_support::PromoServer;
using testing_support::RunOptions;
using testing_support::ServiceRun;

constexpr double kRealSeconds = 1.2;  // how long each bad server is played against
// A frame or a quit that waited on the network lasts at least the request timeout; the bounds sit
// well below it but far above a frame's time, so a loaded machine's scheduling does not trip them.
constexpr long kRequestTimeoutMs = 800;
constexpr double kLongestFrame = 0.6;  // seconds
constexpr double kQuitSeconds = 0.7;

struct Seeds {
  static void Plant(platform::PrivateFiles& files) {
    Zel::UnlockNight_Coins.set(4242);
    Zel::RoadSignsCoinsPenalty.set(31);
    Prefs::store().setInt(Zel::KEY_COINBALANCE, 1234);
    Zel::dynamicVersionCityDriving.set(50);
    Prefs::arrays().setIntArray("city_driving_star_1", std::vector<std::int32_t>(100, 7));
    Prefs::arrays().setStringArray(Zel::KEY_DAILYREWARDS, std::vector<std::string>(30, "coins:1"));
    Prefs::arrays().setIntArray(Zel::KEY_REVIVECOINS, std::vector<std::int32_t>{1, 2, 3, 4, 5});
    Zel::GetDoubleCoinsBonus.set(std::vector<std::int32_t>{5, 4, 3, 2, 1});
    Prefs::store().setString(DynamicAlsoPlay::ImageUrlKey(1), "http://old.example/1.png");
    Prefs::store().setString("vimo_image_url0", "http://old.example/v.png");
    Prefs::store().setString(SummerSpeciaManager::KEY_IMAGE_URL, "http://old.example/s.png");
    Prefs::save();
    for (const std::string& name : FileNames()) {
      files.writeAtomically(name, testing_support::WidePng());
    }
  }

  static void ExpectKept(platform::PrivateFiles& files) {
    EXPECT_EQ(Zel::UnlockNight_Coins.get(), 4242);
    EXPECT_EQ(Zel::RoadSignsCoinsPenalty.get(), 31);
    EXPECT_EQ(Prefs::store().getInt(Zel::KEY_COINBALANCE), 1234);
    EXPECT_EQ(Prefs::arrays().getIntArray("city_driving_star_1"),
              std::vector<std::int32_t>(100, 7));
    EXPECT_EQ(Zel::GetDailyReward(3), "coins:1");
    EXPECT_EQ(Zel::GetReviveCoinsExp(4), 5);
    EXPECT_EQ(Zel::GetDoubleCoinsBonus.get(), (std::vector<std::int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Prefs::store().getString(DynamicAlsoPlay::ImageUrlKey(1)),
              "http://old.example/1.png");
    EXPECT_EQ(Prefs::store().getString("vimo_image_url0"), "http://old.example/v.png");
    EXPECT_EQ(Prefs::store().getString(SummerSpeciaManager::KEY_IMAGE_URL),
              "http://old.example/s.png");
    for (const std::string& name : FileNames()) {
      EXPECT_EQ(files.read(name), testing_support::WidePng()) << name;
    }
  }

  static std::vector<std::string> FileNames() {
    return {DynamicAlsoPlay::FileName(1), ZelVimocaching::FileName(0),
            std::string(SummerSpeciaManager::kImageFile)};
  }
};

void StartEveryService(ServiceRun& run, const std::string& clockUrl) {
  run.add<ZelDynamic>("ZelDynamic");
  run.add<LoadDynamicData>("LoadDynamicData",
                           [](LoadDynamicData& d) { d.assetDir = KB_ASSET_DIR; });
  run.add<DynamicAlsoPlay>("DynamicAlsoPlay");
  run.add<DynamicAlsoPlayOld>("DynamicAlsoPlayOld");
  run.add<ZelVimocaching>("ZelVimocaching");
  run.add<SummerSpeciaManager>("SummerSale", [&](SummerSpeciaManager& sale) {
    sale.useWorldClockApi = true;
    sale.worldClockUrl = clockUrl;
  });
}

TEST(BadServers, NothingIsLostNothingBlocksAndTheGameQuitsAtOnce) {
  for (const BadServer& c : testing_support::BadServers()) {
    SCOPED_TRACE(c.name);
    kbtest::TempDir dir;
    platform::MemorySettingsStore store;
    auto server = std::make_unique<PromoServer>();
    c.Install(*server);
    const std::string base = c.Base(*server);
    double quitSeconds = 0;
    {
      ServiceRun run(store, dir.path(), RunOptions{.server = base, .timeoutMs = kRequestTimeoutMs});
      Seeds::Plant(run.files());
      StartEveryService(run, base + "time/now");
      run.pump([] { return false; }, kRealSeconds);
      EXPECT_LT(run.longestFrame(), kLongestFrame);
      Seeds::ExpectKept(run.files());
      EXPECT_TRUE(run.opener.opened().empty());
      quitSeconds = run.quit();
    }
    EXPECT_LT(quitSeconds, kQuitSeconds);
  }
}

}  // namespace
}  // namespace game

// Cross-promotion pictures and the sale banner against a real server: fetched once, fetched
// again only when their address changes, never kept when they are no whole picture, and a
// damaged cached file is skipped.
#include <nlohmann/json.hpp>

#include "engine/ui/image_cache.h"
#include "engine/ui/ui_image.h"
#include "game/services/cross_promotion.h"
#include "game/services/promo_picture.h"
#include "game/services/summer_specia_manager.h"
#include "game/state/prefs.h"
#include "platform/memory_settings_store.h"
#include "platform/temp_dir.h"
#include "promo_server.h"
#include "service_run.h"
#include "test_pictures.h"

namespace game {
namespace {

using Json = nlohmann::json;
using testing_support::PromoServer;
using testing_support::RunOptions;
using testing_support::ServiceRun;

class PromoPicturesTest : public ::testing::Test {
 protected:
  PromoPicturesTest() {
    server.serve("/p/wide.png", testing_support::WidePng(), "image/png");
    server.serve("/p/tall.png", testing_support::TallPng(), "image/png");
    server.serve("/p/huge.png", testing_support::HugePng(), "image/png");
    server.serve("/p/page.png", "<html>not found</html>", "image/png");
    server.serve("/p/cut.png", testing_support::WidePng().substr(0, 40), "image/png");
    server.serve("/click/1", "counted", "text/plain");
    server.serve("/time/now", R"({"currentDateTime": "2023-11-14T22:13+00:00"})");
  }

  // An init reply naming these pictures for "more_games" one..three, the in-game list and the
  // banner.
  void Announce(const std::vector<std::string>& more, const std::vector<std::string>& inGame,
                const std::string& banner) {
    const std::vector<std::string> names{"one", "two", "three"};
    Json reply;
    for (std::size_t i = 0; i < more.size(); ++i) {
      reply["result"]["more_games"][names[i]] = {{"image_url", server.url(more[i])},
                                                 {"click_url", server.url("/store")}};
    }
    for (std::size_t i = 0; i < inGame.size(); ++i) {
      reply["result"]["ingame_multi_promo"][std::to_string(i + 1)] = {
          {"image_url", server.url(inGame[i])}, {"click_url", server.url("/click/1")}};
    }
    reply["result"]["extras"]["summer_sale_start_time"] = "2023:11:15:22:13:00";
    reply["result"]["extras"]["summer_sale_image_url"] = server.url(banner);
    server.serve("/games/init", reply.dump());
  }

  // One launch with the three picture services; waits until every request is answered.
  void Launch() {
    ServiceRun run(store, dir.path(), RunOptions{.server = server.url("/")});
    run.add<DynamicAlsoPlay>("DynamicAlsoPlay");
    run.add<ZelVimocaching>("ZelVimocaching");
    auto& sale = run.add<SummerSpeciaManager>(
        "SummerSale", [](SummerSpeciaManager& s) { s.useWorldClockApi = true; });
    ASSERT_TRUE(run.pump([&] { return sale.clock.isInitialized; }, 10.0));
    ASSERT_TRUE(run.settle());
    bannerShown = sale.bannerReady();
    panelShown = sale.shown();
  }

  int Fetches(const std::string& path) const { return server.hits(path); }

  kbtest::TempDir dir;
  platform::MemorySettingsStore store;
  PromoServer server;
  bool bannerShown = false;
  bool panelShown = false;
};

TEST_F(PromoPicturesTest, FetchedOnceAndAgainOnlyWhenTheAddressChanges) {
  Announce({"/p/wide.png", "/p/tall.png"}, {"/p/wide.png", "/p/tall.png"}, "/p/wide.png");
  Launch();
  EXPECT_EQ(Fetches("/p/wide.png"), 3);  // more_games one, in-game 1, the banner
  EXPECT_EQ(Fetches("/p/tall.png"), 2);
  EXPECT_TRUE(bannerShown);
  EXPECT_TRUE(panelShown);  // the sale lies a day ahead of the world clock
  // The cached files are pictures the game's picture loader reads.
  engine::ImageCache pictures("");
  const auto banner = pictures.load((dir.path() / "files" / "summer_sale_image").string());
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->width, 2);

  Launch();  // a restart with the same reply downloads nothing
  EXPECT_EQ(Fetches("/p/wide.png"), 3);
  EXPECT_EQ(Fetches("/p/tall.png"), 2);
  EXPECT_TRUE(bannerShown);  // from the cache

  Announce({"/p/tall.png", "/p/tall.png"}, {"/p/wide.png", "/p/tall.png"}, "/p/wide.png");
  Launch();  // only entry one changed
  EXPECT_EQ(Fetches("/p/wide.png"), 3);
  EXPECT_EQ(Fetches("/p/tall.png"), 3);
}

// The home screen is built anew on each visit; a sale whose banner address changed in the
// meantime shows its new picture in the same run, not the one drawn before from the same file.
TEST_F(PromoPicturesTest, AChangedBannerShowsInTheSameRun) {
  ServiceRun run(store, dir.path(), RunOptions{.server = server.url("/")});
  auto visitHome = [&] {
    auto& picture = run.add<engine::UiImage>("SaleBanner");
    auto& sale = run.add<SummerSpeciaManager>("SummerSale", [&](SummerSpeciaManager& s) {
      s.useWorldClockApi = true;
      s.summerSaleImgSp = &picture;
    });
    EXPECT_TRUE(run.pump([&] { return sale.clock.isInitialized && !run.http().busy(); }, 10.0));
    EXPECT_TRUE(sale.bannerReady());
    return picture.sprite ? glm::ivec2(picture.sprite->width, picture.sprite->height)
                          : glm::ivec2(0);
  };
  Announce({}, {}, "/p/wide.png");
  const glm::ivec2 wide = visitHome();
  Announce({}, {}, "/p/tall.png");
  const glm::ivec2 tall = visitHome();
  EXPECT_EQ(wide, glm::ivec2(2, 1));
  EXPECT_EQ(tall, glm::ivec2(1, 2));
  EXPECT_EQ(Fetches("/p/tall.png"), 1);
}

TEST_F(PromoPicturesTest, WhatIsNoWholePictureCountsAsAFailedDownload) {
  Announce({"/p/wide.png"}, {"/p/wide.png"}, "/p/wide.png");
  Launch();
  const std::string first = store.getString(DynamicAlsoPlay::ImageUrlKey(1));
  for (const char* bad : {"/p/page.png", "/p/cut.png", "/p/huge.png"}) {
    SCOPED_TRACE(bad);
    Announce({bad}, {bad}, bad);
    Launch();
    EXPECT_EQ(store.getString(DynamicAlsoPlay::ImageUrlKey(1)), first);
    EXPECT_EQ(store.getString("vimo_image_url0"), server.url("/p/wide.png"));
    EXPECT_FALSE(bannerShown);  // a new banner that failed shows nothing in this run
    platform::PrivateFiles files(dir.path() / "files");
    for (const std::string& name : {DynamicAlsoPlay::FileName(1), ZelVimocaching::FileName(0),
                                    std::string(SummerSpeciaManager::kImageFile)}) {
      EXPECT_EQ(files.read(name), testing_support::WidePng()) << name;
    }
  }
}

TEST_F(PromoPicturesTest, InGamePromotionsShowInTurnAndSkipADamagedFile) {
  Announce({}, {"/p/wide.png", "/p/tall.png", "/p/wide.png"}, "/p/wide.png");
  ServiceRun run(store, dir.path(), RunOptions{.server = server.url("/")});
  run.add<ZelVimocaching>("ZelVimocaching");
  ASSERT_TRUE(run.settle());
  EXPECT_EQ(store.getInt("vimoCount"), 3);
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(ZelVimocaching::NextPromo().value().index);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(ZelVimocaching::NextPromo()->clickUrl, server.url("/click/1"));

  run.files().writeAtomically(ZelVimocaching::FileName(2), "\x89PNG damaged");
  EXPECT_FALSE(ZelVimocaching::NextPromo().has_value());  // picture 2 is skipped
  EXPECT_EQ(ZelVimocaching::NextPromo()->index, 0);
  store.setInt("currentvimocount", 7);
  EXPECT_EQ(ZelVimocaching::NextPromo()->index, 0);
  EXPECT_EQ(store.getInt("currentvimocount"), 1);
}

TEST(PictureInspection, OnlyWholePicturesWithinTheLimitsPass) {
  const PictureLimits limits;
  const std::string wide = testing_support::WidePng();
  std::string flipped = wide;
  flipped[30] = static_cast<char>(flipped[30] ^ 1);
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) +
                           std::string("\xFF\xC0\x00\x0B\x08\x00\x02\x00\x03\x01\x01\x11\x00", 13) +
                           std::string("\xFF\xDA\x00\x02\x12\x34\xFF\xD9", 8);
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  };
  const std::vector<Case> cases = {
      {"a PNG", wide, true},
      {"a JPEG", jpeg, true},
      {"a JPEG without its end", jpeg.substr(0, jpeg.size() - 2), false},
      {"a PNG cut short", wide.substr(0, wide.size() - 12), false},
      {"a PNG with a flipped bit", flipped, false},
      {"absurd pixels", testing_support::HugePng(), false},
      {"text", "<html></html>", false},
      {"nothing", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InspectPicture(c.bytes, limits).has_value(), c.whole) << c.name;
  }
  PictureLimits small;
  small.maxBytes = wide.size() - 1;
  EXPECT_FALSE(InspectPicture(wide, small)) << "too many bytes";
  EXPECT_EQ(InspectPicture(jpeg, limits)->width, 3);
}

}  // namespace
}  // namespace game

// Push payloads, the ad service's bookkeeping, achievements and rate-us.
#include <nlohmann/json.hpp>

#include "game/game_fixture.h"
#include "game/services/game_services_helper.h"
#include "game/services/push_inbox.h"
#include "game/services/zel_ad_helper.h"
#include "game/services/zel_pns.h"
#include "game/state/game_constants.h"
#include "game/state/zel_game_constants.h"
#include "platform/memory_settings_store.h"
#include "platform/temp_dir.h"
#include "service_run.h"

namespace game {
namespace {

using Zel = ZelGameConstants;
using Json = nlohmann::json;
using testing_support::RunOptions;
using testing_support::ServiceRun;

class OfflineServicesTest : public ::testing::Test {
 protected:
  kbtest::TempDir dir;
  platform::MemorySettingsStore store;
};

TEST_F(OfflineServicesTest, OnlyTheFirstWebAddressOfARunIsOpened) {
  ServiceRun run(store, dir.path());
  PushInbox::reset();
  // Delivered before the push component exists, yet its address is the one opened below: the inbox
  // has to keep early payloads until a receiver is there.
  PushInbox::deliver({{"badge", 1}, {"message", "early"}, {"open_url", "https://a.example/1"}});
  auto& push = run.add<ZelPNSAndroid>("Push");
  const std::vector<Json> later = {
      {{"badge", "2"}, {"message", "Hi"}, {"open_url", "https://a.example/2"}},
      {{"badge", "x"}, {"message", "no badge"}, {"open_url", "https://a.example/3"}},
  };
  for (const Json& payload : later) {
    PushInbox::deliver(payload);
  }
  // Three payloads carried an address and the first used up the run's single opening. The message
  // still follows later payloads, except the one whose badge is not a number: it leaves "Hi" in
  // place.
  EXPECT_EQ(run.opener.opened(), std::vector<std::string>{"https://a.example/1"});
  EXPECT_EQ(push.message, "Hi");

  Zel::run.isPNSURLOpened = false;  // a new run
  // The empty, file:, javascript: and absent addresses must neither open nor use up the new run's
  // single opening, or the http address at the end would stay closed.
  for (const Json& payload : std::vector<Json>{
           {{"badge", 3}, {"message", "m"}, {"open_url", ""}},
           {{"badge", 3}, {"message", "m"}, {"open_url", "file:///etc/passwd"}},
           {{"badge", 3}, {"message", "m"}, {"open_url", "javascript:alert(1)"}},
           {{"badge", 3}, {"message", "m"}},
           {{"badge", 3}, {"message", "m"}, {"open_url", "http://b.example/"}},
       }) {
    push.onNotificationReceived(payload);
  }
  EXPECT_EQ(run.opener.opened(),
            (std::vector<std::string>{"https://a.example/1", "http://b.example/"}));
  // The inbox is static and outlives the run, so what it holds is cleared before another test
  // starts.
  PushInbox::reset();
}

TEST_F(OfflineServicesTest, TheInterstitialIsRequestedOnceAndOnlyOnline) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    // Building a run resets the statics, so the requested flag starts afresh in each pass, while
    // the store is shared by both.
    ServiceRun run(store, dir.path(), RunOptions{.online = online});
    auto& ads = run.add<ZelAdHelper>("Ads");
    ads.CheckForInterstitial();
    EXPECT_EQ(Zel::run.isInterstitialRequested, online);
    ads.CheckForInterstitial();
    EXPECT_EQ(Zel::run.isInterstitialRequested, online);
    EXPECT_FALSE(Zel::run.isInterstitialLoaded);
    // Compared instead of a fixed number: asking for a video must not pay by itself, only its
    // completion does.
    const int balance = store.getInt(Zel::KEY_COINBALANCE);
    ZelAdHelper::ShowRewardedVideo();
    EXPECT_EQ(store.getInt(Zel::KEY_COINBALANCE), balance);
  }
}

TEST_F(OfflineServicesTest, ACompletedMediatedVideoPaysItsPendingReward) {
  ServiceRun run(store, dir.path());
  auto& ads = run.add<ZelAdHelper>("Ads");
  store.setInt(Zel::KEY_COINBALANCE, 100);
  Zel::run.doubleCoins = true;
  // The pending amount for the double-coins reward: 100 + 40 gives the 140 expected below, and the
  // completion clears the flag so that it is paid once.
  Zel::run.totalCoinsRewarded = 40;
  ads.RewardedVideoCompleted();
  EXPECT_EQ(store.getInt(Zel::KEY_COINBALANCE), 140);
  EXPECT_FALSE(Zel::run.doubleCoins);
  // The second completion comes from the store, so it adds the configured video reward on top of
  // 140. Both completions count as watched ads.
  Zel::run.isRewardFromStore = true;
  ads.RewardedVideoCompleted();
  EXPECT_EQ(store.getInt(Zel::KEY_COINBALANCE), 140 + Zel::RewardVideo_Coins.get());
  EXPECT_EQ(Zel::noOfAdsWatchedToDoubleCoins.get(), 2);
}

TEST_F(OfflineServicesTest, TheLocationIsAskedOncePerInstallThenOnlyForARationale) {
  // Counts only the permission dialogs open at this moment, so after a "Deny" the answer is 0
  // unless a new one has appeared.
  const auto permissionDialogs = [](ServiceRun& run) {
    int count = 0;
    for (const auto& dialog : run.dialogs.openDialogs()) {
      count += dialog.kind == platform::DialogKind::Permission;
    }
    return count;
  };
  {
    ServiceRun run(store, dir.path());
    auto& ads = run.add<ZelAdHelper>("Ads");
    ads.CheckPermission();
    // About 45 frames of simulated time, so that a dialog which does not open at once has time to
    // appear.
    run.run(1.5);
    EXPECT_EQ(permissionDialogs(run), 1);
    run.dialogs.pressOnTop("Deny");
    ads.CheckPermission();
    run.run(1.5);
    EXPECT_EQ(permissionDialogs(run), 0);  // asked in this run already
  }
  // The same store makes this a restart of the same install, but the dialogs belong to the run and
  // know nothing of the first denial, so it is repeated by hand below.
  ServiceRun next(store, dir.path());
  // Denied before: the system now wants the rationale shown, and the game asks once this run.
  next.dialogs.requestPermission(std::string(ZelAdHelper::kCoarseLocation), [](bool) {});
  next.dialogs.pressOnTop("Deny");
  auto& ads = next.add<ZelAdHelper>("Ads");
  // The dialog is left open after the first check; a second request in the same run would raise
  // the count to 2.
  for (int check = 0; check < 2; ++check) {
    ads.CheckPermission();
    next.run(1.5);
  }
  EXPECT_EQ(permissionDialogs(next), 1);
  EXPECT_EQ(store.getInt(ZelAdHelper::KEY_LOCATIONPERMISSIONASKED), 1);
}

TEST_F(OfflineServicesTest, AchievementsAndRateUs) {
  ServiceRun run(store, dir.path(), RunOptions{.online = false});
  testing_support::LogCapture log;
  // Taken as a base so that the two unlocks below can be told apart: the first saves, the repeated
  // one must not.
  const int saves = store.saveCount();
  GameServicesHelper::UnlockAchievements(Zel::ACH_Collector);
  GameServicesHelper::UnlockAchievements(Zel::ACH_Collector);
  EXPECT_EQ(store.saveCount(), saves + 1);
  EXPECT_TRUE(log.contains("GPGS  - Unlock achievement"));
  EXPECT_TRUE(GameServicesHelper::IsUnlocked(Zel::ACH_Collector));

  std::vector<int> prompts;
  // Records the number of open dialogs after each call. Nothing closes them, so 0, 0, 0, 0, 1
  // means that the fifth call opened the only one.
  for (int call = 1; call <= 5; ++call) {
    rateuscount::ShowRateUsPopUps();
    prompts.push_back(static_cast<int>(run.dialogs.openDialogs().size()));
  }
  EXPECT_EQ(prompts, (std::vector<int>{0, 0, 0, 0, 1}));
  EXPECT_EQ(run.dialogs.openDialogs().back().message, "Please rate us!");
  EXPECT_EQ(store.getInt("OnceRatePopedUp"), 1);

  engine::Object& button = run.world().create("RateUs");
  // The button is handed over in the setup callback because the component may need it as soon as
  // it wakes.
  run.add<DynamicRateUs>("Switch", [&](DynamicRateUs& s) { s.rateUsButton = &button; });
  button.add<RateUsButton>();
  run.frame();
  EXPECT_FALSE(GameConstants::dynamic_rateus.get());  // offline once: off for good
  EXPECT_FALSE(button.activeSelf());
}

}  // namespace
}  // namespace game

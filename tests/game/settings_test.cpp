/*
 * Checks how typed settings read from and write to the key-value store behind them. The tests go
 * through a setting's get, set, write or add, then compare the result with the raw key in `store`
 * or with its count of saves. Values kept in memory in Z::run feed some reads when the store has
 * nothing to offer. The defaults and save counts expected here hold only if a test starts with an
 * empty store and a count of zero.
 */
#include <limits>

#include "game/state/game_constants.h"
#include "game/state/game_data.h"
#include "game/state/zel_game_constants.h"
#include "game_fixture.h"

namespace game {
namespace {

using Z = ZelGameConstants;
using SettingsTest = testing_support::GameTest;

TEST_F(SettingsTest, AFreshStoreReadsEveryDefault) {
  EXPECT_EQ(Z::UnlockNight_Coins.get(), 40000);
  EXPECT_EQ(Z::Grace_plays.get(), 3);
  EXPECT_FLOAT_EQ(Z::XPUpgradeMultiplyer.get(), 1.25f);
  EXPECT_EQ(Z::Grace_plays_message.get(), "Please switch on your internet to continue playing");
  EXPECT_EQ(Z::LastUnlockedLevel.get(), 2);
  EXPECT_EQ(Z::LostLevelCount.get(), -1);
  EXPECT_TRUE(Z::ABSOn.get());
  EXPECT_FLOAT_EQ(Z::sfx.get(), 6.0f);
  EXPECT_FLOAT_EQ(Z::music.get(), 6.0f);
  EXPECT_EQ(Z::CurrentCar.get(), "Ford_Mustang");
  EXPECT_EQ(Z::CurrentCarCategory.get(), "MUSCLE");
  EXPECT_EQ(Z::Last_Current_Index.get(), 30);
  EXPECT_EQ(Z::CurrentlyChosenCharacter.get(), "");
  EXPECT_EQ(Z::isCarUnlockPopUpShown.get(), std::vector<bool>(49, false));
  EXPECT_EQ(Z::DayDailyRewardCollected.get(), std::vector<bool>(30, false));
  EXPECT_EQ(Z::CarWithinRangePopupShownForCar.get(), std::vector<std::int32_t>(49, 0));
  EXPECT_EQ(GameConstants::instructor.get(), -1);
  EXPECT_TRUE(GameConstants::dynamic_rateus.get());
  EXPECT_EQ(GameConstants::feedbackstring.get(), "LIKE THE GAME?\nTELL US MORE!");
  // Reading a default stores nothing.
  EXPECT_FALSE(store.has("isCarUnlockPopUpShown"));
  EXPECT_FALSE(store.has("ABSOn"));
  EXPECT_EQ(store.saveCount(), 0);
}

TEST_F(SettingsTest, LatestAppVersionDefaultsToTheRunningVersion) {
  // The default is looked up at the time of the read: it follows run.ApplicationVersion from 0 to
  // 1. Once 2.5 is stored, the stored value wins.
  EXPECT_FLOAT_EQ(Z::LatestAppVersion.get(), 0.0f);
  Z::run.ApplicationVersion = 1.0f;
  EXPECT_FLOAT_EQ(Z::LatestAppVersion.get(), 1.0f);
  Z::LatestAppVersion.set(2.5f);
  EXPECT_FLOAT_EQ(Z::LatestAppVersion.get(), 2.5f);
}

TEST_F(SettingsTest, EveryWriteSavesAtOnceExceptTheFourNamedOnes) {
  Z::RoadSignsCoinsReward.set(35);
  Z::CurrentCar.set("Zotye_E200");
  Z::NightUnlocked.set(true);
  Z::dynamicVersionDynamicCars.set(1.5f);
  Z::CoinsEarned.set(10);
  Z::isCarUnlockPopUpShown.set(std::vector<bool>(49, true));
  GameConstants::camCounter.set(1);
  GameData::shouldAttemptLogin.set(true);
  // Eight setters ran, so eight saves. The 49-entry array counts as one save, not one per element.
  EXPECT_EQ(store.saveCount(), 8);

  // These four setters leave the count at 8, yet their values read back at once. A caller that
  // needs them on disk must save separately.
  Z::InterimScreenCarPriceRange.set(9000);
  Z::DynamicRetryCount.set(-1);
  Z::XPUpgradeMultiplyer.set(2.0f);
  Z::LostLevelCount.set(4);
  Z::RoadSignsCoinsReward.write(1);  // a batch write saved by its caller
  EXPECT_EQ(store.saveCount(), 8);
  EXPECT_EQ(Z::InterimScreenCarPriceRange.get(), 9000);
  EXPECT_EQ(Z::LostLevelCount.get(), 4);
  EXPECT_EQ(store.getInt("IsNightUnlocked"), 1);
}

TEST_F(SettingsTest, BooleansAreTrueOnlyForAStoredOne) {
  // Neither 2 nor -1 equals 1, so both read false. ABSOn defaults to true, which shows that an odd
  // stored value does not fall back to the default.
  store.setInt("IsNightUnlocked", 2);
  store.setInt("ABSOn", -1);
  EXPECT_FALSE(Z::NightUnlocked.get());
  EXPECT_FALSE(Z::ABSOn.get());
  Z::ABSOn.set(false);
  // The fallback of 9 tells a stored 0 from a missing key.
  EXPECT_EQ(store.getInt("ABSOn", 9), 0);
}

TEST_F(SettingsTest, CoinPartsNeverGoBelowZeroAndSumsStopAtTheLimit) {
  Z::CoinsBought.set(-50);
  EXPECT_EQ(store.getInt("CoinsBought", 9), 0);
  Z::CoinsEarned.set(std::numeric_limits<std::int32_t>::max() - 5);
  // Five below the maximum plus 100 would overflow 32 bits; the sum stops at the maximum instead.
  Z::CoinsEarned.add(100);
  EXPECT_EQ(Z::CoinsEarned.get(), std::numeric_limits<std::int32_t>::max());
  Z::TotalCreditsEarned.set(std::numeric_limits<std::int32_t>::max());
  Z::TotalCreditsEarned.add(1);
  EXPECT_EQ(Z::TotalCreditsEarned.get(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(SettingsTest, ArrayReadsAreFreshCopies) {
  auto shown = Z::isCarUnlockPopUpShown.get();
  shown[3] = true;
  EXPECT_FALSE(Z::isCarUnlockPopUpShown.get()[3]);
  Z::isCarUnlockPopUpShown.set(shown);
  EXPECT_TRUE(Z::isCarUnlockPopUpShown.get()[3]);
}

TEST_F(SettingsTest, TheDoubleCoinBonusStoresItsTableWhenReadEmpty) {
  const std::vector<std::int32_t> builtIn{10, 20, 25, 30, 50};
  EXPECT_EQ(Z::GetDoubleCoinsBonus.get(), builtIn);
  EXPECT_TRUE(store.has("GetDoubleCoinsBonus"));
  EXPECT_EQ(store.saveCount(), 1);

  store.setString("GetDoubleCoinsBonus", "AQ==");  // stored but empty
  Z::run.DoubleCoinsBonus = {7};                   // the server replaced the table in memory
  EXPECT_EQ(Z::GetDoubleCoinsBonus.get(), std::vector<std::int32_t>{7});
  // The first read stored {7}, so this one finds a filled table and saves nothing: the count goes
  // from 1 to 2, not 3.
  EXPECT_EQ(Z::GetDoubleCoinsBonus.get(), std::vector<std::int32_t>{7});
  EXPECT_EQ(store.saveCount(), 2);
}

}  // namespace
}  // namespace game

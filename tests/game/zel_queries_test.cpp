/*
 * Checks the game-wide queries on prices, rewards, coins, review prompts, chapter names and tilt
 * steering. A test seeds the settings, through an accessor, the array prefs or a raw key in the
 * store, then calls the query and compares its answer, and in places the log or the values written
 * back. Z::run and platformServices() are global, so what a test puts there outlives the call that
 * set it; the tilt test even relies on finding the step at 5 when it begins.
 */
#include <cmath>
#include <limits>

#include "game/host/platform_services.h"
#include "game/state/zel_game_constants.h"
#include "game_fixture.h"
#include "platform/array_prefs.h"
#include "platform/host_dialogs.h"

namespace game {
namespace {

using Z = ZelGameConstants;
using ZelQueriesTest = testing_support::GameTest;

// A count outside the table is moved to the nearest end, so 99 pays the last price and -1 the
// first.
TEST_F(ZelQueriesTest, RevivePricesTakeTheNearestEntryOfTheTableInUse) {
  struct Case {
    int count;
    int price;
  };
  for (const Case& c : std::vector<Case>{{0, 200}, {4, 600}, {5, 600}, {99, 600}, {-1, 200}}) {
    EXPECT_EQ(Z::GetReviveCoinsExp(c.count), c.price) << c.count;
  }
  // A stored table replaces the built-in one as a whole: count 4 cost 600 before and now lands on
  // the last of three entries, 3000.
  Prefs::arrays().setIntArray(Z::KEY_REVIVECOINS, std::vector<std::int32_t>{1000, 2000, 3000});
  for (const Case& c : std::vector<Case>{{0, 1000}, {2, 3000}, {4, 3000}, {-3, 1000}}) {
    EXPECT_EQ(Z::GetReviveCoinsExp(c.count), c.price) << c.count;
  }
  EXPECT_TRUE(log.contains("2000"));  // every stored entry is logged
}

TEST_F(ZelQueriesTest, DailyRewardsFallBackPerDayAndClampTheDay) {
  EXPECT_EQ(Z::GetDailyReward(7), "coins:2350");  // the table as shipped
  EXPECT_EQ(Z::GetDailyReward(0), "coins:500");
  EXPECT_EQ(Z::GetDailyReward(29), "coins:14700");
  // Days below 0 read as day 0 and days above 29 as day 29.
  EXPECT_EQ(Z::GetDailyReward(-4), "coins:500");
  EXPECT_EQ(Z::GetDailyReward(30), "coins:14700");
  EXPECT_EQ(Z::GetDailyRewardAlternate(7), "coins:2350");

  // Two entries cover days 0 and 1 only, so day 2 still comes from the built-in table. The
  // alternate query does not look at the stored table and keeps its own answer for day 1.
  Prefs::arrays().setStringArray(Z::KEY_DAILYREWARDS,
                                 std::vector<std::string>{"coins:1", "car:Zotye_E200"});
  EXPECT_EQ(Z::GetDailyReward(1), "car:Zotye_E200");
  EXPECT_EQ(Z::GetDailyReward(2), "coins:1000");  // past the short stored table
  EXPECT_EQ(Z::GetDailyRewardAlternate(1), "coins:750");
}

TEST_F(ZelQueriesTest, DailyRewardAvailabilityByDay) {
  struct Case {
    int day;
    bool available;
  };
  std::vector<bool> collected(30, false);
  collected[0] = true;
  collected[5] = true;
  Z::DayDailyRewardCollected.set(collected);
  // Unlike the reward lookup, a day out of range is not clamped here: day 30 is unavailable
  // although day 29, its nearest, is free to collect.
  const std::vector<Case> cases = {{0, false}, {1, true},   {5, false},
                                   {29, true}, {30, false}, {-2, false}};
  for (const Case& c : cases) {
    store.setInt(Z::KEY_CURRENTDAY, c.day);
    EXPECT_EQ(Z::DailyRewardAvailable(), c.available) << c.day;
  }
  EXPECT_TRUE(log.contains("Current day 29"));
  // A stored table shorter than the day: that day counts as not collected.
  Z::DayDailyRewardCollected.set({true});
  store.setInt(Z::KEY_CURRENTDAY, 12);
  EXPECT_TRUE(Z::DailyRewardAvailable());
}

// The bought coins pay first and the earned ones cover the rest. Spending 2000 with 100 bought and
// 5000 earned leaves 1900 to the earned part, so 5000 - 1900 = 3100 remain. Neither part is stored
// below 0.
TEST_F(ZelQueriesTest, CoinSpendsAreBookedBoughtPartFirst) {
  struct Case {
    int bought, earned, amount;
    int boughtAfter, earnedAfter;
    std::string word;
  };
  const std::vector<Case> cases = {
      {1000, 5000, 300, 700, 5000, "BOUGHT"},
      {100, 5000, 40000, 0, 0, "EARNED"},  // -34900 stored as 0
      {100, 5000, 2000, 0, 3100, "EARNED"},
      {3000, 1000, 5000, 0, 0, "BOUGHT"},  // more bought than earned
      {0, 0, 0, 0, 0, "BOUGHT"},
  };
  for (const Case& c : cases) {
    Z::CoinsBought.set(c.bought);
    Z::CoinsEarned.set(c.earned);
    EXPECT_EQ(Z::IsCoinsBought(c.amount), c.word) << c.amount;
    EXPECT_EQ(Z::CoinsBought.get(), c.boughtAfter) << c.amount;
    EXPECT_EQ(Z::CoinsEarned.get(), c.earnedAfter) << c.amount;
  }
  // Booking a spend changes only the bought and earned parts; the balance under its own key stays
  // as it was.
  store.setInt(Z::KEY_COINBALANCE, 77);
  Z::IsCoinsBought(50);
  EXPECT_EQ(store.getInt(Z::KEY_COINBALANCE), 77);
}

// Every third call says yes until three requests have been made. Calls 3, 6 and 9 do; call 12
// would be next in turn, but the limit stops it.
TEST_F(ZelQueriesTest, ReviewIsAskedOnTheThirdThreeStarCallAtMostThreeTimes) {
  std::vector<bool> answers;
  for (int i = 0; i < 12; ++i) {
    answers.push_back(Z::AskForReview(3));
  }
  const std::vector<bool> expected = {false, false, true, false, false, true,
                                      false, false, true, false, false, false};
  EXPECT_EQ(answers, expected);
  EXPECT_EQ(Z::AskedForReviewCounter.get(), 3);
  EXPECT_TRUE(log.contains("Asked For review =============================="));

  // The request counter is back at 0 and this call moves the play count from 5 to 6, so both would
  // permit a request and only the two stars refuse it.
  Z::AskedForReviewCounter.set(0);
  Z::gameplaysAfter3Stars.set(5);
  EXPECT_FALSE(Z::AskForReview(2));  // counts the call, but needs three stars
  EXPECT_EQ(Z::gameplaysAfter3Stars.get(), 6);
}

// Modes without a name of their own, here SEASONS and OTHER, read as Free Drive.
TEST_F(ZelQueriesTest, ChapterNamesFollowTheMode) {
  using Mode = Z::ChapterMode;
  const std::vector<std::pair<Mode, std::string>> cases = {
      {Mode::PRAVEL, "Pravel"},   {Mode::CHALLENGES, "Challenges"}, {Mode::NIGHT, "Night Driving"},
      {Mode::FREE, "Free Drive"}, {Mode::SEASONS, "Free Drive"},    {Mode::OTHER, "Free Drive"}};
  for (const auto& [mode, name] : cases) {
    Z::run.curMode = mode;
    EXPECT_EQ(Z::GetCurrentChapterName(), name);
  }
  Z::run.curMode = Mode::NIGHT;
  Z::LastUnlockedLevel.set(14);
  EXPECT_EQ(Z::GetCurrentChapterFormattedString(), "Chapter Night Driving:14");
}

TEST_F(ZelQueriesTest, StartTakesTheCurrentCarsTiltStepWithinTheTable) {
  EXPECT_EQ(Z::run.tiltSensitivity, 5);
  EXPECT_FLOAT_EQ(Z::SteeringFactor(), 1.0f);
  // Start replaces the initial step 5 even when nothing is stored.
  Z::Start(std::nullopt);
  EXPECT_EQ(Z::run.tiltSensitivity, 1);  // nothing stored, no current car: step 1
  EXPECT_FLOAT_EQ(Z::SteeringFactor(), 0.5f);

  store.setString("CurrentCar", "Zotye_E200");
  struct Case {
    float stored;
    int step;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The stored number loses its fraction and is held to steps 0 to 11. NaN gives step 1, as a
  // missing value does. Converting 1e30 or NaN straight to int is undefined in C++, so both need
  // handling before the cast.
  const std::vector<Case> cases = {{9.7f, 9}, {-3.0f, 0}, {1e30f, 11}, {nan, 1}, {7.0f, 7}};
  for (const Case& c : cases) {
    store.setFloat("sensitivityZotye_E200", c.stored);
    Z::Start(Z::AdvertisingInfo{"ad-id", true});
    EXPECT_EQ(Z::run.tiltSensitivity, c.step) << c.stored;
  }
  // The last case left step 7, so the order of the table above matters to this factor.
  EXPECT_FLOAT_EQ(Z::SteeringFactor(), 1.6f);
  EXPECT_EQ(Z::run.advertisingID, "ad-id");
  EXPECT_TRUE(Z::run.limitTracking);

  Z::run.tiltSensitivity = 40;  // a screen stored a step past the table
  EXPECT_FLOAT_EQ(Z::SteeringFactor(), 2.0f);
}

TEST_F(ZelQueriesTest, TheNoInternetToastIsShortAndSaysSo) {
  platform::HostDialogs dialogs;
  // The service table keeps a pointer to a local object. It is cleared before the ASSERT, which
  // may leave the test early, and the toasts are copied out first.
  platformServices().dialogs = &dialogs;
  Z::ShowNoInternetPopup();
  const auto toasts = dialogs.toasts();
  platformServices() = {};
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, "Internet not available");
  EXPECT_LE(toasts[0].secondsLeft, 2.0);
  Z::ShowNoInternetPopup();  // no dialogs facility: nothing to show, and no crash
}

TEST_F(ZelQueriesTest, DoubledCoinsAddTheBonusPicked) {
  // The upper bound passed to a picker is exclusive, so the highest bonus on 100 coins is 50.
  const auto pickLast = [](int, int high) { return high - 1; };
  // A picker that answers outside its bounds is brought back to the highest bonus, 50, not 1000.
  const auto pickWild = [](int, int) { return 1000; };
  EXPECT_EQ(Z::GetDoubleCoinAmount(100, pickLast), 150);
  EXPECT_EQ(Z::GetDoubleCoinAmount(100, pickWild), 150);
  const auto pickFirst = [](int low, int) { return low; };
  // The sum may not wrap round: at the largest int it stays there.
  EXPECT_EQ(Z::GetDoubleCoinAmount(std::numeric_limits<int>::max(), pickFirst),
            std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game

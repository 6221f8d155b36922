// The garage's small rules: the hue ramp, the speed read-out, byte sizes and the claim clock.
#include <gtest/gtest.h>

#include "game/garage/base_garage.h"
#include "game/garage/daily_reward_clock.h"
#include "game/garage/hue_ramp.h"
#include "game/state/prefs.h"
#include "platform/memory_settings_store.h"

namespace {

TEST(GarageRules, HueRampRunsRedGreenBlueRedBlackThenGrey) {
  struct Case {
    float v;
    glm::vec3 rgb;
  };
  // Between whole numbers two colours are mixed: 2.5 is half blue and half red, and 3.5 is red
  // halfway to black. The values are halves, which floats hold exactly, so plain equality works.
  const Case cases[] = {{0.5f, {0.5f, 0.5f, 0}},    {1, {0, 1, 0}},       {1.5f, {0, 0.5f, 0.5f}},
                        {2.5f, {0.5f, 0, 0.5f}},    {3.5f, {0.5f, 0, 0}}, {4, {0, 0, 0}},
                        {4.5f, {0.5f, 0.5f, 0.5f}}, {5, {1, 1, 1}}};
  for (const Case& c : cases) {
    auto got = game::HueRamp(c.v);
    ASSERT_TRUE(got) << c.v;
    EXPECT_EQ(*got, c.rgb) << c.v;
  }
  // Below the ramp there is no colour, and the result is empty.
  EXPECT_FALSE(game::HueRamp(-0.1f));
}

TEST(GarageRules, SpeedIsTheRatingOverOnePointThreeAndBytesHaveUnits) {
  EXPECT_EQ(game::BaseGarage::SpeedText(130), "100mph");
  // 100 / 1.3 is 76.9, shown rounded to 77.
  EXPECT_EQ(game::BaseGarage::SpeedText(100), "77mph");
  EXPECT_EQ(game::BaseGarage::FormatBytes(1536), "1.5 KB");
  EXPECT_EQ(game::BaseGarage::FormatBytes(500), "500 B");
  EXPECT_EQ(game::BaseGarage::FormatBytes(1048576), "1 MB");
}

TEST(GarageRules, TheClaimClockPaysOnceADayAndNothingWhenSetBack) {
  platform::MemorySettingsStore store;
  game::Prefs::use(store);
  // The clock reads this variable by reference, so changing it moves time for the clock.
  std::int64_t now = 1'767'225'600;
  game::DailyRewardClock clock(30, [&] { return now; });
  EXPECT_EQ(clock.Claim(), 1) << "the first reward is due at once";
  EXPECT_EQ(clock.Claim(), std::nullopt) << "twice in a day";
  // One second short of a full day nothing is due, and the wait left is 1.
  now += game::DailyRewardClock::kDaySeconds - 1;
  EXPECT_EQ(clock.availableReward(), 0);
  EXPECT_EQ(clock.secondsToNext(), 1);
  now += 1;
  EXPECT_EQ(clock.Claim(), 2);
  // Time now lies before the last claim, and no reward is paid.
  now -= 3 * game::DailyRewardClock::kDaySeconds;
  EXPECT_EQ(clock.Claim(), std::nullopt) << "a clock set back";
  EXPECT_EQ(game::DailyRewardClock::ParseTime(game::DailyRewardClock::FormatTime(now)), now);
  // The store is local to this test, so Prefs has to let go of it before it is destroyed.
  game::Prefs::release();
}

}  // namespace

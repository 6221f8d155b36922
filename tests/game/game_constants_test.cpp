/*
 * Checks how the device's screen is classed, how launches and the install's id are recorded, and
 * how some older counters and flags behave. Results are read both from the static run state and
 * from the settings store, which the fixture resets for each test. Awake does the classing and the
 * session count, and Start, called after it, makes the id.
 */
#include "game/state/game_constants.h"

#include <cmath>

#include "game_fixture.h"

namespace game {
namespace {

using GameConstantsTest = testing_support::GameTest;

// A predictable number source for Start. The counter is static, so it goes on rising across calls
// and tests and never repeats a value.
std::uint64_t counting() {
  static std::uint64_t next = 0;
  return ++next;
}

TEST_F(GameConstantsTest, TheScreenDiagonalGivesTheSizeClass) {
  struct Case {
    ScreenMetrics metrics;
    bool phone;
    std::string type;
  };
  // The diagonal is in inches, pixels over dots per inch: 1080/420 = 2.57 and 1920/420 = 4.57 give
  // 5.24. Exactly 6 is still a phone. All zeros give 0/0, a NaN, which ends up as no phone with
  // the fallback type.
  const std::vector<Case> cases = {
      {{1080, 1920, 420, 420}, true, "androidPhone"},  // 5.24 inches
      {{600, 0, 100, 100}, true, "checkforkindle"},    // exactly 6
      {{700, 0, 100, 100}, false, "androidTAB7inches"},
      {{1010, 0, 100, 100}, false, "androidTAB10inches"},
      {{1290, 0, 100, 100}, false, "checkforkindle"},
      {{0, 0, 0, 0}, false, "checkforkindle"},  // unknown metrics
  };
  for (const Case& c : cases) {
    // Clean statics let each case's object be the first of its run.
    GameConstants::resetStatics();
    GameConstants constants;
    constants.Awake(c.metrics);
    EXPECT_EQ(GameConstants::run.isAndroidPhone, c.phone) << c.type;
    EXPECT_EQ(GameConstants::IsAndroidPhone(), c.phone) << c.type;
    EXPECT_EQ(GameConstants::androidDevType(), c.type);
  }
  // This reads what the last case, the one with zero metrics, left behind.
  EXPECT_TRUE(std::isnan(GameConstants::run.androidDevSize));
  const auto desktop = ScreenMetrics::of(platform::DeviceInfo{});
  EXPECT_FLOAT_EQ(desktop.widthPixels / desktop.xdpi, 8.0f);
}

TEST_F(GameConstantsTest, OneObjectIsHeldAndEveryObjectCountsASession) {
  store.setFloat("sensitivity", 2.5f);
  GameConstants first;
  GameConstants second;
  EXPECT_TRUE(first.Awake({}));
  EXPECT_FALSE(second.Awake({}));
  EXPECT_EQ(GameConstants::run.constants, &first);
  EXPECT_EQ(store.getInt("sessioncount"), 2);
  EXPECT_FLOAT_EQ(GameConstants::run.tiltSensitivity, 2.5f);
  EXPECT_TRUE(log.contains("degrading quality settings..."));

  second.Start(counting);
  EXPECT_FALSE(store.has("userid"));  // a duplicate never reaches its first frame
  first.Start(counting);
  const std::string id = store.getString("userid");
  EXPECT_EQ(id.size(), 32u);
  first.Start(counting);
  EXPECT_EQ(store.getString("userid"), id);  // made once per install
  // None of these steps asks the store to save.
  EXPECT_EQ(store.saveCount(), 0);
}

TEST_F(GameConstantsTest, LegacyCountersAndFlags) {
  store.setInt("gameplaycount", 4);
  GameConstants::run.gameplayCount = 3;
  // The 3 plays of this run are added to the 4 stored, and the sum is written back.
  EXPECT_EQ(GameConstants::gamePlayCount(), 7);
  EXPECT_EQ(store.getInt("gameplaycount"), 7);

  store.setInt("dynamic_rateus", 0);
  EXPECT_FALSE(GameConstants::dynamic_rateus.get());
  GameConstants::ShowRateUsPopUp();
  EXPECT_EQ(store.getInt("OnceRatePopedUp"), 1);

  GameConstants constants;
  constants.OnApplicationFocus(false);
  EXPECT_TRUE(constants.externalLinkclicked);
  constants.OnEnable();
  EXPECT_FALSE(constants.externalLinkclicked);
}

}  // namespace
}  // namespace game

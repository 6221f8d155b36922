#include "game/state/date_master.h"

#include "game_fixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using DateMasterTest = testing_support::GameTest;

// 2024-03-04 10:15:42 UTC.
const TimePoint kFirstStart = TimePoint(std::chrono::seconds(1709547342));

TEST(DateString, StoresTheInstantAsALocalTickCount) {
  // Ticks of 1970-01-01 since 0001-01-01 are 621355968000000000; the local-time bit makes the
  // number negative.
  EXPECT_EQ(encodeDateString(TimePoint{}), "-8602016068854775808");
  for (TimePoint t : {kFirstStart, kFirstStart + 123456789ns / 100 * 100, TimePoint{}}) {
    EXPECT_EQ(decodeDateString(encodeDateString(t)), t);
  }
  // A time stored without the local mark (kind bits 00) reads as the same instant.
  EXPECT_EQ(decodeDateString("621355968000000000"), TimePoint{});
}

TEST(DateString, UnreadableTextsReadAsNothing) {
  for (const char* text : {"", "yesterday", "-8602016068854775808x", "12 34",
                           "-1",  // both kind bits set
                           "99999999999999999999"}) {
    EXPECT_FALSE(decodeDateString(text).has_value()) << text;
  }
}

TEST_F(DateMasterTest, CountsInstallDaysByElapsedTime) {
  TimePoint now = kFirstStart;
  DateMaster first([&] { return now; });
  ASSERT_TRUE(first.Awake());
  first.Start();
  EXPECT_EQ(store.getString(DateMaster::KEY_DATESTRING), encodeDateString(kFirstStart));
  EXPECT_EQ(store.saveCount(), 0);
  EXPECT_EQ(first.returnDays(), 1.0);
  EXPECT_TRUE(log.contains("Return Days : 1"));

  struct Case {
    std::chrono::hours after;
    double day;
  };
  const std::vector<Case> cases = {{23h, 1}, {24h, 2}, {49h, 3}, {-12h, 1}, {-36h, 0}, {-50h, -1}};
  for (const Case& c : cases) {
    now = kFirstStart + c.after;
    first.Update();
    EXPECT_EQ(first.returnDays(), c.day) << c.after.count();
  }

  // A later scene's duplicate leaves the held one and the stored first start alone.
  now = kFirstStart + 72h;
  DateMaster second([&] { return now; });
  EXPECT_FALSE(second.Awake());
  EXPECT_EQ(DateMaster::instance, &first);
  first.Update();
  EXPECT_EQ(first.returnDays(), 4.0);
}

TEST_F(DateMasterTest, AnUnreadableFirstStartCountsAsMissing) {
  store.setString(DateMaster::KEY_DATESTRING, "not a date");
  const TimePoint now = kFirstStart + 5h;
  DateMaster master([&] { return now; });
  master.Awake();
  master.Start();
  EXPECT_EQ(master.returnDays(), 1.0);
  EXPECT_EQ(decodeDateString(store.getString(DateMaster::KEY_DATESTRING)), now);

  // A readable one is never rewritten.
  const std::string kept = store.getString(DateMaster::KEY_DATESTRING);
  DateMaster::resetStatics();
  DateMaster later([&] { return now + 100h; });
  later.Awake();
  later.Start();
  EXPECT_EQ(store.getString(DateMaster::KEY_DATESTRING), kept);
  EXPECT_EQ(later.returnDays(), 5.0);
}

}  // namespace
}  // namespace game

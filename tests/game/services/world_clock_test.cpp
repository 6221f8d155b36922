// The world clock and the sale countdown: exact time texts only, the failure path for anything
// else, and a countdown that shows hours past a day.
#include "game/services/world_clock.h"
#include "game/services/date_master_world_clock.h"
#include "game/services/summer_specia_manager.h"
#include "game/state/date_master.h"
#include "platform/memory_settings_store.h"
#include "platform/temp_dir.h"
#include "promo_server.h"
#include "service_run.h"

namespace game {
namespace {

using testing_support::PromoServer;
using testing_support::RunOptions;
using testing_support::ServiceRun;

TEST(WorldClockText, OnlyRealTimesInTheExactFormRead) {
  // value() throws for a date that does not exist, so a mistyped expectation fails the test and
  // cannot pass as "no time".
  const auto utc = [](int y, int mo, int d, int h, int mi) {
    return UtcSecondsOf(y, mo, d, h, mi, 0).value();
  };
  struct Case {
    const char* text;
    std::optional<std::int64_t> utcSeconds;
  };
  // The offset is taken off to reach UTC: 10:15 at +05:30 is 04:45, and 10:15 at -08:00 is 18:15.
  // The refused texts each break one rule, such as hour 24, minute 60, an offset of 15 hours, "Z"
  // for the offset, added seconds or a one-digit month.
  const std::vector<Case> cases = {
      {"2019-03-04T10:15+05:30", utc(2019, 3, 4, 4, 45)},
      {"2019-03-04T10:15-08:00", utc(2019, 3, 4, 18, 15)},
      {"2020-02-29T23:59+00:00", utc(2020, 2, 29, 23, 59)},
      {"2019-02-29T10:15+00:00", std::nullopt},  // not a leap year
      {"2019-04-31T10:15+00:00", std::nullopt},
      {"2019-03-04T24:00+00:00", std::nullopt},
      {"2019-03-04T10:60+00:00", std::nullopt},
      {"2019-03-04T10:15+15:00", std::nullopt},
      {"2019-03-04T10:15Z", std::nullopt},
      {"2019-03-04T10:15:00+00:00", std::nullopt},
      {"2019-3-04T10:15+00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto read = ParseWorldClockText(c.text);
    EXPECT_EQ(read ? std::optional(read->utcSeconds) : std::nullopt, c.utcSeconds) << c.text;
  }
  // The text stops at the minute, so the caller passes the seconds to add, here 42.
  EXPECT_EQ(ReadWorldClockReply(R"({"currentDateTime": "2019-03-04T10:15+05:30"})", 42)->utcSeconds,
            utc(2019, 3, 4, 4, 45) + 42);
  // A number is refused even where it could be a time in seconds; the field has to be text.
  EXPECT_FALSE(ReadWorldClockReply(R"({"currentDateTime": 1551694500})", 0));
}

TEST(SaleCountdown, HoursRunPastADay) {
  // 26 hours, 3 minutes and 4.7 seconds are 93784.7 seconds. The hours do not wrap at 24, and the
  // fraction is cut off, not rounded up to 05.
  EXPECT_EQ(SummerSpeciaManager::FormatTimeLeft(((24 + 2) * 60 + 3) * 60 + 4.7), "26:03:04");
  EXPECT_EQ(SummerSpeciaManager::FormatTimeLeft(49 * 3600), "49:00:00");
  EXPECT_EQ(SummerSpeciaManager::ParseSaleTime("2018:06:22:16:43:00"),
            UtcSecondsOf(2018, 6, 22, 16, 43, 0));
  // Refused for a day that February lacks, then for a missing seconds field, then for a field that
  // is no number.
  EXPECT_FALSE(SummerSpeciaManager::ParseSaleTime("2018:02:30:16:43:00"));
  EXPECT_FALSE(SummerSpeciaManager::ParseSaleTime("2018:06:22:16:43"));
  EXPECT_FALSE(SummerSpeciaManager::ParseSaleTime("2018:06:22:16:43:x"));
}

class SaleBannerTest : public ::testing::Test {
 protected:
  // A run whose sale lies `ahead` seconds after the world clock's time.
  SummerSpeciaManager& Start(ServiceRun& run, const std::string& saleTime) {
    // Served before the component is added, so its first request already finds the sale time. The
    // run passed in must have been built with this server's address.
    server.serve("/games/init",
                 R"({"result": {"extras": {"summer_sale_start_time": ")" + saleTime + R"("}}})");
    return run.add<SummerSpeciaManager>("SummerSale",
                                        [](SummerSpeciaManager& s) { s.useWorldClockApi = true; });
  }
  kbtest::TempDir dir;
  platform::MemorySettingsStore store;
  PromoServer server;
  // 22:13:20 UTC on the simulated clock; the world clock says 22:13 and the device adds :20.
  RunOptions options{.server = {}, .startUnix = 1'700'000'000};
};

TEST_F(SaleBannerTest, TheCountdownShowsWhileTheSaleIsAheadAndEndsAtZero) {
  server.serve("/time/now", R"({"currentDateTime": "2023-11-14T22:13+00:00"})");
  options.server = server.url("/");
  ServiceRun run(store, dir.path(), options);
  SummerSpeciaManager& sale = Start(run, "2023:11:14:22:13:25");  // 5 seconds ahead
  ASSERT_TRUE(run.pump([&] { return sale.shown(); }));
  // A range, because simulated time moves on with each frame while the replies are on their way.
  EXPECT_GT(sale.time, 1.0);
  EXPECT_LE(sale.time, 5.0);
  // At most 5 seconds are left, so 6 more take the countdown past its end.
  run.run(6.0);
  EXPECT_TRUE(sale.isPramotionEnd);
  EXPECT_FALSE(sale.shown());
}

TEST_F(SaleBannerTest, AnUnreadableClockTakesTheFailurePath) {
  // An impossible date, a body that is not JSON, and a good time wrapped in a list: each has to
  // end in the same failure.
  for (const char* reply : {R"({"currentDateTime": "2023-02-30T22:13+00:00"})", "not json",
                            R"({"currentDateTime": ["2023-11-14T22:13+00:00"]})"}) {
    SCOPED_TRACE(reply);
    // A new server for each reply starts its hit count at zero, so the 4 below belongs to this
    // reply alone. It is declared before the run and therefore outlives it.
    PromoServer clock;
    clock.serve("/time/now", reply);
    options.server = server.url("/");
    ServiceRun run(store, dir.path(), options);
    SummerSpeciaManager& sale = Start(run, "2023:11:20:00:00:00");
    // Set after the component is added but before pump() runs the first frame; the hit count below
    // shows that the requests went here.
    sale.worldClockUrl = clock.url("/time/now");
    ASSERT_TRUE(run.pump([&] { return sale.clock.isErrorConnect; }, 10.0));
    EXPECT_EQ(clock.hits("/time/now"), 4);  // the first request and three retries
    EXPECT_FALSE(sale.clock.isInitialized);
    EXPECT_FALSE(sale.shown());
  }
}

TEST_F(SaleBannerTest, InstallDaysCountFromTheWorldClockAndFallBackToTheDevice) {
  using std::chrono::hours;
  const auto worldTime = UtcSecondsOf(2019, 3, 4, 4, 45, 0).value();
  server.serve("/time/now", R"({"currentDateTime": "2019-03-04T10:15+05:30"})");
  // Month 13 makes this reply unreadable although the server answers normally.
  server.serve("/broken", R"({"currentDateTime": "2019-13-04T10:15+05:30"})");
  options.server = server.url("/");
  // 49 hours are two days and one hour, and the count expected below is 3, not 2.
  const TimePoint firstStart = TimePoint(std::chrono::seconds(worldTime)) - hours(49);
  store.setString(DateMaster::KEY_DATESTRING, encodeDateString(firstStart));
  {
    // The block ends this run before the next is built. The destructor clears the shared platform
    // services and would otherwise take them from the second run.
    ServiceRun run(store, dir.path(), options);
    auto& dates =
        run.add<DateMaster_>("DateMaster_", [](DateMaster_& d) { d.useWorldClockApi = true; });
    ASSERT_TRUE(run.pump([&] { return dates.clock.isInitialized; }));
    EXPECT_EQ(dates.returnDays(), 3);  // 49 hours after the first start, by the world's clock
  }
  ServiceRun run(store, dir.path(), options);
  // The callback runs before the component wakes, so even its first request goes to the broken
  // address.
  auto& dates = run.add<DateMaster_>("DateMaster_", [&](DateMaster_& d) {
    d.useWorldClockApi = true;
    d.worldClockUrl = server.url("/broken");
  });
  ASSERT_TRUE(run.pump([&] { return dates.clock.isErrorConnect; }, 10.0));
  EXPECT_EQ(server.hits("/broken"), 4);
  const TimePoint deviceStart{std::chrono::seconds(options.startUnix)};
  // Checked within a minute, not exactly, since the simulated clock advances during the retries.
  EXPECT_GE(dates.currentDate, deviceStart);  // the device's time stands in
  EXPECT_LT(dates.currentDate, deviceStart + std::chrono::minutes(1));
  EXPECT_EQ(dates.oldDate, TimePoint{});
}

}  // namespace
}  // namespace game

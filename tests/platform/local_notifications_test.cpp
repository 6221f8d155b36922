/*
 * Runs the notification scheduler on a temporary folder with a clock that each test moves by hand.
 * schedule() turns a delay into an absolute due time and keeps it on disk, and update() hands what
 * is due to the receiver and takes it off the schedule. Without a receiver, due notifications stay
 * waiting. The last test goes through DesktopHost, whose update() drives the scheduler and also
 * shows a toast.
 */
#include "platform/local_notifications.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop_host.h"
#include "platform/private_files.h"
#include "temp_dir.h"

using platform::DesktopNotifications;
using platform::LocalNotification;

namespace {

constexpr std::int64_t kStart = 1767225600;  // 2026-01-01T00:00:00Z
constexpr std::int64_t kDay = 86400;

// The due time is left alone here because schedule() works it out; a test that compares whole
// notifications has to fill it in first.
LocalNotification note(int code, const std::string& text) {
  LocalNotification n;
  n.requestCode = code;
  n.title = "Kerbside";
  n.text = text;
  n.smallIcon = "small_icon";
  n.largeIcon = "large_icon";
  return n;
}

// One run of the game on a data folder: its files, its clock and what it was handed.
struct GameRun {
  // The clock reads now by reference, so changing the variable moves the scheduler's time, and the
  // variable must outlive the run.
  explicit GameRun(const kbtest::TempDir& dir, std::int64_t& now)
      : files(dir.path()), scheduler(files, [&now] { return now; }) {
    scheduler.setReceiver([this](const LocalNotification& n) { received.push_back(n); });
  }
  // Must stay declared before scheduler, which is built on it: members are constructed in this
  // order and destroyed in reverse.
  platform::PrivateFiles files;
  DesktopNotifications scheduler;
  std::vector<LocalNotification> received;
};

}  // namespace

TEST(DesktopNotifications, KeptOverARestartAndDeliveredOnceWhenTheClockReachesIt) {
  kbtest::TempDir dir;
  std::int64_t now = kStart;
  {
    GameRun first(dir, now);
    first.scheduler.schedule(note(1, "ready"), kDay);
    now += 3600;
    first.scheduler.update();
    EXPECT_TRUE(first.received.empty());
  }
  GameRun second(dir, now);  // a restart in between
  ASSERT_EQ(second.scheduler.scheduled().size(), 1u);
  // The due time was fixed when the notification was scheduled. An hour has passed since, and the
  // restart must not begin the day anew.
  EXPECT_EQ(second.scheduler.scheduled()[0].dueUnixSeconds, kStart + kDay);
  now = kStart + kDay - 1;
  second.scheduler.update();
  EXPECT_TRUE(second.received.empty()) << "a second early";
  now = kStart + kDay;
  second.scheduler.update();
  now += 60;
  second.scheduler.update();
  ASSERT_EQ(second.received.size(), 1u) << "delivered once";
  LocalNotification expected = note(1, "ready");
  expected.dueUnixSeconds = kStart + kDay;
  EXPECT_EQ(second.received[0], expected);
  // The second run is still alive at this point, so the delivery must already have been written to
  // disk and not be left for its destructor.
  GameRun third(dir, now);
  EXPECT_TRUE(third.scheduler.scheduled().empty()) << "a delivered one is off the schedule";
}

TEST(DesktopNotifications, ARequestCodeScheduledAgainReplacesTheOneWaiting) {
  kbtest::TempDir dir;
  std::int64_t now = kStart;
  GameRun run(dir, now);
  run.scheduler.schedule(note(1, "first"), 100);
  run.scheduler.schedule(note(2, "other"), 300);
  now += 50;
  // Scheduled at 50 s with a delay of 100 s, this is now due at 150 s instead of 100 s. At 120 s
  // the old time has passed and the new one has not, so nothing may arrive yet.
  run.scheduler.schedule(note(1, "moved"), 100);
  now = kStart + 120;
  run.scheduler.update();
  EXPECT_TRUE(run.received.empty()) << "the first reminder was moved, not kept beside";
  // By now both are due, at 150 s and 300 s, and come out in the order of their due times.
  now = kStart + 400;
  run.scheduler.update();
  ASSERT_EQ(run.received.size(), 2u);
  EXPECT_EQ(run.received[0].text, "moved") << "earliest first";
  EXPECT_EQ(run.received[1].text, "other");
}

TEST(DesktopNotifications, ADamagedScheduleStartsEmptyAndNothingIsLostBeforeAReceiver) {
  kbtest::TempDir dir;
  {
    platform::PrivateFiles files(dir.path());
    // The text breaks off inside a string, as a half-written file would, so it cannot be parsed.
    // The scheduler must start empty and still accept new entries.
    ASSERT_TRUE(files.writeAtomically(DesktopNotifications::kFileName, "[{\"requestCode\": \"x"));
  }
  std::int64_t now = kStart;
  platform::PrivateFiles files(dir.path());
  DesktopNotifications scheduler(files, [&now] { return now; });
  EXPECT_TRUE(scheduler.scheduled().empty());
  scheduler.schedule(note(1, "ready"), 10);
  now += 20;
  scheduler.update();  // nobody listens yet: it waits
  EXPECT_EQ(scheduler.scheduled().size(), 1u);
  int received = 0;
  scheduler.setReceiver([&](const LocalNotification&) { ++received; });
  scheduler.update();
  EXPECT_EQ(received, 1);
}

TEST(DesktopNotifications, TheDesktopHostShowsADueOneAsAToastAndHandsItOn) {
  kbtest::TempDir dir;
  std::int64_t now = kStart;
  platform::HostDialogs dialogs;
  platform::DesktopHost host(dialogs);
  EXPECT_EQ(host.notifications(), nullptr) << "no scheduler before it has a folder";
  platform::PrivateFiles files(dir.path());
  // This creates the scheduler; before it, notifications() gives a null pointer that callers have
  // to check for.
  host.keepNotificationsIn(files, [&now] { return now; });
  ASSERT_NE(host.notifications(), nullptr);
  std::vector<std::string> received;
  host.notifications()->setReceiver(
      [&](const LocalNotification& n) { received.push_back(n.text); });
  host.notifications()->schedule(note(1, "Your Daily Reward is ready! Claim it now!"), kDay);
  host.update(1.0 / 60);
  EXPECT_TRUE(dialogs.toasts().empty());
  now += kDay;
  host.update(1.0 / 60);
  ASSERT_EQ(dialogs.toasts().size(), 1u);
  // The toast joins title and text with a colon, while the receiver below gets the text on its
  // own.
  EXPECT_EQ(dialogs.toasts()[0].text, "Kerbside: Your Daily Reward is ready! Claim it now!");
  EXPECT_EQ(received, std::vector<std::string>{"Your Daily Reward is ready! Claim it now!"});
}

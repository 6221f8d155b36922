/*
 * Drives a DesktopHost the way a game would, by sending it named string commands, and checks three
 * results: the log of commands it keeps, the dialogs it opens in the HostDialogs it was given, and
 * the true or false answers it sends back. Time passes only through host.update(), so each test
 * decides when a video ends or a deferred answer arrives. User input is played by pressing dialog
 * buttons by their label.
 */
#include "platform/desktop_host.h"

#include <gtest/gtest.h>

using platform::DesktopHost;
using platform::DialogKind;
using platform::HostCommand;
using platform::HostDialogs;

namespace {
// Keeps the answers in order, so a test can tell no answer from one answer and from a repeated
// one. The callback captures this, so the object must stay alive and in place while the host may
// still answer.
struct Replies {
  std::vector<bool> values;
  platform::HostBridge::Reply reply() {
    return [this](bool v) { values.push_back(v); };
  }
};
}  // namespace

TEST(DesktopHost, RecordsEveryCommandWithItsWireName) {
  HostDialogs dialogs;
  DesktopHost host(dialogs);
  host.send("ADShowNative", "menu");
  // With true as the third argument the name is logged with "Test" in front, so ADShowNative
  // becomes TestADShowNative.
  host.send("ADShowNative", "menu", true);
  host.send("ADInterstitial", "", true);
  // The spelling is part of the name on the wire: the log must hold it exactly as it was sent.
  host.send("showIconNavtive", "1");
  host.send("somethingNew", "x");
  std::vector<HostCommand> expected = {{"ADShowNative", "menu"},
                                       {"TestADShowNative", "menu"},
                                       {"TestADInterstitial", ""},
                                       {"showIconNavtive", "1"},
                                       {"somethingNew", "x"}};
  EXPECT_EQ(host.commands(), expected);
  EXPECT_TRUE(dialogs.empty());  // ad placements show nothing
  EXPECT_EQ(host.drainCommands(), expected);
  EXPECT_TRUE(host.commands().empty());
}

TEST(DesktopHost, VideoWatchedToTheEndRepliesTrue) {
  HostDialogs dialogs;
  DesktopHost host(dialogs);
  Replies replies;
  host.send("ADShowVideo", "lesson3", false, replies.reply());
  ASSERT_NE(host.videoCardId(), 0);
  auto open = dialogs.openDialogs();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].kind, DialogKind::VideoCard);
  EXPECT_EQ(open[0].buttons[0].label, "Close");
  // 240 steps of 1/60 s make 4 s. The 61 steps further down bring the total to 301, about 5.02 s,
  // so rounding in the summed fractions cannot leave a 5 s card open.
  for (int frame = 0; frame < 4 * 60; ++frame)
    host.update(1.0 / 60);
  EXPECT_TRUE(replies.values.empty());  // 4 s: not yet
  for (int frame = 0; frame < 61; ++frame)
    host.update(1.0 / 60);
  EXPECT_EQ(replies.values, std::vector<bool>{true});
  EXPECT_TRUE(dialogs.openDialogs().empty());
  EXPECT_EQ(host.videoCardId(), 0);
}

TEST(DesktopHost, VideoClosedEarlyRepliesFalse) {
  HostDialogs dialogs;
  DesktopHost host(dialogs);
  Replies replies;
  host.send("ADShowVideo", "", true, replies.reply());
  EXPECT_EQ(host.commands().back().name, "TestADShowVideo");
  host.update(1.0);
  ASSERT_TRUE(dialogs.press(host.videoCardId(), "Close"));
  EXPECT_EQ(replies.values, std::vector<bool>{false});
  // This would run well past the end of the countdown, so a count still at one shows that a closed
  // card does not answer again.
  host.update(10.0);
  EXPECT_EQ(replies.values.size(), 1u);
}

TEST(DesktopHost, VideoOfflineRepliesFalseAtTheNextUpdate) {
  HostDialogs dialogs;
  bool online = false;
  DesktopHost host(dialogs, [&] { return online; });
  Replies replies;
  host.send("ADShowVideo", "", false, replies.reply());
  EXPECT_TRUE(replies.values.empty());  // not inside send()
  EXPECT_TRUE(dialogs.openDialogs().empty());
  // A step of zero is enough, because the answer waits for the next update and not for time to
  // pass.
  host.update(0);
  EXPECT_EQ(replies.values, std::vector<bool>{false});
}

TEST(DesktopHost, AlertQuitAndChannelInfo) {
  HostDialogs dialogs;
  DesktopHost host(dialogs);
  Replies alert, channel;
  host.send("ADShowAlert", "Well driven!", false, alert.reply());
  auto open = dialogs.openDialogs();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].message, "Well driven!");
  EXPECT_TRUE(dialogs.pressOnTop("OK"));
  EXPECT_EQ(alert.values, std::vector<bool>{true});

  EXPECT_FALSE(host.quitRequested());
  host.send("ADShowQuit", "");
  EXPECT_TRUE(host.quitRequested());

  host.send("onChannelInfo", "{}", false, channel.reply());
  EXPECT_TRUE(channel.values.empty());
  host.update(0);
  EXPECT_EQ(channel.values, std::vector<bool>{true});
}

TEST(DesktopHost, UnknownCommandsAreNeverAnswered) {
  HostDialogs dialogs;
  DesktopHost host(dialogs);
  Replies replies;
  host.send("launchRocket", "now", false, replies.reply());
  host.update(1.0);
  EXPECT_TRUE(replies.values.empty());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(host.commands().size(), 1u);
}

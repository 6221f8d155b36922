/*
 * Plays both the user and the clock for HostDialogs: the tests open alerts, permission requests,
 * review prompts, video cards and toasts, then press buttons by label or pass seconds to update().
 * State is read back through openDialogs() and toasts(), while outcomes arrive in callbacks. Those
 * callbacks run from press(), dismiss() or update() and not from the call that made the request,
 * so a caller has the id before an answer can come.
 */
#include "platform/host_dialogs.h"

#include <gtest/gtest.h>

using platform::DialogKind;
using platform::HostDialogs;

TEST(HostDialogs, PressByLabelClosesThenRunsTheCallback) {
  HostDialogs dialogs;
  std::string pressed;
  bool openDuringCallback = true;
  // Declared ahead of the call so the callback can capture it by reference; it holds the real id
  // by the time a button is pressed.
  int id = 0;
  id = dialogs.showAlert("Quit?", "Leave the lesson?",
                         {{"Yes",
                           [&] {
                             pressed = "Yes";
                             openDuringCallback = dialogs.isOpen(id);
                           }},
                          {"No", [&] { pressed = "No"; }}});
  ASSERT_TRUE(dialogs.isOpen(id));
  auto open = dialogs.openDialogs();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].title, "Quit?");
  EXPECT_EQ(open[0].message, "Leave the lesson?");
  ASSERT_EQ(open[0].buttons.size(), 2u);
  EXPECT_EQ(open[0].buttons[0].label, "Yes");

  // A label the dialog does not have returns false and leaves the dialog open.
  EXPECT_FALSE(dialogs.press(id, "Maybe"));
  EXPECT_TRUE(dialogs.isOpen(id));
  EXPECT_TRUE(dialogs.press(id, "Yes"));
  EXPECT_EQ(pressed, "Yes");
  EXPECT_FALSE(openDuringCallback);
  EXPECT_FALSE(dialogs.isOpen(id));
  EXPECT_FALSE(dialogs.press(id, "No"));  // gone
}

TEST(HostDialogs, DefaultOkButtonAndPressOnTop) {
  HostDialogs dialogs;
  // With no buttons given, the alert still gets an OK button, so it can be closed.
  int first = dialogs.showAlert("A", "first");
  int second = dialogs.showAlert("B", "second", {{"Retry", {}}, {"OK", {}}});
  EXPECT_NE(dialogs.describe().find("[OK]"), std::string::npos);
  // The lower-case label matches the button "OK", so matching here does not depend on case.
  EXPECT_TRUE(dialogs.pressOnTop("ok"));  // the probe's dialog:OK, newest first
  EXPECT_TRUE(dialogs.isOpen(first));
  EXPECT_FALSE(dialogs.isOpen(second));
  EXPECT_TRUE(dialogs.pressOnTop("OK"));
  EXPECT_FALSE(dialogs.isOpen(first));
  EXPECT_FALSE(dialogs.pressOnTop("OK"));
}

TEST(HostDialogs, ACallbackMayOpenTheNextDialog) {
  HostDialogs dialogs;
  int next = 0;
  // The callback adds a dialog while press() is still running, so press() must not rely on
  // references into its list after the callback. One dialog is left at the end, as the first was
  // closed before its callback ran.
  int id = dialogs.showAlert("1", "one", {{"Next", [&] { next = dialogs.showAlert("2", "two"); }}});
  ASSERT_TRUE(dialogs.press(id, "Next"));
  EXPECT_TRUE(dialogs.isOpen(next));
  EXPECT_EQ(dialogs.openDialogs().size(), 1u);
}

TEST(HostDialogs, ToastsExpireWithRealTime) {
  HostDialogs dialogs;
  dialogs.showToast("Saved", 2.0);
  dialogs.showToast("Short", 0.5);
  EXPECT_EQ(dialogs.toasts().size(), 2u);
  dialogs.update(1.0);
  ASSERT_EQ(dialogs.toasts().size(), 1u);
  EXPECT_EQ(dialogs.toasts()[0].text, "Saved");
  // The two steps add up to exactly 2.0 s, so a toast is gone once its time is used up, not only
  // after it is exceeded.
  dialogs.update(1.0);
  EXPECT_TRUE(dialogs.toasts().empty());
  EXPECT_TRUE(dialogs.empty());
}

TEST(HostDialogs, PermissionGrantedAfterTheButtonAndRationaleAfterADenial) {
  HostDialogs dialogs;
  // Counting the answers tells a denial from no answer at all, and would expose a callback that
  // ran twice.
  int answers = 0;
  bool granted = true;
  auto callback = [&](bool g) {
    ++answers;
    granted = g;
  };
  int id = dialogs.requestPermission("microphone", callback, "For the voice instructor.");
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(dialogs.openDialogs()[0].kind, DialogKind::Permission);
  EXPECT_FALSE(dialogs.shouldShowPermissionRationale("microphone"));
  ASSERT_TRUE(dialogs.press(id, "Deny"));
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(granted);
  // The rationale is wanted only between a denial and a later grant: it is false before the first
  // answer, true here, and false again after Allow.
  EXPECT_TRUE(dialogs.shouldShowPermissionRationale("microphone"));

  id = dialogs.requestPermission("microphone", callback, "For the voice instructor.");
  EXPECT_NE(dialogs.openDialogs()[0].message.find("voice instructor"), std::string::npos);
  ASSERT_TRUE(dialogs.press(id, "Allow"));
  EXPECT_TRUE(granted);
  EXPECT_TRUE(dialogs.permissionGranted("microphone"));
  EXPECT_FALSE(dialogs.shouldShowPermissionRationale("microphone"));

  // Granted before: answered without a dialog, at the next update, never inside the call.
  granted = false;
  // An id of 0 means that no dialog was opened. Since granted was just reset to false, the true
  // seen below must come from this third answer.
  EXPECT_EQ(dialogs.requestPermission("microphone", callback), 0);
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(dialogs.openDialogs().empty());
  dialogs.update(0);
  EXPECT_EQ(answers, 3);
  EXPECT_TRUE(granted);
}

TEST(HostDialogs, ReviewPromptAndDismiss) {
  HostDialogs dialogs;
  // -1 means not answered yet, since a bool stored here can only give 0 or 1.
  int rated = -1;
  int id = dialogs.showReviewPrompt("Enjoying it?", "Rate it!", [&](bool r) { rated = r; });
  EXPECT_EQ(dialogs.openDialogs()[0].kind, DialogKind::ReviewPrompt);
  EXPECT_EQ(dialogs.openDialogs()[0].message, "Rate it!");
  // Dismissing counts as an answer, so the callback runs with false and the caller is not left
  // waiting.
  EXPECT_TRUE(dialogs.dismiss(id));  // back key: "Not now"
  EXPECT_EQ(rated, 0);
  id = dialogs.showReviewPrompt("Enjoying it?", "Rate it!", [&](bool r) { rated = r; });
  EXPECT_TRUE(dialogs.press(id, "Rate"));
  EXPECT_EQ(rated, 1);
}

TEST(HostDialogs, VideoCardCountsDownRealSeconds) {
  HostDialogs dialogs;
  int watched = -1;
  int id = dialogs.showVideoCard([&](bool w) { watched = w; });
  auto card = dialogs.openDialogs()[0];
  EXPECT_EQ(card.kind, DialogKind::VideoCard);
  EXPECT_NE(card.message.find("stands in for a video"), std::string::npos);
  EXPECT_NE(card.message.find("5 s"), std::string::npos) << card.message;
  // 5 - 2.2 leaves 2.8 s, which the message shows as the whole number 3.
  dialogs.update(2.2);
  EXPECT_NE(dialogs.openDialogs()[0].message.find("3 s"), std::string::npos);
  // This brings the total to 4.9 s, so the card must still be open. The last 0.2 s takes it to 5.1
  // s, clear of rounding at the 5 s mark.
  dialogs.update(2.7);
  EXPECT_TRUE(dialogs.isOpen(id));
  EXPECT_EQ(watched, -1);
  dialogs.update(0.2);
  EXPECT_FALSE(dialogs.isOpen(id));
  EXPECT_EQ(watched, 1);
}

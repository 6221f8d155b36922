// The real game, headless, from its first frame: boot panel, start-up, title, first tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;
using probesupport::contains;

// Passing the same `dir` to two sessions, one after the other, stands for a restart on the same
// data; `offline` may differ between them.
app::Options optionsFor(const testsupport::TempDir& dir, bool offline) {
  app::Options options;
  options.dataDir = dir.str();
  options.offline = offline;
  options.language = "en";
  return options;
}

// The waits add up: after 1 second the boot panel must still be there, and after 2 seconds the
// title must have replaced it. A boot that is too short fails the first check, one that is too
// long the second.
TEST(StartUp, BootPanelLeadsToTheTitleAndTheFirstTapToTheInstructorChoice) {
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir, /*offline=*/true));
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 1");
  EXPECT_EQ(ask(session, "state")["activeScene"], "Boot");
  ask(session, "wait 1");
  Json title = ask(session, "state");
  EXPECT_EQ(title["activeScene"], "Intro");
  EXPECT_TRUE(contains(title["texts"], "TAP TO CONTINUE")) << title.dump();
  EXPECT_EQ(ask(session, "get coinbalance")["value"], 2000) << "an offline newcomer starts rich";
  EXPECT_EQ(ask(session, "get YouAreOld")["value"], 1);

  ask(session, "tap TapToContinue");
  Json chooser = ask(session, "state");
  EXPECT_TRUE(contains(chooser["texts"], "Choose your instructor")) << chooser.dump();
  EXPECT_TRUE(contains(chooser["actions"], "SelectCharacter:1"));
  EXPECT_EQ(ask(session, "get ZelGDPRPopupShown")["value"], 1);
}

// The first session takes its coins from the bundled reply and the second starts offline, where a
// newcomer would also be given 2000. If the second start added its gift to the stored balance, the
// check would read 4000.
TEST(StartUp, AReturningPlayerKeepsTheBalanceAndIsNotANewcomerAgain) {
  testsupport::TempDir dir;
  {
    probe::Session first(optionsFor(dir, /*offline=*/false));
    ASSERT_EQ(first.start(), "");
    ask(first, "wait 2.5");
    EXPECT_EQ(ask(first, "get coinbalance")["value"], 2000) << "the bundled reply gives the gift";
  }
  probe::Session second(optionsFor(dir, /*offline=*/true));
  ASSERT_EQ(second.start(), "");
  ask(second, "wait 2.5");
  EXPECT_EQ(ask(second, "get coinbalance")["value"], 2000) << "the gift is for newcomers only";
  EXPECT_EQ(ask(second, "get UnlockOlderCar")["value"], 1);
}

// Both sessions share one scope on purpose: the first must still be alive when the second starts.
// `start()` returns an empty string on success and the reason otherwise, so only the telling part
// of that text is matched.
TEST(StartUp, ASecondCopyOnTheSameFolderIsRefusedWithAReason) {
  testsupport::TempDir dir;
  probe::Session first(optionsFor(dir, false));
  ASSERT_EQ(first.start(), "");
  probe::Session second(optionsFor(dir, false));
  std::string refusal = second.start();
  EXPECT_NE(refusal.find("already running"), std::string::npos) << refusal;
}

// The commands go through `session.run` directly, because `ask` would report each expected refusal
// as a failure. The list mixes an unknown verb, a missing, negative or non-numeric duration, a bad
// key state, an action that is not on screen and a touch lacking a coordinate.
TEST(StartUp, UnknownAndMalformedCommandsAnswerWithAnError) {
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir, true));
  ASSERT_EQ(session.start(), "");
  const char* bad[] = {"fly",
                       "wait",
                       "wait -1",
                       "wait soon",
                       "key Up sideways",
                       "tap Nowhere",
                       "touch 1 down 10",
                       "push [1,2]"};
  for (const char* command : bad) {
    Json answer = Json::parse(session.run(command));
    EXPECT_FALSE(answer["ok"].get<bool>()) << command;
    EXPECT_TRUE(answer["error"].is_string()) << command;
  }
  // The reply is compared as plain text because an empty string is not JSON and parsing it would
  // throw.
  EXPECT_EQ(session.run("   "), "") << "a blank line gets no answer";
}

}  // namespace

namespace {

TEST(StartUp, ADamagedSettingsFileIsMovedAsideAndThePlayerIsTold) {
  testsupport::TempDir dir;
  const std::string garbage = "this is not a settings file, it only looks like one";
  {
    // The block closes the stream, so the bytes are on disk before the game opens the file.
    std::ofstream file(dir.path() / "settings.db", std::ios::binary);
    file << garbage;
  }
  probe::Session session(optionsFor(dir, true));
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 0.1");
  // One reply is kept and read twice, so both checks look at the same set of alerts.
  Json events = ask(session, "events");
  ASSERT_EQ(events["alerts"].size(), 1u) << events.dump();
  EXPECT_EQ(events["alerts"][0][0], "Saved progress was damaged");
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    // `rfind` with position 0 tests for a prefix, so whatever follows "settings.db.damaged" in the
    // name does not matter.
    if (entry.path().filename().string().rfind("settings.db.damaged", 0) == 0) {
      std::ifstream file(entry.path(), std::ios::binary);
      std::string content((std::istreambuf_iterator<char>(file)), {});
      EXPECT_EQ(content, garbage) << "moved aside whole, never overwritten";
      ++kept;
    }
  }
  // Exactly one copy: zero would mean the player's file was lost, and the content check in the
  // loop would then never have run.
  EXPECT_EQ(kept, 1);
  // `ask` expects success, so this also proves that the alert can be dismissed with its OK button.
  ask(session, "tap dialog:OK");
  ask(session, "wait 2.5");
  EXPECT_EQ(ask(session, "state")["activeScene"], "Intro") << "and the game goes on";
}

// A scene loaded at the end of a frame has not started when that frame would be drawn: the
// window keeps its last picture for that frame and shows the next, started one.
TEST(StartUp, TheWindowKeepsItsPictureForTheFrameThatLoadsAScene) {
  testsupport::TempDir dir;
  probe::Session session(optionsFor(dir, /*offline=*/true));
  ASSERT_EQ(session.start(), "");
  // Runs past the boot panel to the title, so that no scene change of the start-up falls into the
  // frames counted below.
  ask(session, "wait 2.5");
  app::GameHost& game = session.game();
  constexpr double kFrame = 1.0 / 60;
  // Frames are stepped by hand from here, because `holdsPicture()` is checked after each single
  // frame and a "wait" could run past the one that matters.
  game.frame(kFrame);
  EXPECT_FALSE(game.holdsPicture()) << "an ordinary frame is shown";
  // Additive loading leaves the title in place beneath the new scene. The request comes between
  // two frames, and the next `frame` call is the one expected to hold the picture.
  game.world().loadScene("Loading", engine::LoadMode::Additive);
  game.frame(kFrame);
  EXPECT_TRUE(game.world().isSceneLoaded("Loading"));
  EXPECT_TRUE(game.holdsPicture()) << "the frame that built the overlay is not shown";
  game.frame(kFrame);
  EXPECT_FALSE(game.holdsPicture()) << "the next one is";
}

}  // namespace

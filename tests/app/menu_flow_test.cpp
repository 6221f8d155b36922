// The real game, headless, played by taps from a fresh install: the title, the instructor,
// the lessons list, home and back, lesson 1 through its loading overlay, the pause overlay and
// back to the list; in both languages, with the texts of that language on every screen. And a
// mode unlocked by a watched video stays unlocked when the game starts again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "probe_session.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;

Json ask(probe::Session& session, const std::string& command) {
  Json answer = Json::parse(session.run(command));
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << " -> " << answer.dump();
  return answer;
}

bool contains(const Json& list, const std::string& wanted) {
  for (const auto& item : list) {
    if (item == wanted) {
      return true;
    }
  }
  return false;
}

bool anyStartsWith(const Json& list, const std::string& prefix) {
  for (const auto& item : list) {
    if (item.get<std::string>().starts_with(prefix)) {
      return true;
    }
  }
  return false;
}

struct Words {
  const char* language;
  const char* instructor;  // the chooser's heading
  const char* lessons;     // the lessons list's title
  const char* home;        // the home screen's title
  const char* paused;      // the pause overlay's title
  const char* loading;     // the loading overlay's progress line
};

class MenuFlow : public ::testing::TestWithParam<Words> {
 protected:
  // Taps through the pages a level shows before driving, until its pause button shows.
  void startDriving(probe::Session& session) {
    const char* pages[] = {"StartGame", "ShowStartButton", "OKOnFullNotification", "OnContinue",
                           "SelectRHC"};
    constexpr int kLooks = 80;  // a quarter second each
    for (int look = 0; look < kLooks; ++look) {
      Json state = ask(session, "state");
      if (contains(state["actions"], "_Pause")) {
        return;
      }
      for (const char* page : pages) {
        if (contains(state["actions"], page)) {
          ask(session, std::string("tap ") + page);
          break;
        }
      }
      ask(session, "wait 0.25");
    }
    FAIL() << "the level's controls never showed: " << ask(session, "state").dump();
  }
};

TEST_P(MenuFlow, FromTheTitleIntoTheFirstLessonAndBackToTheList) {
  const Words& words = GetParam();
  testsupport::TempDir dir;
  app::Options options;
  options.dataDir = dir.str();
  options.language = words.language;
  probe::Session session(options);
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ASSERT_EQ(ask(session, "state")["activeScene"], "Intro");

  ask(session, "tap TapToContinue");
  Json chooser = ask(session, "state");
  EXPECT_TRUE(contains(chooser["texts"], words.instructor)) << chooser.dump();
  ask(session, "wait 1.5");  // the location permission is asked for a second after the tap
  session.run("tap dialog:Deny");
  ask(session, "tap SelectCharacter:1");
  ask(session, "wait 0.5");
  Json list = ask(session, "state");
  EXPECT_EQ(list["activeScene"], "LevelSelect");
  EXPECT_TRUE(contains(list["texts"], words.lessons)) << list.dump();
  EXPECT_EQ(ask(session, "get CurrentlyChosenCharacter")["value"], "Owen");

  ask(session, "tap BackButton");
  ask(session, "wait 0.5");
  Json home = ask(session, "state");
  EXPECT_EQ(home["activeScene"], "ChapterSelect");
  EXPECT_TRUE(contains(home["texts"], words.home)) << home.dump();
  ask(session, "tap OpenChapter");
  ask(session, "wait 0.5");
  ASSERT_EQ(ask(session, "state")["activeScene"], "LevelSelect");

  ask(session, "tap StartLevel:Level_1_1");
  ask(session, "wait 0.3");
  Json loading = ask(session, "state");
  EXPECT_TRUE(anyStartsWith(loading["texts"], words.loading)) << loading.dump();
  EXPECT_TRUE(loading["actions"].empty()) << "the loading overlay swallows taps";
  startDriving(session);
  Json level = ask(session, "state");
  EXPECT_EQ(level["level"]["number"], 1);
  EXPECT_FALSE(anyStartsWith(level["texts"], words.loading)) << "the overlay has gone";

  ask(session, "tap _Pause");
  Json paused = ask(session, "state");
  EXPECT_TRUE(contains(paused["scenes"], "Pause")) << paused.dump();
  EXPECT_EQ(paused["timeScale"], 0.0);
  EXPECT_TRUE(contains(paused["texts"], words.paused)) << paused.dump();
  ask(session, "tap LevelSelect");
  ask(session, "tap Yes");
  ask(session, "wait 0.5");
  Json back = ask(session, "state");
  EXPECT_EQ(back["activeScene"], "LevelSelect");
  EXPECT_EQ(back["timeScale"], 1.0);
  EXPECT_TRUE(contains(back["actions"], "StartLevel:Level_1_1"));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuFlow,
                         ::testing::Values(Words{"en", "Choose your instructor", "Driving lessons",
                                                 "Choose a mode", "Paused", "LOADING..."},
                                           Words{"zh", "选择你的教练", "驾驶课程", "选择模式",
                                                 "已暂停", "载入中…"}),
                         [](const auto& info) { return std::string(info.param.language); });

app::Options freshInstall(const testsupport::TempDir& dir) {
  app::Options options;
  options.dataDir = dir.str();
  options.language = "en";
  return options;
}

TEST(ModeUnlocks, AWatchedVideoOpensTheChallengesForGood) {
  testsupport::TempDir dir;
  {
    probe::Session session(freshInstall(dir));
    ASSERT_EQ(session.start(), "");
    ask(session, "wait 2.5");
    ask(session, "tap TapToContinue");
    ask(session, "wait 1.5");
    session.run("tap dialog:Deny");
    ask(session, "tap SelectCharacter:0");
    ask(session, "wait 0.5");
    ask(session, "tap BackButton");
    ask(session, "wait 0.5");
    ask(session, "tap OpenMission");
    ask(session, "tap AdFreeChallengeUnlockedNowUnlocked");
    ask(session, "wait 6");  // the stand-in video plays for five seconds
    EXPECT_EQ(ask(session, "get IsChallengesUnlocked")["value"], 1);
    ask(session, "tap ChallengeDriveNowCongrats");
    ask(session, "wait 0.5");
    EXPECT_EQ(ask(session, "state")["activeScene"], "LevelSelect_missions");
  }
  probe::Session again(freshInstall(dir));
  ASSERT_EQ(again.start(), "");
  ask(again, "wait 2.5");
  ask(again, "tap TapToContinue");
  ask(again, "wait 0.5");
  ASSERT_EQ(ask(again, "state")["activeScene"], "ChapterSelect");
  ask(again, "tap OpenMission");
  ask(again, "wait 0.5");
  EXPECT_EQ(ask(again, "state")["activeScene"], "LevelSelect_missions")
      << "no offer the second time";
  EXPECT_EQ(ask(again, "get coinbalance")["value"], 2000) << "a video unlock costs no coins";
}

}  // namespace

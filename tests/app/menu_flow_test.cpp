// The real game, headless, played by taps from a fresh install: the title, the instructor,
// the lessons list, home and back, lesson 1 through its loading overlay, the pause overlay and
// back to the list; in both languages, with the texts of that language on every screen. And a
// mode unlocked by a watched video stays unlocked when the game starts again. Lessons won and
// lost by driving them reach the win screen and the end screen, and lead on from there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;
using probesupport::contains;
using probesupport::crashUntilTheEnd;
using probesupport::firstVisitToHome;
using probesupport::freshInstall;
using probesupport::untilTheControlsShow;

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
  // The back key takes back a confirmation, as its "No" does, and leaves the level paused.
  ask(session, "tap Restart");
  ask(session, "key Escape down");
  ask(session, "key Escape up");
  Json cancelled = ask(session, "state");
  EXPECT_FALSE(contains(cancelled["actions"], "RestartYes")) << cancelled.dump();
  EXPECT_TRUE(contains(cancelled["actions"], "Resume")) << cancelled.dump();
  EXPECT_EQ(cancelled["timeScale"], 0.0);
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

TEST(ModeUnlocks, AWatchedVideoOpensTheChallengesForGood) {
  testsupport::TempDir dir;
  {
    probe::Session session(freshInstall(dir));
    ASSERT_NO_FATAL_FAILURE(firstVisitToHome(session));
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

// Two of the shop's free-coin videos pay for night driving (40000 coins): unlocked by taps, charged
// once, and still open after a restart.
TEST(ModeUnlocks, CoinsFromTheShopsVideosBuyNightDrivingForGood) {
  testsupport::TempDir dir;
  {
    probe::Session session(freshInstall(dir));
    ASSERT_NO_FATAL_FAILURE(firstVisitToHome(session));
    ask(session, "tap OpenStore");
    ask(session, "wait 0.5");
    EXPECT_FALSE(contains(ask(session, "state")["actions"], "OpenNightMode"))
        << "the shop covers the home screen's buttons";
    for (int video = 0; video < 2; ++video) {
      ask(session, "tap BuyCoinPack_2");
      ask(session, "wait 6");  // the stand-in video plays for five seconds
      ask(session, "tap dialog:OK");
    }
    EXPECT_EQ(ask(session, "get coinbalance")["value"], 42000);
    ask(session, "tap BackButton");
    ask(session, "wait 0.5");
    ask(session, "tap OpenNightMode");
    ask(session, "tap ChallengeUnlockedNowUnlockedNight");
    EXPECT_EQ(ask(session, "get coinbalance")["value"], 2000);
    EXPECT_EQ(ask(session, "get IsNightUnlocked")["value"], 1);
    ask(session, "tap ChallengeDriveNowCongratsNight");
    ask(session, "wait 0.5");
    EXPECT_EQ(ask(session, "state")["activeScene"], "LevelSelect_night");
  }
  probe::Session again(freshInstall(dir));
  ASSERT_EQ(again.start(), "");
  ask(again, "wait 2.5");
  ask(again, "tap TapToContinue");
  ask(again, "wait 0.5");
  ask(again, "tap OpenNightMode");
  ask(again, "wait 0.5");
  EXPECT_EQ(ask(again, "state")["activeScene"], "LevelSelect_night") << "no offer the second time";
  EXPECT_EQ(ask(again, "get coinbalance")["value"], 2000) << "charged once";
}

// The text that follows `label` among the visible texts, or empty.
std::string after(const Json& texts, const std::string& label) {
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i] == label) {
      return texts[i + 1].get<std::string>();
    }
  }
  return {};
}

// Title, instructor and the lessons list, by taps.
void toTheLessons(probe::Session& session) {
  ask(session, "wait 2.5");
  ask(session, "tap TapToContinue");
  ask(session, "wait 1.5");
  session.run("tap dialog:Deny");
  ask(session, "tap SelectCharacter:1");
  ask(session, "wait 0.5");
  ASSERT_EQ(ask(session, "state")["activeScene"], "LevelSelect");
}

bool starLit(probe::Session& session, int star) {
  engine::Object* object = session.game().world().find("Canvas/Star" + std::to_string(star));
  auto* image = object != nullptr ? object->get<engine::UiImage>() : nullptr;
  return image != nullptr && image->spritePath.find("star_on") != std::string::npos;
}

// Each lawful run of lesson 2 earns three stars; the fourth lifts the XP level to 2 (ten stars).
TEST(ResultScreens, WinningLessonsByDrivingShowsTheRewardsAndLeadsToTheNextLesson) {
  testsupport::TempDir dir;
  probe::Session session(freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  toTheLessons(session);
  constexpr int kRuns = 4;
  ask(session, "level Level_1_2");
  for (int run = 1; run <= kRuns; ++run) {
    Json drive = ask(session, "drive lawful");
    ASSERT_EQ(drive["result"], "won") << run;
    ASSERT_EQ(drive["stars"], 3) << run;
    ask(session, "wait 0.1");
    Json win = ask(session, "state");
    ASSERT_EQ(win["activeScene"], "InterimScreen") << run;
    EXPECT_NE(session.game().world().find("Canvas/Celebration/Confetti0"), nullptr)
        << "the celebration bursts";
    for (int star = 1; star <= 3; ++star) {
      EXPECT_TRUE(starLit(session, star)) << "star " << star;
    }
    // The balance counts up from the old balance to the stored one.
    const int stored = ask(session, "get coinbalance")["value"].get<int>();
    ask(session, "wait 1");
    const int counting = std::stoi(after(ask(session, "state")["texts"], "Your coins"));
    EXPECT_LT(counting, stored) << run;
    if (run < kRuns) {
      EXPECT_FALSE(contains(win["texts"], "Level up!")) << run;
      ask(session, "wait 5");
      Json counted = ask(session, "state");
      EXPECT_TRUE(contains(counted["texts"], "SUPERB!"));
      EXPECT_EQ(after(counted["texts"], "Your coins"), std::to_string(stored));
      ask(session, "tap Replay");
      untilTheControlsShow(session);
    }
  }
  Json levelUp = ask(session, "state");
  ASSERT_TRUE(contains(levelUp["texts"], "Level up!")) << levelUp.dump();
  const int beforeBonus = ask(session, "get coinbalance")["value"].get<int>();
  ask(session, "tap Collect");
  EXPECT_GT(ask(session, "get coinbalance")["value"].get<int>(), beforeBonus)
      << "a level-up pays its bonus";
  ask(session, "wait 6");

  ask(session, "tap ShowEndScreen");
  ask(session, "wait 0.5");
  Json end = ask(session, "state");
  ASSERT_EQ(end["activeScene"], "GameOver");
  EXPECT_TRUE(contains(end["texts"], "LVL 2")) << end.dump();
  ask(session, "tap OpenNextLevel");
  untilTheControlsShow(session);
  EXPECT_EQ(ask(session, "state")["level"]["number"], 3);
}

TEST(ResultScreens, AWreckedLessonEndsOnTheEndScreenAndTheBackKeyLeadsToTheList) {
  testsupport::TempDir dir;
  probe::Session session(freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  toTheLessons(session);
  ask(session, "level Level_1_6");
  crashUntilTheEnd(session);  // the revive offer waits seven seconds for an answer first
  Json end = ask(session, "state");
  ASSERT_EQ(end["activeScene"], "GameOver") << end.dump();
  EXPECT_TRUE(contains(end["texts"], "LEVEL FAILED!")) << end.dump();
  EXPECT_FALSE(contains(end["actions"], "OpenNextLevel")) << "a first loss opens nothing";
  EXPECT_TRUE(contains(end["actions"], "Replay"));
  ask(session, "key Escape down");
  ask(session, "key Escape up");
  ask(session, "wait 0.5");
  Json list = ask(session, "state");
  EXPECT_EQ(list["activeScene"], "LevelSelect");
  EXPECT_TRUE(contains(list["actions"], "StartLevel:Level_1_1"));
}

}  // namespace

// The home screen is paged; a tap first brings its button's page into view. On a wide screen the
// pages are enlarged, and the cards on the second page must still be reached.
TEST(HomePages, TheSecondPagesCardsAreReachedByTapAtEverySize) {
  const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
  for (auto [width, height] : sizes) {
    for (const std::string card : {"OpenSeasons", "OpenFreeDrive"}) {
      SCOPED_TRACE(card + " at " + std::to_string(width) + "x" + std::to_string(height));
      testsupport::TempDir dir;
      app::Options options = freshInstall(dir);
      options.width = width;
      options.height = height;
      probe::Session session(options);
      firstVisitToHome(session);
      Json answer = Json::parse(session.run("tap " + card));
      EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
  }
}

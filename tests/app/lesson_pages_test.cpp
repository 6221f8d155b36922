// A lesson's opening page, reached from the lesson list as a player does, shows the words and the
// figure of the limit board it teaches: the board pictures carry them as SVG text, which the
// picture loader leaves out, and the page once showed a blank white plate.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using probesupport::ask;
using probesupport::contains;
using probesupport::freshInstall;
using probesupport::Json;

struct Page {
  const char* level;
  std::vector<std::string> board;  // the board's lines, top to bottom
};

// A store made by a first start, with `level` unlocked as winning the one before it does.
void unlock(const testsupport::TempDir& dir, const std::string& level) {
  probesupport::storeAfterFirstStart(dir, "islevelunlocked_" + level, "1");
}

class LessonPage : public ::testing::TestWithParam<Page> {};

TEST_P(LessonPage, ShowsTheWordsAndFigureOfItsLimitBoard) {
  const Page& page = GetParam();
  testsupport::TempDir dir;
  unlock(dir, page.level);
  probe::Session session(freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  probesupport::firstVisitToHome(session);
  ask(session, "tap OpenChapter");
  ask(session, "wait 0.5");
  ask(session, std::string("tap StartLevel:") + page.level);
  Json state;
  for (int look = 0; look < 40 && !contains(state["actions"], "StartGame"); ++look) {
    ask(session, "wait 0.25");
    state = ask(session, "state");
  }
  ASSERT_TRUE(contains(state["actions"], "StartGame")) << state.dump();
  for (const std::string& line : page.board) {
    EXPECT_TRUE(contains(state["texts"], line)) << line << " in " << state["texts"].dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, LessonPage,
                         ::testing::Values(Page{"Level_1_6", {"SPEED", "LIMIT", "15"}},
                                           Page{"Level_1_9", {"MINIMUM", "SPEED", "10"}}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace

// The developer tools in the real game, headless: the collider tool checks every spot of every
// level, and the car spawn tool sets every catalogue car down in a real level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/levels/current_level.h"
#include "game/levels/level_loader.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;

constexpr int kCatalogueCars = 49;
constexpr const char* kLessonPrefix = "Level_1_";

struct Lessons {
  int files = 0;
  int spots = 0;
};

// The shipped lesson files and their spots, as the collider tool walks them.
Lessons shippedLessons() {
  const std::filesystem::path root = KB_ASSET_DIR;
  const auto& map = game::levels::townMap(root);
  Lessons lessons;
  for (const auto& file : game::levels::levelFiles(root / game::levels::kLevelFolder)) {
    if (file.stem().string().rfind(kLessonPrefix, 0) == 0) {
      lessons.files += 1;
      lessons.spots += static_cast<int>(game::levels::loadLevel(file, map).spots.size());
    }
  }
  return lessons;
}

int count(const Json& log, const std::string& colour, const std::string& start) {
  int n = 0;
  for (const auto& line : log["lines"]) {
    const std::string text = line[1];
    n += line[0] == colour && text.rfind(start, 0) == 0 ? 1 : 0;
  }
  return n;
}

class DevtoolsTest : public ::testing::Test {
 protected:
  DevtoolsTest() : session(options()) {
    EXPECT_EQ(session.start(), "");
    ask(session, "wait 3");
  }
  app::Options options() const {
    app::Options o;
    o.dataDir = dir.str();
    o.offline = false;
    o.language = "en";
    return o;
  }

  testsupport::TempDir dir;
  probe::Session session;
};

TEST_F(DevtoolsTest, EverySpotOfEveryLevelIsGreen) {
  ask(session, "devtool open CarLevelTestAuto");
  const Lessons lessons = shippedLessons();
  ask(session, "wait " + std::to_string(20 * lessons.files));
  Json log = ask(session, "devtool log");
  EXPECT_EQ(log["red"], 0) << log.dump();
  EXPECT_EQ(count(log, "green", "---AutoLevel"), 2 * lessons.spots) << log.dump();
  EXPECT_EQ(count(log, "yellow", "---AutoLevel level : "), lessons.files);
  const std::string summary =
      "---AutoLevel all levels checked : " + std::to_string(lessons.spots) + " spots, 0 wrong";
  EXPECT_EQ(count(log, "yellow", summary), 1);
  EXPECT_EQ(ask(session, "state")["activeScene"], "GameOver") << "the last level's end screen";
}

TEST_F(DevtoolsTest, EveryCatalogueCarStandsCalmInTheFirstLevel) {
  ask(session, "devtool open CarFallTest");
  ask(session, "key T down");
  ask(session, "key T up");
  // A car every 5 s of game time at six times normal speed, and the hop to the next level.
  ask(session, "wait 50");
  Json log = ask(session, "devtool log");
  EXPECT_EQ(log["red"], 0) << log.dump();
  EXPECT_GE(count(log, "green", "--- car is Okay! : "), kCatalogueCars) << log.dump();
  EXPECT_EQ(count(log, "plain", "Level Num : 1"), 1);
  EXPECT_EQ(count(log, "plain", "Level Num : 2"), 1) << "the pass goes on in the next level";
  Json state = ask(session, "state");
  EXPECT_EQ(state["level"]["number"], 2) << state.dump();
}

TEST_F(DevtoolsTest, OnlyTheTestScenesOpen) {
  Json refused = Json::parse(session.run("devtool open Main"));
  EXPECT_FALSE(refused["ok"].get<bool>());
}

}  // namespace

// The developer tools in the real game, headless: the collider tools check the spots of the
// levels, the car spawn tools set catalogue cars down in a real level, and the small tools
// read out the win screen, the colour picker and the ideal-time score.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include <glm/glm.hpp>

#include "game/garage/car_catalogue.h"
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
  for (const char* scene : {"CarLevelTest", "DynamicRange", "InterimTester", "PlayTest", "Demo1",
                            "ColorChanger", "Caltime"}) {
    ask(session, std::string("devtool open ") + scene);
  }
  Json refused = Json::parse(session.run("devtool open Main"));
  EXPECT_FALSE(refused["ok"].get<bool>());
}

void press(probe::Session& session, const std::string& key) {
  ask(session, "key " + key + " down");
  ask(session, "key " + key + " up");
  ask(session, "wait 2");  // the drop's verdict comes a second after it
}

// A lesson of four checkpoints: every volume is measured at each press of 1, and the car
// dropped into spots 0 and 1 in turn is taken by each.
TEST_F(DevtoolsTest, TheKeyToolDropsTheCarIntoEachSpotInTurn) {
  ask(session, "devtool open CarLevelTest");
  press(session, "0");
  press(session, "1");
  press(session, "1");
  Json log = ask(session, "devtool log");
  EXPECT_EQ(log["red"], 0) << log.dump();
  EXPECT_EQ(count(log, "plain", "Found an object - distance: "), 1);
  EXPECT_EQ(count(log, "green", "--- Collider is placed sufficiently high : "), 2 * 4);
  EXPECT_EQ(count(log, "green", "--- Collider is bigger than distance from ground : "), 2 * 4);
  EXPECT_EQ(count(log, "green", "--- checkpoint is okay! : 0"), 1) << log.dump();
  EXPECT_EQ(count(log, "green", "--- checkpoint is okay! : 1"), 1) << log.dump();
}

// Key L moves the test on without a drop, so the car lands in spot 1 while spot 0 is still the
// one to reach: the spot does not take it, and the tool says so.
TEST_F(DevtoolsTest, TheKeyToolReportsASpotThatDoesNotTakeTheCar) {
  ask(session, "devtool open CarLevelTest");
  press(session, "0");
  press(session, "L");
  press(session, "1");
  Json log = ask(session, "devtool log");
  EXPECT_EQ(count(log, "red", "--- Something wrong with checkpoint : 1"), 1) << log.dump();
  EXPECT_EQ(count(log, "green", "--- checkpoint is okay! : "), 0) << log.dump();
}

const std::string* textStarting(const Json& state, const std::string& start) {
  for (const auto& text : state["texts"]) {
    if (text.get_ref<const std::string&>().rfind(start, 0) == 0) {
      return &text.get_ref<const std::string&>();
    }
  }
  return nullptr;
}

TEST_F(DevtoolsTest, TheWinScreenReadOutShowsTheOffersNumbersOnceShown) {
  ask(session, "devtool open InterimTester");
  ask(session, "level Level_1_1");
  ASSERT_EQ(ask(session, "drive lawful 120")["result"], "won");
  ask(session, "wait 3");
  ASSERT_EQ(ask(session, "state")["activeScene"], "InterimScreen");
  EXPECT_EQ(textStarting(ask(session, "state"), "Garage Car No: "), nullptr) << "hidden at first";
  ask(session, "devtool show InterimTester");
  ask(session, "wait 1.5");
  Json state = ask(session, "state");
  const std::string* info = textStarting(state, "Garage Car No: ");
  ASSERT_NE(info, nullptr) << state.dump();
  const Json stored = ask(session, "get CarUnlockPopUpNumber")["value"];
  const int car = (stored.is_null() ? 0 : stored.get<int>()) + 1;
  const std::string head = "Garage Car No: " + std::to_string(car) + "\n HighestUnlockPrice: ";
  ASSERT_EQ(info->rfind(head, 0), 0u) << *info;
  const int price = std::stoi(info->substr(head.size()));
  const int balance = ask(session, "get coinbalance")["value"];
  EXPECT_GT(price, 0) << "the lesson's coins afford a car";
  EXPECT_LE(price, balance);
  ask(session, "tap SimulateInterim");
  ask(session, "wait 2");
  EXPECT_EQ(ask(session, "state")["activeScene"], "InterimScreen") << "the win screen again";
}

TEST_F(DevtoolsTest, TheNextCarButtonSetsDownTheCatalogueCarsInGarageOrder) {
  ask(session, "devtool open PlayTest");
  ask(session, "level Level_1_1");
  const auto& cars = game::CarDynamicData::carDynamicData->SortedDynamicCars;
  ASSERT_GE(cars.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ask(session, "tap PlayTest");
    ask(session, "wait 1");
    Json state = ask(session, "state");
    EXPECT_EQ(state["car"]["name"], cars[i].CarName) << state.dump();
  }
}

// The channels of the swatch's text, "R r\nG g\nB b".
glm::vec3 channels(const Json& state) {
  const std::string* text = textStarting(state, "R ");
  glm::vec3 rgb(-1);
  if (text != nullptr) {
    std::sscanf(text->c_str(), "R %f\nG %f\nB %f", &rgb.r, &rgb.g, &rgb.b);
  }
  return rgb;
}

TEST_F(DevtoolsTest, TheColourDemoSpellsOutThePickedColour) {
  ask(session, "devtool open Demo1");
  ask(session, "wait 0.1");
  EXPECT_GT(channels(ask(session, "state")).r, 250) << "the wheel's white centre at first";
  // The wheel's left and right edges at 1280x720: red and cyan.
  const struct {
    const char* at;
    glm::bvec3 full;  // the channels near 255; the others are near 0
  } edges[] = {{"212 360", {true, false, false}}, {"588 360", {false, true, true}}};
  for (const auto& edge : edges) {
    ask(session, std::string("touch 1 down ") + edge.at);
    ask(session, std::string("touch 1 up ") + edge.at);
    ask(session, "wait 0.1");
    const glm::vec3 rgb = channels(ask(session, "state"));
    for (int c = 0; c < 3; ++c) {
      if (edge.full[c]) {
        EXPECT_GT(rgb[c], 250) << edge.at << " channel " << c;
      } else {
        EXPECT_LT(rgb[c], 40) << edge.at << " channel " << c;
      }
    }
  }
}

TEST_F(DevtoolsTest, TheScoreProbeLogsTheIdealTimeOfItsSample) {
  ask(session, "devtool open Caltime");
  ask(session, "wait 0.1");
  EXPECT_EQ(count(ask(session, "devtool log"), "plain", "ideal time:0.5"), 1);
}

}  // namespace

// The spot checks of the collider tool: the verdicts by the numbers, and measured in a world on
// spots set down right and wrong on purpose.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/devtools/car_level_test_auto.h"
#include "game/devtools/dev_log.h"
#include "game/devtools/spot_check.h"
#include "game/devtools/spot_probe.h"
#include "game/game_fixture.h"
#include "game/level/game_manager.h"
#include "game/rules/main_parker.h"
#include "game/rules/park_check.h"

namespace game::devtools {
namespace {

TEST(SpotVerdicts, HeightAndReachByTheNumbers) {
  struct Case {
    const char* what;
    SpotKind kind;
    float reachBelow;
    std::optional<float> ground;
    bool high;
    bool reaches;
    float difference;
  };
  // The difference is the reach minus the ground distance: 1.5 - 0.8 = 0.7, and 0.5 - 1.0 = -0.5
  // where the volume stops short. The height verdict runs opposite ways for the two kinds: a
  // checkpoint passes at 1.0 and fails at 0.8, while a bay marker passes at 1.0 and fails at 1.5.
  // With no ground found both verdicts are false and the difference is the whole reach.
  const Case cases[] = {
      {"checkpoint 0.8 m up", SpotKind::Checkpoint, 1.5f, 0.8f, false, true, 0.7f},
      {"checkpoint 1.2 m up", SpotKind::Checkpoint, 1.5f, 1.2f, true, true, 0.3f},
      {"checkpoint reaching 0.5 m, 1 m up", SpotKind::Checkpoint, 0.5f, 1.0f, true, false, -0.5f},
      {"bay marker 1.5 m up", SpotKind::Parking, 2.0f, 1.5f, false, true, 0.5f},
      {"bay marker 1 m up", SpotKind::Parking, 2.0f, 1.0f, true, true, 1.0f},
      {"nothing below", SpotKind::Checkpoint, 1.5f, std::nullopt, false, false, 1.5f},
  };
  for (const Case& c : cases) {
    SpotMeasure measure{c.reachBelow, c.ground};
    EXPECT_EQ(placedHighEnough(c.kind, measure), c.high) << c.what;
    EXPECT_EQ(reachesGround(measure), c.reaches) << c.what;
    EXPECT_NEAR(heightDifference(measure), c.difference, 1e-5f) << c.what;
  }
}

// The arguments are the centre and the two opposite corners of the box, and the result is the drop
// from the centre to the box's underside: 1 - 0.5 = 0.5, then 1.25 + 0.25 = 1.5. The second box is
// not centred on the probe in x and z by accident of size alone; only the heights enter the
// expected number.
TEST(SpotVerdicts, ReachIsMeasuredFromAProbeFarBelow) {
  EXPECT_NEAR(reachBelowCentre({3, 1, 4}, {2, 0.5f, 3}, {4, 1.5f, 5}), 0.5f, 1e-4f);
  EXPECT_NEAR(reachBelowCentre({0, 1.25f, 0}, {-4, -0.25f, -1}, {4, 2.75f, 1}), 1.5f, 1e-4f);
}

// The log is shared by the whole process, so it is emptied before each test. Otherwise a line left
// by an earlier test could satisfy logged().
class SpotLogTest : public testing_support::GameTest {
 protected:
  SpotLogTest() { DevLog::clear(); }
  // Colour and text must both match one line exactly, wherever it stands in the log. The order of
  // the lines is not checked here.
  bool logged(LineColour colour, const std::string& text) const {
    for (const auto& line : DevLog::lines()) {
      if (line.colour == colour && line.text == text) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(SpotLogTest, TheLevelByLevelLinesNameTheSpotAndItsKind) {
  EXPECT_FALSE(logAutoCheck(3, SpotKind::Checkpoint, {0.5f, 1.0f}));
  EXPECT_TRUE(
      logged(LineColour::Green,
             "---AutoLevel Checkpoint Collider is placed sufficiently high : 3 checkpoint"));
  EXPECT_TRUE(
      logged(LineColour::Plain, "difference between Checkpoint Height and Collider : -0.5"));
  EXPECT_TRUE(logged(LineColour::Red,
                     "---AutoLevel Checkpoint Collider is smaller than distance "
                     "from ground : 3 checkpoint"));

  EXPECT_FALSE(logAutoCheck(1, SpotKind::Parking, {2.0f, 1.5f}));
  EXPECT_TRUE(logged(LineColour::Red,
                     "---AutoLevel Parking Collider is not placed high enough : 1 parking"));
  // The text is compared whole, so the two spaces after "Parking" are part of what is expected.
  EXPECT_TRUE(logged(LineColour::Plain, "difference between Parking  Height and Collider : 0.5"));
  EXPECT_TRUE(logAutoCheck(2, SpotKind::Parking, {0.5f, 0.25f}));
  // The reach verdict has to be the last line written by a check, because only the newest line is
  // looked at here.
  EXPECT_EQ(DevLog::richText(DevLog::lines().back()),
            "<color=green>---AutoLevel Parking Collider is bigger than distance from ground : 2 "
            "parking</color>");
}

// A flat road at y 0 and spots built as a level builds them, or wrongly.
class SpotWorldTest : public SpotLogTest {
 protected:
  static constexpr float kRoadHalfSize = 100.0f;  // m

  SpotWorldTest() {
    physics = &world.addSystem<engine::PhysicsSystem>();
    engine::Object& road = world.create("road");
    const float h = kRoadHalfSize;
    // The corners are listed so that both triangles face up by the right-hand rule. The road
    // covers 100 m each way from the origin, well beyond the spots, which stand within 30 m of it.
    road.add<engine::MeshCollider>().setMesh({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}},
                                             {0, 2, 1, 0, 3, 2});
  }

  // Builds one spot with its trigger box as a child. The underside of the box lies at centreHeight
  // minus half of size.y above the spot, so those two arguments decide whether it touches the
  // road. Giving a markerHeight makes the spot a bay; leaving it out makes it a checkpoint.
  MainParker& spot(const glm::vec3& at, const glm::vec3& size, float centreHeight,
                   std::optional<float> markerHeight = std::nullopt) {
    engine::World::BuildScope scope(world);
    engine::Object& spot = world.create("Spot");
    spot.setPosition(at);
    // The turn is about the vertical axis, so it changes the box's extent along x and z in the
    // world but leaves its heights as given.
    spot.setEulerAngles({0, 30, 0});
    auto& parker = spot.add<MainParker>();
    parker._checkpoint = !markerHeight;  // a bay carries its marker
    engine::Object& trigger = world.create("Trigger", &spot);
    trigger.setTag(MainParker::kParkTag);
    auto& box = trigger.add<engine::BoxCollider>();
    box.setSize(size);
    box.setCenter({0, centreHeight, 0});
    box.setTrigger(true);
    trigger.add<ParkCheck>();
    if (markerHeight) {
      engine::Object& marker = world.create(kBayMarkerName, &spot);
      marker.setPosition(at + glm::vec3(0, *markerHeight, 0));
    }
    return parker;
  }

  // The world is built from the clock, the random source and the registry, so they are declared
  // before it: members are constructed in this order and destroyed in reverse.
  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  engine::PhysicsSystem* physics = nullptr;
};

TEST_F(SpotWorldTest, MeasuresTurnedVolumesAndBayMarkersAgainstTheRoad) {
  // The underside is at 1.25 - 1.5 = -0.25, a little below the road, so this checkpoint reaches
  // the ground.
  MainParker& checkpoint = spot({10, 0, 5}, {8, 3, 2}, 1.25f);
  // Half of the 1 m height below a centre at 2.5 puts the underside at 2.0, clear of the road.
  MainParker& floating = spot({-20, 0, 5}, {8, 1, 2}, 2.5f);
  // The two bays have the same trigger box and differ only in marker height, 1.5 against 0.5, so a
  // different height verdict can come only from the marker.
  MainParker& highBay = spot({0, 0, -30}, {0.8f, 1, 1.07f}, 0.25f, 1.5f);
  MainParker& bay = spot({0, 0, 30}, {0.8f, 1, 1.07f}, 0.25f, 0.5f);
  world.frame(0.02);

  auto good = measureSpot(*physics, checkpoint);
  // Both the measurement and the ground distance inside it are optional. The assertion ends the
  // test before either empty value could be dereferenced.
  ASSERT_TRUE(good && good->measure.ground);
  EXPECT_EQ(good->kind, SpotKind::Checkpoint);
  EXPECT_NEAR(*good->measure.ground, 1.25f, 0.01f);
  EXPECT_NEAR(good->measure.reachBelow, 1.5f, 0.01f);
  EXPECT_TRUE(logAutoCheck(0, good->kind, good->measure));

  auto wrong = measureSpot(*physics, floating);
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(reachesGround(wrong->measure)) << "it floats 2 m over the road";

  auto high = measureSpot(*physics, highBay);
  ASSERT_TRUE(high && high->measure.ground);
  EXPECT_EQ(high->kind, SpotKind::Parking);
  EXPECT_NEAR(*high->measure.ground, 1.5f, 0.01f) << "the marker's height counts";
  EXPECT_FALSE(placedHighEnough(high->kind, high->measure));
  auto low = measureSpot(*physics, bay);
  ASSERT_TRUE(low);
  EXPECT_TRUE(logAutoCheck(3, low->kind, low->measure));
}

TEST_F(SpotWorldTest, TheAutoToolReportsTheWrongSpotOfALevelRedAndWinsIt) {
  MainParker& good = spot({10, 0, 5}, {8, 3, 2}, 1.25f);
  MainParker& floating = spot({-20, 0, 5}, {8, 1, 2}, 2.5f);
  GameManager* manager = nullptr;
  CarLevelTestAuto* tool = nullptr;
  {
    engine::World::BuildScope scope(world);
    engine::Object& level = world.create("level");
    level.setActive(false);  // present for the tool; its own frame never runs
    manager = &level.add<GameManager>();
    manager->allParkings = {&good, &floating};
    tool = &world.create("CarLevelTestAuto").add<CarLevelTestAuto>();
  }
  // The level object is inactive, so the current manager is set by hand for the tool to find.
  GameManager::gameManager = manager;
  // The loop ends at the first frame with a count, or after 600 frames, 12 simulated seconds, so a
  // tool that never reports fails the test instead of hanging it. Both spots must be counted by
  // that same frame for the count of 2 to hold.
  for (int frame = 0; frame < 600 && tool->spotsChecked == 0; ++frame) {
    clock.advance(0.02);
    world.frame(0.02);
  }
  // The fixture's members, the world among them, are destroyed before the base class resets the
  // statics. Clearing the pointer here keeps it from outliving the manager it points to.
  GameManager::gameManager = nullptr;
  EXPECT_EQ(tool->spotsChecked, 2);
  EXPECT_EQ(tool->spotsWrong, 1);
  EXPECT_TRUE(logged(LineColour::Green,
                     "---AutoLevel Checkpoint Collider is bigger than distance "
                     "from ground : 0 checkpoint"));
  EXPECT_TRUE(logged(LineColour::Red,
                     "---AutoLevel Checkpoint Collider is smaller than distance "
                     "from ground : 1 checkpoint"));
  // The level is won although one of its spots was reported wrong.
  EXPECT_EQ(manager->currentGameState, GameManager::AllGameStates::GAMEWIN);
}

}  // namespace
}  // namespace game::devtools

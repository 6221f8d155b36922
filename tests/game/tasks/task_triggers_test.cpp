// Task scenes set off by the player's car in a running level: what each starts, what it leaves
// alone, and what it does only once.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/level_fixture.h"
#include "game/tasks/task_triggers.h"
#include "game/traffic/crossing_pedestrian.h"

namespace game {
namespace {

// The level's only spot is 500 m ahead, well beyond the triggers at 10 to 40 m, so parking does
// not interfere with the tasks.
class TaskTriggers : public testing_support::LevelTest {
 protected:
  void SetUp() override { loadLevel({{500, true, ""}}); }

  // A trigger volume across the road at `z`, reporting to the components of its object.
  engine::Object& triggerAt(float z, const char* name = "Task") {
    engine::Object& zone = world->create(name);
    zone.setPosition({0, 0, z});
    // A kinematic body without gravity keeps the zone where it was put. The box is 2 m deep, so a
    // trigger at 10 covers z from 9 to 11.
    auto& body = zone.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& box = zone.add<engine::BoxCollider>();
    box.setSize({8, 3, 2});
    box.setTrigger(true);
    return zone;
  }

  // Makes an animator with one state per name, each backed by a clip of 1 s. The clips carry just
  // a name and a length, so tests can check the state or the enabled flag but no movement.
  engine::Animator& animator(std::vector<std::string> states, bool enabled) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (auto& state : states) {
      auto clip = std::make_shared<engine::AnimationClip>();
      clip->name = state;
      clip->length = 1;
      controller->state(state, clip);
    }
    auto& made = world->create("Animated").add<engine::Animator>();
    made.setController(controller);
    made.setEnabled(enabled);
    return made;
  }
};

TEST_F(TaskTriggers, AnimationStartersWaitForTheCarAndTheTollBoothForItsButton) {
  auto& train = triggerAt(10).add<Train_Trigger>();
  auto& bridge = triggerAt(20).add<OpenBridge_Trigger>();
  auto& rocks = triggerAt(30).add<FallingRocks_Trigger>();
  auto& toll = triggerAt(40).add<TollBooth_Trigger>();
  // `list` refers to the component's own list, so adding to it in the loop below hands the
  // animator to that trigger. The toll booth comes last because the drive-through loop covers only
  // the first three cases.
  struct Case {
    std::vector<engine::Ref<engine::Animator>>& list;
    engine::Animator* made = nullptr;
    float z;
  } cases[] = {{train.allTrainAnimators(), nullptr, 10},
               {bridge.allBridgeAnimators(), nullptr, 20},
               {rocks.allFallingRocksAnimators(), nullptr, 30},
               {toll.allTollBoothAnimators(), nullptr, 40}};
  for (auto& c : cases) {
    c.made = &animator({"Play"}, false);
    c.list.emplace_back(c.made);
  }
  run(0.1);
  // The cases are in order of distance. Checking that an animator is still off just before the car
  // drives to its trigger also shows that the earlier triggers did not start it.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(cases[i].made->enabled()) << "before the car, case " << i;
    driveTo(cases[i].z, 10, false);
    run(0.05);
    EXPECT_TRUE(cases[i].made->enabled()) << "once the car is in, case " << i;
  }
  driveTo(40, 10, true);
  run(0.1);
  EXPECT_FALSE(cases[3].made->enabled()) << "entering the toll booth does nothing by itself";
  ASSERT_TRUE(toll.call("OKButton"));
  EXPECT_TRUE(cases[3].made->enabled());
}

TEST_F(TaskTriggers, GatesPlayTheOtherStateOnEachPassAndNeverToggleBack) {
  // A gate's side never changes; a pass only swaps open and closed. A right gate that starts
  // closed goes from "close" to "openright", and a left gate that starts open goes from "openleft"
  // to "closeleft".
  struct Case {
    bool open, right;
    const char* start;
    const char* passed;
  } cases[] = {{true, true, "openright", "close"},
               {true, false, "openleft", "closeleft"},
               {false, true, "close", "openright"},
               {false, false, "closeleft", "openleft"}};
  // Two gate triggers over the same gates: the car passes both.
  auto& first = triggerAt(10).add<ToggleGates>();
  // Both triggers list the same four gates, so the second pass reaches gates that have already
  // changed. They must keep the `passed` state rather than return to `start`.
  auto& second = triggerAt(20).add<ToggleGates>();
  std::vector<engine::Animator*> animators;
  for (const auto& c : cases) {
    // The animators get the same states in the same order, so a differing start state must come
    // from the gate's flags. The third gate starts in "close" although "openright" was added
    // first.
    animators.push_back(&animator({"openright", "openleft", "close", "closeleft"}, true));
    auto& gate = animators.back()->object().add<Gateentry>();
    gate.gateanim = animators.back();
    gate.atStartOpen = c.open;
    gate.isRight = c.right;
    first.gates.emplace_back(&gate);
    second.gates.emplace_back(&gate);
  }
  run(0.1);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(animators[i]->currentState(), cases[i].start) << i;
  }
  // Stopping points of 12 and 22 lie beyond the far edges of the triggers, at 11 and 21, and 12 is
  // still short of the second one.
  driveTo(12, 10, false);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(animators[i]->currentState(), cases[i].passed) << "first pass " << i;
  }
  driveTo(22, 10, false);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(animators[i]->currentState(), cases[i].passed) << "second pass " << i;
  }
}

TEST_F(TaskTriggers, TheBusStopFiresOnceAndItsTailLightsGoOutTenSecondsLater) {
  engine::Object& zone = triggerAt(10);
  auto& stop = zone.add<BusStopTrigger>();
  auto& stop1 = animator({"Pull"}, false);
  auto& stop2 = animator({"Doors"}, false);
  engine::Object& tail = world->create("TailLights");
  tail.setActive(false);
  stop.stop1 = &stop1;
  stop.stop2 = &stop2;
  stop.tailLights = &tail;
  run(0.1);
  driveTo(10, 10, true);
  EXPECT_TRUE(stop1.enabled());
  EXPECT_TRUE(stop2.enabled());
  EXPECT_TRUE(tail.activeSelf());
  EXPECT_FALSE(zone.get<engine::BoxCollider>()->enabled()) << "the trigger fires once";
  // The lights came on when the car entered, before driveTo returned, and that gap uses up part of
  // the 0.3 s margin. The next 0.5 s carries the clock past the full delay.
  run(BusStopTrigger::kTailLightSeconds - 0.3);
  EXPECT_TRUE(tail.activeSelf());
  run(0.5);
  EXPECT_FALSE(tail.activeSelf());
}

TEST_F(TaskTriggers, TheTowedThingHangsOnTheCarOnceTheCarReachesIt) {
  engine::Object& trailer = world->create("Trailer");
  trailer.setPosition({0, 0, 12});
  // The only collider here is a trigger, which rests on nothing, so with gravity the trailer would
  // fall through the road.
  trailer.add<engine::RigidBody>().setUseGravity(false);
  auto& hitch = trailer.add<engine::BoxCollider>();
  hitch.setSize({4, 2, 2});
  hitch.setTrigger(true);
  auto& hinge = trailer.add<engine::HingeJoint>();
  trailer.add<Tow_Trigger>();
  run(0.1);
  EXPECT_EQ(hinge.connectedBody(), nullptr);
  // The hitch covers z from 11 to 13. The car's origin stops short of it at 10.5, so it is the
  // front of the body that touches.
  driveTo(10.5f, 6, true);
  EXPECT_EQ(hinge.connectedBody(), &carBody());
}

TEST_F(TaskTriggers, TheBikeStandsWhileTheCarIsInItsTriggerAndRidesOnOnceItLeaves) {
  auto& stop = triggerAt(10).add<BikeStopTrigger>();
  auto& pedal = animator({"Ride"}, true);
  auto& bike = pedal.object().add<MoveForward>();
  stop.myObject = &bike;
  stop.myObjectAnime = &pedal;
  run(0.1);
  // At 9 the car stands within the trigger, which spans 9 to 11; at 20 it is well clear. Stopping
  // inside matters, as a car rolling through could leave before the checks.
  driveTo(9, 6, true);
  run(0.1);
  EXPECT_FALSE(bike.enabled());
  EXPECT_FALSE(pedal.enabled());
  driveTo(20, 10, true);
  run(0.1);
  EXPECT_TRUE(bike.enabled());
  EXPECT_TRUE(pedal.enabled());
}

TEST_F(TaskTriggers, TheTrainIsRepaintedInLevelSeventyThreeOnly) {
  for (int level : {72, 73}) {
    // Set before the component is created, so the number is in place whenever the component reads
    // it. Both rounds share one world, so each makes its own coach and checks that one alone.
    manager().thisLevelNumber = level;
    auto original = std::make_shared<engine::Material>();
    auto paint = std::make_shared<engine::Material>();
    auto& renderer = world->create("Coach").add<engine::MeshRenderer>(nullptr, original);
    auto& change = world->create("TrainColor").add<TrainColorChange>();
    change.mat1 = paint;
    change.ren1.emplace_back(&renderer);
    run(0.05);
    // Compares two truths: in level 72 the coach must not have the paint, and in level 73 it must.
    EXPECT_EQ(renderer.parts.front().material == paint, level == 73) << level;
  }
}

}  // namespace
}  // namespace game

// The task scenes as a level line builds them: each kind stands up its model and behaviour, every
// animated part its clips name exists, the starters wait for the car, and the crossing plays in
// order: lamps and arms first, then the train, then the road opens again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kinds.h"
#include "game/rules/task_barriers.h"
#include "game/tasks/task_triggers.h"
#include "scenes/tasks/task_kinds.h"

namespace scenes::tasks {
namespace {

// Stands up single zones in an otherwise empty world, without loading a level file. The
// constructor registers the task kinds first, because place() looks each kind up by name and fails
// the test if it isn't there.
class TaskScenes : public testing::Test {
 protected:
  TaskScenes() : world_(clock_, random_, registry_) { registerTaskKinds(); }

  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 50) {
      world_.frame(1.0 / 50);
    }
  }

  // The zone as the level builder makes it: a kinematic body and its trigger volume.
  engine::Object& place(const std::string& kind, nlohmann::json extra = nlohmann::json::object()) {
    engine::Object& zone = world_.create("Zone_" + kind);
    auto& body = zone.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    // The volume is a child of the zone, named as the first volume by the level code's own helper
    // rather than by a literal.
    engine::Object& volume = world_.create(game::levels::volumeName(0), &zone);
    // A box 3 high centred at 1.5 stands on the ground and reaches from 0 to 3.
    volume.setPosition({0, 1.5f, 0});
    auto& box = volume.add<engine::BoxCollider>();
    box.setSize({7, 3, 3});
    box.setTrigger(true);
    game::levels::RuleLine line;
    line.zone = kind;
    line.line = extra;
    // Set after the extra fields are copied in, so the kind asked for wins even if extra has a
    // zone of its own.
    line.line["zone"] = kind;
    const game::levels::ZoneKind* found = game::levels::findZoneKind(kind);
    // ASSERT can't be used in a function that returns a value, so an unknown kind is recorded as a
    // failure and the bare zone is still returned. The null check below keeps that case from
    // crashing.
    EXPECT_NE(found, nullptr) << kind;
    if (found != nullptr && found->attach) {
      found->attach(zone, line);
    }
    return zone;
  }

  // Every path a clip of this animator names, that finds no object.
  static std::vector<std::string> missingParts(engine::Animator& animator) {
    // Resolves each path from the animator's own object, covering both moving tracks and on/off
    // flags. Entries read as "state: path", so a failure names the clip state as well as the part.
    std::vector<std::string> missing;
    for (const auto& state : animator.controller()->states) {
      for (const auto& track : state.clip->tracks) {
        if (engine::trackTarget(animator.object(), track.path) == nullptr) {
          missing.push_back(state.name + ": " + track.path);
        }
      }
      for (const auto& flag : state.clip->flags) {
        if (engine::trackTarget(animator.object(), flag.path) == nullptr) {
          missing.push_back(state.name + ": " + flag.path);
        }
      }
    }
    return missing;
  }

  engine::SimulatedClock clock_{0};
  engine::Random random_{1};
  engine::SceneRegistry registry_;
  // Comes last because it is built from the three members above, which must exist before it and
  // outlive it.
  engine::World world_;
};

TEST_F(TaskScenes, EachKindBuildsItsBehaviourAndItsClipsMoveRealParts) {
  using Check = std::function<bool(engine::Object&)>;
  // One row per kind: a check that the expected behaviour was attached, and whether its animators
  // start disabled. The behaviour pointers turn into true or false through the std::function's
  // bool result.
  struct Case {
    const char* kind;
    Check behaviour;
    bool animatorsWait;  // disabled until the car comes
  } cases[] = {
      {"train", [](engine::Object& z) { return z.get<game::Train_Trigger>() != nullptr; }, true},
      {"opening_bridge", [](engine::Object& z) { return z.get<game::OpenBridge_Trigger>(); }, true},
      {"falling_rocks", [](engine::Object& z) { return z.get<game::FallingRocks_Trigger>(); },
       true},
      {"toll_booth", [](engine::Object& z) { return z.get<game::TollBooth_Trigger>(); }, true},
      {"bus_stop", [](engine::Object& z) { return z.get<game::BusStopTrigger>(); }, true},
      {"gates", [](engine::Object& z) { return z.get<game::ToggleGates>(); }, false},
      {"barrier_arm", [](engine::Object& z) { return z.get<game::GatePassScript>(); }, false},
      {"key", [](engine::Object& z) { return z.get<game::Key>(); }, false},
  };
  for (const Case& c : cases) {
    engine::Object& zone = place(c.kind);
    EXPECT_TRUE(c.behaviour(zone)) << c.kind;
    for (auto* animator : zone.getAllInChildren<engine::Animator>(true)) {
      // Compared with an empty list instead of testing empty(), so a failure prints the paths that
      // weren't found.
      EXPECT_EQ(missingParts(*animator), std::vector<std::string>{}) << c.kind;
      EXPECT_EQ(animator->enabled(), !c.animatorsWait) << c.kind;
    }
  }
}

TEST_F(TaskScenes, TheTrailerWaitsOnItsHitchForTheCar) {
  place("tow");
  run(0.1);
  // Searched for in the whole world, not on the zone, so the check doesn't depend on which object
  // carries the trigger.
  auto* tow = world_.findComponent<game::Tow_Trigger>();
  ASSERT_NE(tow, nullptr);
  EXPECT_NE(tow->object().get<engine::HingeJoint>(), nullptr);
  bool hitch = false;
  // One trigger box among the trailer's colliders is enough. The others may be solid.
  for (auto* box : tow->object().getAllInChildren<engine::BoxCollider>()) {
    hitch = hitch || box->isTrigger();
  }
  EXPECT_TRUE(hitch) << "a trigger for the car to reach";
}

TEST_F(TaskScenes, TheCrossingClosesBeforeTheTrainAndOpensAfterIt) {
  engine::Object& zone = place("train");
  run(0.1);
  engine::Object* train = zone.findChild("Crossing/Train");
  engine::Object* arm = zone.findChild("Crossing/ArmNear/Arm");
  engine::Object* lampA = zone.findChild("Crossing/LampsNear/LampA");
  engine::Object* lampB = zone.findChild("Crossing/LampsNear/LampB");
  // Stops the test if a path finds nothing, since everything after this dereferences these
  // pointers.
  ASSERT_TRUE(train && arm && lampA && lampB);
  auto armUp = [&] { return arm->localEulerAngles().z > 80; };
  // Angles wrap at 360, so an arm resting a hair below level reads about 359.5 and must count as
  // down too.
  auto armDown = [&] { return arm->localEulerAngles().z < 1 || arm->localEulerAngles().z > 359; };
  EXPECT_FALSE(train->activeSelf());
  EXPECT_TRUE(armUp());
  EXPECT_FALSE(lampA->activeSelf() || lampB->activeSelf());
  // Called directly in place of a car driving in. The checks that follow are timed from here: 2.5
  // s, then 6.5 s, then 13.5 s.
  zone.get<game::Train_Trigger>()->enableAll();
  run(2.5);
  EXPECT_TRUE(armDown()) << "the arms are down before the train comes";
  // Different states mean exactly one lamp is lit. Both on or both off would fail.
  EXPECT_NE(lampA->activeSelf(), lampB->activeSelf()) << "the lamps take turns";
  EXPECT_FALSE(train->activeSelf());
  run(4.0);
  EXPECT_TRUE(train->activeSelf());
  EXPECT_TRUE(armDown());
  // The train and the arm's parent are both direct children of Crossing, so their local positions
  // share one frame and can be compared. The rails lie 4 units beyond the arm's post along z.
  EXPECT_NEAR(train->local().position.z, arm->parent()->local().position.z + 4.0f, 0.1f)
      << "the train runs on the rails, past the arm";
  // Long enough for the whole sequence to finish, after which the train, arms and lamps must be
  // back in the states checked before the start.
  run(7.0);
  EXPECT_FALSE(train->activeSelf());
  EXPECT_TRUE(armUp()) << "the road opens once the train has gone";
  EXPECT_FALSE(lampA->activeSelf() || lampB->activeSelf());
}

}  // namespace
}  // namespace scenes::tasks

// States, parameters and transitions of an animator, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 50.0;

// Both keys hold the same height, so the clip lasts one second but its pose never moves. The
// object's height then tells which state is showing, or how far a blend between two of them has
// come.
AnimationClipPtr hold(const char* name, float height, WrapMode wrap = WrapMode::Loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->wrap = wrap;
  clip->position("", {{0, {0, height, 0}}, {1, {0, height, 0}}});
  return clip;
}

// Idle at height 0; a "jump" trigger blends over 0.2 s into Jump (height 1), which sends
// "Landed" at 0.5 s and returns to Idle once played through.
std::shared_ptr<AnimatorController> jumper() {
  auto controller = std::make_shared<AnimatorController>();
  controller->state("Idle", hold("idle", 0));
  // The event goes onto a copy of the clip, made here for this controller.
  auto jump = std::make_shared<AnimationClip>(*hold("jump", 1, WrapMode::Once));
  jump->event(0.5, "Landed", "soft");
  controller->state("Jump", jump);
  // Wave has no clip, and no transition here leads to it; the any-state test adds one.
  controller->state("Wave");
  controller->parameter("jump", ParameterType::Trigger);
  controller->transition("Idle", "Jump", 0.2).when("jump", Compare::If);
  // No condition is attached: the full play-through of the one-second clip is what ends Jump. No
  // blend time is given either, so Idle takes over at once.
  controller->transition("Jump", "Idle").after(1.0);
  return controller;
}

// Members are built in the order they are declared: the world needs the clock, random source and
// registry before it, and the person and animator need the world. Keep that order when adding
// members.
struct Fixture {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  Object& person = world.create("Person");
  Animator& animator = person.add<Animator>();
  std::vector<std::string> log;

  Fixture() {
    person.add<Listener>(log);
    animator.setController(jumper());
    // Only Idle and Jump are logged, so entering Wave leaves no entry. The callbacks are added
    // after the controller is set, and the log is expected to stay empty while the animator rests
    // in its starting state.
    for (const char* state : {"Idle", "Jump"}) {
      animator.onStateEnter(state, [this, state] { log.push_back(std::string("enter ") + state); });
      animator.onStateExit(state, [this, state] { log.push_back(std::string("exit ") + state); });
    }
  }
  void run(double seconds) {
    // Rounded because the division may land just beside a whole number: 0.1 s must give 5 frames,
    // not 4.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
      world.frame(kFrame);
    }
  }
  float height() const { return person.local().position.y; }

  // Receives the clip's event as an action of the same name and logs its argument, so "soft"
  // becomes "landed soft".
  class Listener : public Component {
   public:
    explicit Listener(std::vector<std::string>& log) {
      action("Landed",
             [&log](std::string_view how) { log.push_back("landed " + std::string(how)); });
    }
  };
};

TEST(Animator, TriggerStartsABlendedTransitionAndTheEventFiresOnce) {
  Fixture f;
  EXPECT_EQ(f.animator.currentState(), "Idle");
  f.run(0.5);
  EXPECT_EQ(f.animator.currentState(), "Idle");
  EXPECT_TRUE(f.log.empty());

  f.animator.setTrigger("jump");
  // One frame is enough to take the transition. Jump counts as the current state from the start of
  // the blend, not from its end.
  f.run(kFrame);
  EXPECT_EQ(f.animator.currentState(), "Jump");
  EXPECT_TRUE(f.animator.isInTransition());
  EXPECT_FALSE(f.animator.getBool("jump"));  // used up
  EXPECT_EQ(f.log, (std::vector<std::string>{"exit Idle", "enter Jump"}));

  // The blend lasts 0.2 s, or 10 frames. After 5 of them the pose is halfway between Idle's 0 and
  // Jump's 1.
  f.run(0.1);
  EXPECT_NEAR(f.height(), 0.5f, 1e-4f);  // half way through the blend
  f.run(0.1);
  EXPECT_FALSE(f.animator.isInTransition());
  EXPECT_NEAR(f.height(), 1.0f, 1e-4f);

  f.run(1.0);  // Jump plays out and goes back to Idle at once, without a blend
  EXPECT_EQ(f.animator.currentState(), "Idle");
  EXPECT_NEAR(f.height(), 0.0f, 1e-4f);
  EXPECT_EQ(f.log, (std::vector<std::string>{"exit Idle", "enter Jump", "landed soft", "exit Jump",
                                             "enter Idle"}));
  // Two more seconds would show a second landing if the trigger had stayed set or the event had
  // fired again.
  f.run(2.0);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "landed soft"), 1);
}

// Each row gets a world of its own, so no parameter or state carries over. If and IfNot read the
// number as a truth value, with 0 as false, and the rows with equal values pin Greater and Less as
// strict.
TEST(Animator, ConditionsCompareParameters) {
  struct Case {
    Compare compare;
    float threshold;
    float value;
    bool moves;
  };
  const Case cases[] = {
      {Compare::If, 0, 1, true},       {Compare::If, 0, 0, false},
      {Compare::IfNot, 0, 0, true},    {Compare::IfNot, 0, 1, false},
      {Compare::Greater, 2, 3, true},  {Compare::Greater, 2, 2, false},
      {Compare::Less, 2, 1.5f, true},  {Compare::Less, 2, 2, false},
      {Compare::Equals, 4, 4, true},   {Compare::Equals, 4, 5, false},
      {Compare::NotEqual, 4, 5, true}, {Compare::NotEqual, 4, 4, false},
  };
  for (const Case& c : cases) {
    SimulatedClock clock{0};
    Random random{1};
    SceneRegistry scenes;
    World world{clock, random, scenes};
    auto controller = std::make_shared<AnimatorController>();
    controller->state("A");
    controller->state("B");
    controller->transition("A", "B").when("x", c.compare, c.threshold);
    auto& animator = world.create("thing").add<Animator>();
    animator.setController(controller);
    animator.setFloat("x", c.value);
    world.frame(kFrame);
    EXPECT_EQ(animator.currentState(), c.moves ? "B" : "A")
        << static_cast<int>(c.compare) << " " << c.value;
  }
}

TEST(Animator, PlayJumpsAndAnyStateTransitionsReachEveryState) {
  Fixture f;
  auto controller = std::make_shared<AnimatorController>(*jumper());
  // An empty source name makes the transition available from any state.
  controller->transition("", "Wave").when("wave", Compare::If);
  f.animator.setController(controller);
  EXPECT_EQ(f.animator.currentState(), "Idle");

  EXPECT_FALSE(f.animator.play("Nowhere"));
  EXPECT_TRUE(f.animator.play("Jump"));
  EXPECT_FALSE(f.animator.isInTransition());
  // No frame has run since play(), so the pose must have been written by the call itself.
  EXPECT_EQ(f.height(), 1.0f);
  f.animator.setBool("wave", true);
  f.run(kFrame);
  EXPECT_EQ(f.animator.currentState(), "Wave");
  f.run(0.5);
  EXPECT_EQ(f.animator.currentState(), "Wave");  // not into itself again and again
  EXPECT_TRUE(f.animator.getBool("wave"));       // a bool is not used up
}

// Jump needs one second to play out, and 1.5 s of frames run. With the time scale at 0 only the
// animator on unscaled time gets through it and returns to Idle.
TEST(Animator, WaitsWhileTimeIsStoppedUnlessUnscaled) {
  for (bool unscaled : {false, true}) {
    Fixture f;
    f.animator.setUnscaledTime(unscaled);
    f.animator.play("Jump");
    f.world.setTimeScale(0);
    f.run(1.5);
    EXPECT_EQ(f.animator.currentState(), unscaled ? "Idle" : "Jump") << unscaled;
  }
}

}  // namespace
}  // namespace engine

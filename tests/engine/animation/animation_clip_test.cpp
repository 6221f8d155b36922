// Reading clips: values at and between keys, wrap modes, and what a clip writes onto objects.
#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

TEST(AnimationClip, SamplesAtKeysAndBetween) {
  Vec3Track linear{"", Channel::Position, {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {3, {2, 4, 0}}}};
  Vec3Track smooth = linear;
  smooth.interpolation = Interpolation::Smooth;
  struct Case {
    double time;
    glm::vec3 linear;
    glm::vec3 smooth;
  };
  // Smooth: flat at the first and last key, through the middle one with the slope of its
  // neighbours, so the curve swings a little past the keys around it.
  const Case cases[] = {
      {-1, {0, 0, 0}, {0, 0, 0}},
      {0, {0, 0, 0}, {0, 0, 0}},
      {0.25, {0.5, 0, 0}, {0.28125f, -0.0625f, 0}},
      {1, {2, 0, 0}, {2, 0, 0}},
      {2, {2, 2, 0}, {13 / 6.0f, 7 / 3.0f, 0}},
      {3, {2, 4, 0}, {2, 4, 0}},
      {9, {2, 4, 0}, {2, 4, 0}},
  };
  for (const Case& c : cases) {
    glm::vec3 l = linear.at(c.time);
    glm::vec3 s = smooth.at(c.time);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(l[axis], c.linear[axis], 1e-5f) << "linear at " << c.time;
      EXPECT_NEAR(s[axis], c.smooth[axis], 1e-5f) << "smooth at " << c.time;
    }
  }
  ActiveTrack blink{"", {{0, true}, {0.5, false}, {1, true}}};
  EXPECT_TRUE(blink.at(0.49));
  EXPECT_FALSE(blink.at(0.5));
  EXPECT_TRUE(blink.at(2));
}

TEST(AnimationClip, WrapModes) {
  AnimationClip clip;
  clip.position("", {{0, {0, 0, 0}}, {2, {1, 0, 0}}});
  struct Case {
    WrapMode wrap;
    double elapsed;
    double time;
  };
  const Case cases[] = {
      {WrapMode::Once, 1.5, 1.5},     {WrapMode::Once, 7, 2},         {WrapMode::Loop, 2.5, 0.5},
      {WrapMode::Loop, 6.25, 0.25},   {WrapMode::PingPong, 1, 1},     {WrapMode::PingPong, 3, 1},
      {WrapMode::PingPong, 3.5, 0.5}, {WrapMode::PingPong, 4.5, 0.5}, {WrapMode::Loop, -1, 0},
  };
  for (const Case& c : cases) {
    clip.wrap = c.wrap;
    EXPECT_NEAR(clip.sampleTime(c.elapsed), c.time, 1e-9)
        << static_cast<int>(c.wrap) << " after " << c.elapsed;
  }
  clip.event(3.0, "Late");
  EXPECT_EQ(clip.duration(), 3.0);  // events count towards the length
  clip.length = 5;
  EXPECT_EQ(clip.duration(), 5.0);
}

TEST(AnimationClip, AppliesToTheObjectAndItsNamedChildren) {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  Object& person = world.create("Person");
  Object& leg = world.create("Leg", &world.create("Hips", &person));
  Object& hat = world.create("Hat", &person);

  float alpha = -1;
  AnimationClip clip;
  clip.position("", {{0, {0, 0, 0}}, {1, {0, 0, 2}}})
      .rotation("Hips/Leg", {{1, {30, 0, 0}}, {0, {-30, 0, 0}}})  // keys in any order
      .scale("Hat", {{0, {1, 1, 1}}, {1, {2, 2, 2}}})
      .active("Hat", {{0, true}, {0.5, false}})
      .value("Hat", "alpha", {{0, 1}, {1, 0}}, [&](Object&, float value) { alpha = value; })
      .position("Missing", {{0, {9, 9, 9}}});  // a track for no object is skipped

  clip.apply(person, 0.75);
  EXPECT_NEAR(person.local().position.z, 1.5f, 1e-5f);
  EXPECT_NEAR(leg.localEulerAngles().x, 15.0f, 1e-3f);
  EXPECT_NEAR(hat.local().scale.y, 1.75f, 1e-5f);
  EXPECT_FALSE(hat.activeSelf());
  EXPECT_NEAR(alpha, 0.25f, 1e-5f);

  clip.apply(person, 0.25);
  EXPECT_TRUE(hat.activeSelf());  // reaching an inactive child too
  EXPECT_NEAR(leg.localEulerAngles().x, 360.0f - 15.0f, 1e-3f);
}

}  // namespace
}  // namespace engine

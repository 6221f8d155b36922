// Clips playing on an object over frames: time scale, wrap, events.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/clip_animation.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 50.0;  // seconds; whole frames land on the keys below

// A component that records the actions the clip's events call.
class Ears : public Component {
 public:
  // Each entry is the action's name, a colon and the event's argument, so an event without an
  // argument is heard as "Land:".
  explicit Ears(std::vector<std::string>& heard) {
    for (const char* name : {"Pop", "Land"}) {
      action(name, [&heard, name](std::string_view argument) {
        heard.push_back(std::string(name) + ":" + std::string(argument));
      });
    }
  }
};

// The height is twice the clip's time, so a height check is also a check of the time. The events
// sit on the first and last key, where a wrap or a turn could miss them or fire them twice.
AnimationClipPtr popClip(WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Pop";
  clip->wrap = wrap;
  clip->position("", {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
  clip->event(0, "Pop", "up").event(1, "Land");
  return clip;
}

// Declaration order matters: heard must exist before Ears takes a reference to it, and the coin
// and its components need the world.
struct Fixture {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  std::vector<std::string> heard;
  Object& coin = world.create("Coin");
  Ears& ears = coin.add<Ears>(heard);
  ClipAnimation& animation = coin.add<ClipAnimation>();

  void run(double seconds) {
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
      world.frame(kFrame);
    }
  }
  float height() const { return coin.local().position.y; }
};

TEST(ClipAnimation, PlaysOnceFiringEachEventOnce) {
  Fixture f;
  f.animation.addClip(popClip(WrapMode::Once));
  EXPECT_FALSE(f.animation.play("Nope"));
  // Moved away from the clip's first key, so that the 0 below can only come from play().
  f.coin.local().position.y = 5;
  ASSERT_TRUE(f.animation.play("Pop"));
  EXPECT_EQ(f.height(), 0.0f);  // the first frame shows at once
  f.run(0.5);
  EXPECT_NEAR(f.height(), 1.0f, 1e-4f);
  EXPECT_EQ(f.heard, std::vector<std::string>{"Pop:up"});
  // This runs to 1.5 s, half a second past the end: the last pose stays and Land is not repeated.
  f.run(1.0);
  EXPECT_FALSE(f.animation.isPlaying());
  EXPECT_NEAR(f.height(), 2.0f, 1e-6f);
  EXPECT_EQ(f.heard, (std::vector<std::string>{"Pop:up", "Land:"}));
}

TEST(ClipAnimation, LoopAndPingPongRepeatTheirEvents) {
  struct Case {
    WrapMode wrap;
    double seconds;
    int pops;
    int lands;
    float height;
  };
  // Loop for 2.5 s pops at 0, 1 and 2 and lands at 1 and 2, ending at clip time 0.5, height 1.
  // PingPong pops at 0 and 2 and lands at 1 and 3; at 3.2 s it is on its way back at clip time 4 -
  // 3.2 = 0.8, height 1.6.
  const Case cases[] = {
      {WrapMode::Loop, 2.5, 3, 2, 1.0f},
      {WrapMode::PingPong, 2.5, 2, 1, 1.0f},  // out 0-1, back 1-2, out again
      {WrapMode::PingPong, 3.2, 2, 2, 1.6f},  // the turn at 3 s fires once
  };
  for (const Case& c : cases) {
    Fixture f;
    f.animation.addClip(popClip(c.wrap));
    f.animation.play("Pop");
    f.run(c.seconds);
    int pops = static_cast<int>(std::count(f.heard.begin(), f.heard.end(), "Pop:up"));
    int lands = static_cast<int>(std::count(f.heard.begin(), f.heard.end(), "Land:"));
    EXPECT_EQ(pops, c.pops) << static_cast<int>(c.wrap);
    EXPECT_EQ(lands, c.lands) << static_cast<int>(c.wrap);
    EXPECT_NEAR(f.height(), c.height, 1e-3f) << static_cast<int>(c.wrap);
    EXPECT_TRUE(f.animation.isPlaying("Pop"));
  }
}

TEST(ClipAnimation, TimeScaleZeroHoldsAllButUnscaledClips) {
  for (bool unscaled : {false, true}) {
    Fixture f;
    f.animation.addClip(popClip(WrapMode::Once));
    f.animation.setUnscaledTime(unscaled);
    f.animation.play("Pop");
    // Stopped only after play(), so the clip is already under way and just its progress depends on
    // the time scale.
    f.world.setTimeScale(0);
    f.run(0.5);
    EXPECT_NEAR(f.height(), unscaled ? 1.0f : 0.0f, 1e-4f) << unscaled;
    EXPECT_NEAR(f.animation.time(), unscaled ? 0.5 : 0.0, 1e-9) << unscaled;
  }
}

TEST(ClipAnimation, AutoPlaysWhenEnabledAndStopsInPlace) {
  Fixture f;
  f.animation.addClip(popClip(WrapMode::Loop));
  f.animation.setAutoPlay("Pop");
  // The object was active before auto play was set, so it is switched off and on to enable the
  // component anew.
  f.coin.setActive(false);
  f.coin.setActive(true);
  EXPECT_EQ(f.animation.currentClip(), "Pop");
  f.run(0.3);
  f.animation.stop();
  // The clip stopped at 0.3 s, height 0.6. Had it gone on, these frames would have brought it to
  // 1.2.
  f.run(0.3);
  EXPECT_NEAR(f.height(), 0.6f, 1e-4f);
  EXPECT_EQ(f.animation.currentClip(), "");
}

}  // namespace
}  // namespace engine

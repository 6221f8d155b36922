// People walk: legs swing in opposite phase with the arms against them, the body bobs, a
// stride comes back to where it began, and a crowd of them stands on the street in the town.
#include <gtest/gtest.h>

#include "engine/animation/clip_animation.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "scenes/props/people.h"
#include "scenes/town/town_fixture.h"

namespace scenes::props {
namespace {

// Maps an angle from the 0 to 360 range to a signed one, so 340 reads as -20. The walk test
// compares signs and negated angles, which would fail on the raw value.
float pitch(const engine::Object& person, const char* limb) {
  float x = person.findChild(std::string("Body/") + limb)->localEulerAngles().x;
  return x > 180 ? x - 360 : x;
}

// The time is split into 30 equal frames, so the clip advances in small steps yet ends at the
// asked moment, up to rounding.
void play(town::test::TownWorld& town, double seconds) {
  constexpr int kFrames = 30;
  for (int i = 0; i < kFrames; ++i) {
    town.frame(seconds / kFrames);
  }
}

// Poses are compared at the start, a quarter, a half and a whole stride. The play calls add up
// (1/4 + 1/4 + 1/2), so an extra frame between them would shift every later check.
TEST(People, WalkSwingsLegsAndArmsInOppositePhaseAndLoops) {
  town::test::TownWorld town(town::kDayScene);
  engine::Object& person = buildPerson(town.world().persistentScene(), nullptr, 3);
  // A frame of no length lets the clip pose the limbs without moving on from the start of the
  // stride.
  town.frame(0.0);
  ASSERT_TRUE(person.get<engine::ClipAnimation>()->isPlaying(kWalkClip));
  const float left = pitch(person, "LegL"), right = pitch(person, "LegR");
  EXPECT_GT(std::abs(left), 12.0f) << "the legs do not swing";
  EXPECT_NEAR(left, -right, 1.0f);
  // A negative product means that the left arm and left leg are on opposite sides of upright,
  // whichever leads.
  EXPECT_LT(pitch(person, "ArmL") * left, 0.0f) << "an arm swings with its own leg";
  const float start = person.findChild("Body")->local().position.y;
  play(town, kStrideSeconds / 4);
  EXPECT_NEAR(pitch(person, "LegL"), 0.0f, 3.0f) << "mid-step the legs pass upright";
  EXPECT_GT(person.findChild("Body")->local().position.y, start + 0.02f) << "no bob";
  play(town, kStrideSeconds / 4);
  EXPECT_NEAR(pitch(person, "LegL"), -left, 1.0f) << "the other leg leads half a stride on";
  play(town, kStrideSeconds / 2);
  EXPECT_NEAR(pitch(person, "LegL"), left, 1.0f) << "a stride does not come round";
  EXPECT_NEAR(person.findChild("Body")->local().position.y, start, 0.005f);
}

TEST(People, EveryOutfitIsDrawnOnTheStreet) {
  town::test::Painter painter;
  std::string why;
  if (!painter.open(why, 640, 360)) {
    GTEST_SKIP() << "no headless GL here: " << why;
  }
  town::test::TownWorld town(town::kDayScene);
  engine::Scene& scene = town.world().persistentScene();
  engine::Object& eye = town.world().create("Viewer");
  auto& camera = eye.add<engine::Camera>();
  camera.fieldOfView = 50;
  eye.setPosition({198.5f, 2.2f, 51.0f});
  eye.lookAt({198.5f, 0.9f, 60.0f});
  town.frame(0.1);
  // The town is drawn first without people. Its triangle count is taken off the final one, so the
  // camera must stay put between the two drawings.
  painter.renderer().draw(town.world(), nullptr);
  const int empty = painter.renderer().lastTriangles();
  // The numbers passed to buildPerson run from -2 to kOutfitCount - 1, so each outfit from 0 up is
  // built once and two negative numbers are tried as well.
  for (int i = 0; i < kOutfitCount + 2; ++i) {
    engine::Object& person = buildPerson(scene, nullptr, i - 2);
    // Rows of five, with odd figures set half a metre back so that they hide each other less.
    // Figure 7 stands at x 198.2, z 60.1.
    person.setPosition({196.0f + (i % 5) * 1.1f, 0.16f, 58.0f + (i / 5) * 1.6f + (i % 2) * 0.5f});
    person.setEulerAngles({0, (i % 3) * 70.0f - 60.0f, 0});
  }
  // The new figures get a frame to take up their pose before they are drawn.
  town.frame(0.3);
  painter.renderer().draw(town.world(), nullptr);
  const engine::Image image = painter.renderer().readPixels();
  // An empty path means no picture is wanted, and the test goes on without saving one.
  if (const std::string path = town::test::shotPath("people"); !path.empty()) {
    engine::savePng(image, path);
  }
  // Every figure is drawn, outfits past the last wrapping round to the first.
  EXPECT_GT(painter.renderer().lastTriangles() - empty, (kOutfitCount + 2) * 150);
}

}  // namespace
}  // namespace scenes::props

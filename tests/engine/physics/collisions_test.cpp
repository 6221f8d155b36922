// Collision calls: one enter per touch, with what hit what and how hard.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Collisions = PhysicsTest;

TEST_F(Collisions, LandingReportsOneEnterWithImpactSpeedNormalAndImpulseToBothSides) {
  BoxCollider& floor = ground();
  ContactLog& floorLog = floor.object().add<ContactLog>();
  constexpr float kMass = 2;
  constexpr float kDrop = 1.25f;  // m from the box's bottom to the ground
  RigidBody& body = box("crate", {0, 0.5f + kDrop, 0}, kMass);
  ContactLog& log = body.object().add<ContactLog>();
  run(2);

  // sqrt(2 * 9.81 * 1.25) is about 4.95 m/s, reached after roughly 0.5 s of falling. About 75 of
  // the 100 steps are left for contact, hence the bound of 50 stays.
  float impact = std::sqrt(2 * 9.81f * kDrop);
  ASSERT_EQ(log.collisionEnters, 1);
  EXPECT_GT(log.collisionStays, 50);
  EXPECT_EQ(log.collisionExits, 0);
  const Collision& hit = log.firstCollision;
  EXPECT_EQ(hit.collider, &floor);
  EXPECT_EQ(hit.rigidBody, nullptr);
  EXPECT_EQ(hit.object, &floor.object());
  // Relative velocity is the other side's minus one's own: 0 - (-4.95) = +4.95 for the crate. The
  // floor's log below sees the same touch with the signs of velocity and normal turned round.
  EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.15f);  // the ground comes up at the box
  EXPECT_NEAR(hit.normal.y, 1, 1e-3);
  EXPECT_NEAR(hit.point.y, 0, 0.05f);
  // A dead landing takes out the whole momentum (plus a step of weight).
  EXPECT_GT(hit.impulse, 0.7f * kMass * impact);
  // The momentum is 2 * 4.95 = 9.9 kg m/s, so the accepted range is about 6.9 to 12.9.
  EXPECT_LT(hit.impulse, 1.3f * kMass * impact);

  ASSERT_EQ(floorLog.collisionEnters, 1);
  const Collision& seen = floorLog.firstCollision;
  EXPECT_EQ(seen.collider, body.object().get<BoxCollider>());
  EXPECT_EQ(seen.rigidBody, &body);
  EXPECT_NEAR(seen.relativeVelocity.y, -impact, 0.15f);
  EXPECT_NEAR(seen.normal.y, -1, 1e-3);

  // Lifting the crate away by hand ends the touch; each side must then hear one exit within two
  // steps.
  body.object().setPosition({0, 5, 0});
  run(0.04);
  EXPECT_EQ(log.collisionExits, 1);
  EXPECT_EQ(floorLog.collisionExits, 1);
}

TEST_F(Collisions, BouncinessKeepsPartOfTheSpeedAndFrictionStopsASlide) {
  struct Case {
    float bounciness;
    float friction;
    bool bounces;
    bool slides;
  };
  const Case cases[] = {
      {0, 0.8f, false, false},
      {0.9f, 0.8f, true, false},
      {0, 0, false, true},
  };
  for (const Case& c : cases) {
    SimulatedClock localClock{0};
    Random localRandom{1};
    // Each case gets a world of its own, because the floors share one place and differ in
    // material.
    World local{localClock, localRandom, scenes};
    local.addSystem<PhysicsSystem>();
    Object& floor = local.create("ground");
    floor.setPosition({0, -0.5f, 0});
    BoxCollider& floorBox = floor.add<BoxCollider>();
    floorBox.setSize({100, 1, 100});
    floorBox.setMaterial({c.friction, c.bounciness});
    Object& crate = local.create("crate");
    crate.setPosition({0, 2.5f, 0});
    BoxCollider& crateBox = crate.add<BoxCollider>();
    crateBox.setMaterial({c.friction, c.bounciness});
    RigidBody& body = crate.add<RigidBody>();
    body.setVelocity({3, 0, 0});
    float highest = 0;
    for (int i = 0; i < 150; ++i) {
      local.frame(0.02);
      // The 2 m drop takes about 0.64 s, or 32 steps, so by step 40 the first landing is over and
      // the starting height no longer counts.
      if (i > 40) {
        highest = std::max(highest, crate.position().y);
      }
    }
    EXPECT_EQ(highest > 1.0f, c.bounces) << c.bounciness;
    // Friction of 0.8 slows a slide by about 7.8 m/s² and ends 3 m/s in 0.4 s; without friction
    // the crate keeps its speed.
    EXPECT_EQ(std::abs(body.velocity().x) > 2.0f, c.slides) << c.friction;
  }
}

}  // namespace
}  // namespace engine::testing

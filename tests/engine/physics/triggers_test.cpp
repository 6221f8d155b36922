// Trigger calls: enter once, stay while inside, exit once however the overlap ends.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Destroys its own object on the first trigger entry.
class DestroyOnEnter : public Component {
 public:
  void onTriggerEnter(Collider&) override { world().destroy(&object()); }
};

// Switches off whatever collider enters.
class DisableOnEnter : public Component {
 public:
  void onTriggerEnter(Collider& other) override { other.setEnabled(false); }
};

class Triggers : public PhysicsTest {
 protected:
  // A floating box drifting along +x through a 2 m trigger cube at the origin. The box and
  // the cube overlap while |x| < 1.5.
  void crossing(float speed) {
    World::BuildScope scope(world);
    zone = &trigger("zone", {0, 0, 0}, {2, 2, 2});
    zoneLog = &zone->object().add<ContactLog>();
    body = &box("mover", {-4, 0, 0});
    body->setUseGravity(false);
    body->setVelocity({speed, 0, 0});
    bodyLog = &body->object().add<ContactLog>();
  }

  // Runs until the mover is inside the zone.
  void runInside() {
    for (int i = 0; i < 500 && bodyLog->triggerEnters == 0; ++i) {
      run(0.02);
    }
    ASSERT_EQ(bodyLog->triggerEnters, 1);
  }

  BoxCollider* zone = nullptr;
  ContactLog* zoneLog = nullptr;
  RigidBody* body = nullptr;
  ContactLog* bodyLog = nullptr;
};

TEST_F(Triggers, PassingThroughEntersOnceStaysWhileInsideAndExitsOnce) {
  crossing(2);
  run(5);
  for (ContactLog* log : {bodyLog, zoneLog}) {
    EXPECT_EQ(log->triggerEnters, 1);
    EXPECT_EQ(log->triggerExits, 1);
    // 3 m of overlap at 2 m/s is 75 steps, less the entering one.
    EXPECT_NEAR(log->triggerStays, 74, 3);
    EXPECT_EQ(log->collisionEnters, 0);
  }
  ASSERT_EQ(zoneLog->others.size(), 1u);
  EXPECT_EQ(zoneLog->others[0], body->object().get<BoxCollider>());
  EXPECT_EQ(bodyLog->others[0], zone);
  // A trigger does not block.
  EXPECT_NEAR(body->velocity().x, 2, 1e-4);
}

TEST_F(Triggers, TriggerDestroyedInItsEnterCallExitsOnceAndNeverStays) {
  crossing(2);
  zone->object().add<DestroyOnEnter>();
  runInside();
  run(1);
  EXPECT_EQ(bodyLog->triggerExits, 1);
  EXPECT_EQ(bodyLog->triggerStays, 0);
  EXPECT_EQ(world.find("zone"), nullptr);
}

TEST_F(Triggers, ACallThatDisablesTheEnteringColliderEndsThePairWithOneExit) {
  crossing(2);
  zone->object().add<DisableOnEnter>();
  run(5);
  EXPECT_EQ(bodyLog->triggerEnters, 1);
  EXPECT_EQ(bodyLog->triggerExits, 1);
  EXPECT_EQ(bodyLog->triggerStays, 0);
  EXPECT_EQ(zoneLog->triggerEnters, 1);
  EXPECT_EQ(zoneLog->triggerExits, 1);
}

TEST_F(Triggers, PartOfACompoundBodyIsReportedToItsObjectAndToTheBodys) {
  BoxCollider& zoneVolume = trigger("zone", {0, 0, 0}, {2, 2, 2});
  ContactLog& zoneEvents = zoneVolume.object().add<ContactLog>();
  Object* car = nullptr;
  Collider* bumper = nullptr;
  {
    World::BuildScope scope(world);
    car = &world.create("car");
    car->setPosition({-5, 0, 0});
    car->add<BoxCollider>().setSize({2, 1, 1});
    Object& front = world.create("bumper", car);
    front.local().position = {2, 0, 0};
    bumper = &front.add<BoxCollider>();
    RigidBody& body = car->add<RigidBody>();
    body.setUseGravity(false);
    body.setVelocity({2, 0, 0});
  }
  ContactLog& carEvents = car->add<ContactLog>();
  ContactLog& bumperEvents = bumper->object().add<ContactLog>();
  run(0.8);  // the bumper reaches the zone; the body behind it not yet
  ASSERT_EQ(zoneEvents.triggerEnters, 1);
  EXPECT_EQ(zoneEvents.others[0], bumper);
  EXPECT_EQ(bumperEvents.triggerEnters, 1);
  EXPECT_EQ(carEvents.triggerEnters, 1);
  EXPECT_EQ(carEvents.others[0], &zoneVolume);
}

TEST_F(Triggers, DisablingOrDeactivatingInsideExitsAtOnceAndComingBackEntersAgain) {
  crossing(0.5f);
  runInside();
  Collider& collider = *body->object().get<BoxCollider>();
  collider.setEnabled(false);
  EXPECT_EQ(bodyLog->triggerExits, 1);
  EXPECT_EQ(zoneLog->triggerExits, 1);
  run(0.1);
  EXPECT_EQ(bodyLog->triggerExits, 1);
  collider.setEnabled(true);
  run(0.04);
  EXPECT_EQ(bodyLog->triggerEnters, 2);
  zone->object().setActive(false);
  EXPECT_EQ(bodyLog->triggerExits, 2);
  run(0.1);
  EXPECT_EQ(bodyLog->triggerExits, 2);
  EXPECT_EQ(bodyLog->triggerEnters, 2);
}

TEST_F(Triggers, IgnoredLayersNeitherTriggerNorCollide) {
  physics->ignoreLayerCollision(8, 9);
  EXPECT_FALSE(physics->layersCollide(9, 8));
  BoxCollider& floor = ground();
  floor.object().setLayer(9);
  floor.markMoved();
  crossing(2);
  zone->object().setLayer(9);
  body->object().setLayer(8);
  zone->markMoved();
  run(3);
  EXPECT_EQ(bodyLog->triggerEnters, 0);

  RigidBody& faller = box("faller", {10, 2, 0});
  faller.object().setLayer(8);
  run(1);
  EXPECT_LT(faller.object().position().y, -1);  // fell through the floor
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Triggers of three shapes moved into a triangle mesh (the ground of a street) from above, along
// it and off its end: each is told once on the way in, on every step inside and once on the way
// out, and so is the mesh.
TEST_F(Triggers, ATriggerSunkInATriangleMeshEntersStaysAndExits) {
  std::optional<World::BuildScope> scope(world);
  Object& street = world.create("street");
  // Two triangles, 20 m square, at y = 0.
  street.add<MeshCollider>().setMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                     {0, 2, 1, 0, 3, 2});
  ContactLog& streetLog = street.add<ContactLog>();
  std::vector<ContactLog*> logs;
  std::vector<Object*> movers;
  for (int i = 0; i < 3; ++i) {
    Object& mover = world.create("mover");
    mover.setPosition({-6.0f + 6.0f * static_cast<float>(i), 3, 0});
    mover.add<RigidBody>().setKinematic(true);
    if (i == 0) {
      mover.add<BoxCollider>().setSize({3, 1.6f, 3});
    } else if (i == 1) {
      mover.add<SphereCollider>().setRadius(1.6f);
    } else {
      mover.add<CapsuleCollider>().setRadius(0.3f);
    }
    mover.get<Collider>()->setTrigger(true);
    logs.push_back(&mover.add<ContactLog>());
    movers.push_back(&mover);
  }
  scope.reset();
  run(0.1);
  for (ContactLog* log : logs) {
    EXPECT_EQ(log->triggerEnters, 0) << "3 m above the street";
  }
  for (Object* mover : movers) {
    mover->setPosition(mover->position() - glm::vec3(0, 3, 0));  // half sunk
  }
  run(0.1);
  for (int step = 0; step < 50; ++step) {  // a walk across the street
    for (Object* mover : movers) {
      mover->setPosition(mover->position() + glm::vec3(0, 0, 0.1f));
    }
    run(0.02);
  }
  for (ContactLog* log : logs) {
    EXPECT_EQ(log->triggerEnters, 1);
    EXPECT_GT(log->triggerStays, 40);
    EXPECT_EQ(log->triggerExits, 0);
  }
  for (Object* mover : movers) {
    mover->setPosition(mover->position() + glm::vec3(0, 0, 20));  // off the street's end
  }
  run(0.1);
  for (ContactLog* log : logs) {
    EXPECT_EQ(log->triggerExits, 1);
  }
  EXPECT_EQ(streetLog.triggerEnters, 3);
  EXPECT_EQ(streetLog.triggerExits, 3);
}

// Convex triggers against convex shapes, met across the trigger's corner, where their bounds
// overlap anyway: 5 cm apart they never touch, 5 cm into each other they do, and a shape well
// inside the trigger touches it too. Each case stands on a line of its own; the mover is
// kinematic, as traffic and walkers are.
TEST_F(Triggers, ConvexShapesTouchATriggerExactlyWhenTheyOverlap) {
  enum class Shape { Box, Sphere, Capsule };
  struct Case {
    Shape trigger;  // a 2 m cube, or a sphere of 1 m radius, at the line's origin
    Shape mover;    // a 1 m cube, a sphere of 0.5 m radius, or a capsule 0.3 m by 2 m upright
    float yaw;      // degrees, the mover turned about the vertical
    float gap;      // m between the two along the diagonal; less than zero overlaps
    bool touches;
  };
  const Case cases[] = {
      {Shape::Box, Shape::Box, 45, 0.05f, false},
      {Shape::Box, Shape::Box, 45, -0.05f, true},
      {Shape::Box, Shape::Sphere, 0, 0.05f, false},
      {Shape::Box, Shape::Sphere, 0, -0.05f, true},
      {Shape::Box, Shape::Capsule, 0, 0.05f, false},
      {Shape::Box, Shape::Capsule, 0, -0.05f, true},
      {Shape::Sphere, Shape::Box, 0, 0.05f, false},
      {Shape::Sphere, Shape::Box, 0, -0.05f, true},
      {Shape::Sphere, Shape::Box, 45, 0.05f, false},
      {Shape::Sphere, Shape::Box, 45, -0.05f, true},
      {Shape::Sphere, Shape::Sphere, 0, 0.05f, false},
      {Shape::Sphere, Shape::Sphere, 0, -0.05f, true},
      {Shape::Box, Shape::Box, 30, -1.8f, true},
      {Shape::Sphere, Shape::Capsule, 0, -1.2f, true},
  };
  constexpr float kLineSpacing = 10;  // m between the cases' lines
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
  std::vector<ContactLog*> logs;
  {
    World::BuildScope scope(world);
    float z = 0;
    for (const Case& c : cases) {
      Object& zone = world.create("zone");
      zone.setPosition({0, 5, z});
      float zoneReach = 1;  // along the diagonal: to the cube's upright edge, or the sphere
      if (c.trigger == Shape::Box) {
        zone.add<BoxCollider>().setSize({2, 2, 2});
        zoneReach = std::sqrt(2.0f);
      } else {
        zone.add<SphereCollider>().setRadius(1);
      }
      zone.get<Collider>()->setTrigger(true);
      logs.push_back(&zone.add<ContactLog>());
      Object& mover = world.create("mover");
      float reach = 0.3f;  // the mover's, along the diagonal: a face turned 45°, else a corner
      if (c.mover == Shape::Box) {
        mover.add<BoxCollider>().setSize({1, 1, 1});
        reach = c.yaw == 45 ? 0.5f : std::sqrt(0.5f);
      } else if (c.mover == Shape::Sphere) {
        mover.add<SphereCollider>().setRadius(0.5f);
        reach = 0.5f;
      } else {
        auto& capsule = mover.add<CapsuleCollider>();
        capsule.setRadius(0.3f);
        capsule.setHeight(2);
      }
      mover.add<RigidBody>().setKinematic(true);
      mover.setPosition(zone.position() + diagonal * (zoneReach + reach + c.gap));
      mover.setEulerAngles({0, c.yaw, 0});
      z += kLineSpacing;
    }
  }
  run(0.1);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(logs[i]->triggerEnters, cases[i].touches ? 1 : 0);
    EXPECT_EQ(logs[i]->triggerExits, 0);
  }
}

// A solid box still rests on a triangle mesh: solid pairs keep the full contact test.
TEST_F(Triggers, SolidsStillRestOnATriangleMesh) {
  RigidBody* crate = nullptr;
  {
    World::BuildScope scope(world);
    Object& street = world.create("street");
    street.add<MeshCollider>().setMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                       {0, 2, 1, 0, 3, 2});
    crate = &box("crate", {0, 2, 0});
  }
  run(2);
  EXPECT_NEAR(crate->object().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine::testing

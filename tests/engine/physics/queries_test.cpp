// Ray casts, sphere casts and overlaps.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Builds the scenes that the queries run against. The colliders belong to the world; the pointers
// stay null until corridor() has run.
class Queries : public PhysicsTest {
 protected:
  // Along +z from the origin: a trigger at z 2, a wall at z 5 (layer 4), a wall at z 10.
  void corridor() {
    World::BuildScope scope(world);
    zone = &trigger("zone", {0, 0, 2}, {1, 1, 1});
    near = &staticBox("near", {0, 0, 5}, 4);
    far = &staticBox("far", {0, 0, 10}, 0);
  }

  // Adds no rigid body, so the collider is static and hits on it report a null rigidBody. The box
  // keeps its default size, which puts its faces 0.5 m from its centre.
  BoxCollider& staticBox(const std::string& name, const glm::vec3& position, int layer) {
    Object& object = world.create(name);
    object.setPosition(position);
    object.setLayer(layer);
    return object.add<BoxCollider>();
  }

  BoxCollider* zone = nullptr;
  BoxCollider* near = nullptr;
  BoxCollider* far = nullptr;
};

TEST_F(Queries, RaycastHitsTheNearestAllowedColliderWithItsFaceNormal) {
  corridor();
  struct Case {
    LayerMask layers;
    bool hitTriggers;
    Collider* expected;
    float distance;
  };
  // Distances run to the near face: 5 - 0.5 = 4.5 for the near wall, 2 - 0.5 = 1.5 for the
  // trigger. Nothing is on layer 7, so the last row expects a miss.
  const Case cases[] = {
      {kAllLayers, false, near, 4.5f},
      {kAllLayers, true, zone, 1.5f},
      {kAllLayers & ~layerBit(4), false, far, 9.5f},
      {layerBit(7), true, nullptr, 0},
  };
  for (const Case& c : cases) {
    // No physics step has run yet: queries must see colliders as soon as they are built.
    auto hit = physics->raycast({0, 0, 0}, {0, 0, 1}, 100, c.layers, c.hitTriggers);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr) << c.distance;
    if (!hit) {
      continue;
    }
    EXPECT_EQ(hit->collider, c.expected);
    EXPECT_EQ(hit->object, &c.expected->object());
    EXPECT_EQ(hit->rigidBody, nullptr);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4);
  }
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 4.0f).has_value());  // too short
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, -1}).has_value());

  // Unlike the single cast, this returns every hit, triggers included when asked for, ordered from
  // near to far.
  std::vector<RaycastHit> all = physics->raycastAll({0, 0, 0}, {0, 0, 1}, 100, {kAllLayers, true});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, zone);
  EXPECT_EQ(all[1].collider, near);
  EXPECT_EQ(all[2].collider, far);

  // The static call finds the fixture's physics system by itself. Its defaults pass over triggers,
  // so it reports the wall at 5 and not the zone at 2.
  auto same = Physics::raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(same->collider, near);
}

TEST_F(Queries, WheelRaysSkipTheirOwnBodyAndReportTheBodyOfAPartHit) {
  ground();
  Object* car = nullptr;
  Collider* roof = nullptr;
  {
    World::BuildScope scope(world);
    car = &world.create("car");
    car->setPosition({0, 1, 0});
    car->add<BoxCollider>().setSize({2, 0.5f, 4});
    Object& cabin = world.create("cabin", car);
    cabin.local().position = {0, 0.75f, 0};
    roof = &cabin.add<BoxCollider>();
    car->add<RigidBody>().setMass(1200);
  }
  RigidBody& body = *car->get<RigidBody>();
  auto down = [&](const RigidBody* ignore) {
    // Starts 0.25 m above the chassis, whose top is at 1 + 0.25 = 1.25, and at z 1.5, clear of the
    // cabin. With the car ignored the ray goes on to the ground, 1.5 m down.
    return physics->raycast({0, 1.5f, 1.5f}, {0, -1, 0}, 5, kAllLayers, false, ignore);
  };
  ASSERT_TRUE(down(nullptr).has_value());
  EXPECT_EQ(down(nullptr)->rigidBody, &body);
  EXPECT_NEAR(down(nullptr)->distance, 0.25f, 1e-3);
  ASSERT_TRUE(down(&body).has_value());
  EXPECT_NEAR(down(&body)->distance, 1.5f, 1e-3);
  EXPECT_EQ(down(&body)->rigidBody, nullptr);

  auto top = physics->raycast({0, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(top.has_value());
  // The hit names the child's collider but the root's body. The cabin's top is at 1 + 0.75 + 0.5 =
  // 2.25.
  EXPECT_EQ(top->collider, roof);
  EXPECT_EQ(top->rigidBody, &body);
  EXPECT_NEAR(top->point.y, 2.25f, 1e-3);
}

TEST_F(Queries, StaticColliderMovesOnlyWhenMarked) {
  BoxCollider& gate = ground(2);
  auto at = [&](float z) { return physics->raycast({0, 5, z}, {0, -1, 0}, 10).has_value(); };
  EXPECT_TRUE(at(0));
  gate.object().setPosition({0, -0.5f, 10});
  run(0.04);
  // Two steps have passed and physics still has the slab at its old place. After markMoved() the
  // queries below see the new one without another step.
  EXPECT_TRUE(at(0));
  EXPECT_FALSE(at(10));
  gate.markMoved();
  EXPECT_FALSE(at(0));
  EXPECT_TRUE(at(10));
}

TEST_F(Queries, StaticCollidersLeavingTheirAreaKeepTheOthersNamedRight) {
  std::vector<BoxCollider*> posts;
  for (int i = 0; i < 4; ++i) {
    // Posts 1 m wide and 3 m apart, so each downward ray can meet just one of them.
    posts.push_back(&staticBox("post" + std::to_string(i), {i * 3.0f, 0, 0}, 0));
  }
  auto above = [&](int i) {
    auto hit = physics->raycast({i * 3.0f, 5, 0}, {0, -1, 0}, 10);
    return hit ? hit->collider : nullptr;
  };
  EXPECT_EQ(above(1), posts[1]);
  posts[0]->setEnabled(false);
  // Destroys the collider, so posts[2] must not be followed from here on. One post is now disabled
  // and one gone, and the remaining two must still be reported as themselves.
  world.destroy(posts[2]);
  EXPECT_EQ(above(0), nullptr);
  EXPECT_EQ(above(1), posts[1]);
  EXPECT_EQ(above(2), nullptr);
  EXPECT_EQ(above(3), posts[3]);
  posts[0]->setEnabled(true);
  EXPECT_EQ(above(0), posts[0]);
  EXPECT_EQ(above(3), posts[3]);
}

TEST_F(Queries, OverlapsAndSphereCastsFindWhatIsThere) {
  corridor();
  ground();
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* collider : found) {
      out.push_back(collider->object().name());
    }
    // Sorted so that the checks do not depend on the order in which an overlap finds things.
    std::sort(out.begin(), out.end());
    return out;
  };
  using Names = std::vector<std::string>;
  // The sphere reaches z 4.6, just past the wall's face at 4.5, and its lowest point is 0.05 m
  // above the ground.
  EXPECT_EQ(names(physics->overlapSphere({0, 0.45f, 4.2f}, 0.4f)), (Names{"near"}));
  EXPECT_EQ(names(physics->overlapSphere({0, 0.5f, 3}, 1.0f)), (Names{"ground"}));
  EXPECT_EQ(names(physics->overlapSphere({0, 0.5f, 3}, 1.0f, {kAllLayers, true})),
            (Names{"ground", "zone"}));
  // The size is given as half extents: z runs from 5 to 10 and touches both walls. As a full size
  // it would span 6.25 to 8.75 and touch neither.
  EXPECT_EQ(names(physics->overlapBox({0, 0.3f, 7.5f}, {0.5f, 0.1f, 2.5f})),
            (Names{"far", "near"}));
  EXPECT_TRUE(physics->overlapBox({0, 3, 7.5f}, {0.5f, 0.4f, 0.5f}).empty());

  auto cast = physics->sphereCast({0, 0.4f, -5}, 0.3f, {0, 0, 1}, 20);
  ASSERT_TRUE(cast.has_value());
  EXPECT_EQ(cast->collider, near);
  // The distance is how far the centre travels: from -5 to 4.5 - 0.3 = 4.2. The trigger on the way
  // does not stop it.
  EXPECT_NEAR(cast->distance, 9.2f, 0.02f);  // the sphere's front touches the wall at 4.5
  EXPECT_NEAR(cast->normal.z, -1, 1e-3);
}

TEST_F(Queries, BoxRestsOnATriangleMeshAndRaysHitItsTriangles) {
  Object& road = world.create("road");
  MeshCollider& mesh = road.add<MeshCollider>();
  // A 20 m square tilted up by 1 m towards +x.
  mesh.setMesh({{-10, -0.5f, -10}, {10, 0.5f, -10}, {10, 0.5f, 10}, {-10, -0.5f, 10}},
               {0, 2, 1, 0, 3, 2});
  auto hit = physics->raycast({5, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit.has_value());
  // The surface rises 1 m over 20 m, so at x 5 it is 5 / 20 = 0.25 m high.
  EXPECT_NEAR(hit->point.y, 0.25f, 1e-3);
  EXPECT_GT(hit->normal.y, 0.99f);
  // The slope tips the normal back towards -x by about 0.05. The triangles' vertex order makes it
  // point up.
  EXPECT_LT(hit->normal.x, -0.04f);
  RigidBody& body = box("crate", {0, 0.55f, 0});
  // Both surfaces get friction 1, far more than the 0.05 that this slope needs to hold the crate.
  body.object().get<BoxCollider>()->setFriction(1);
  mesh.setFriction(1);
  run(3);
  EXPECT_NEAR(body.object().position().y, 0.5f, 0.06f);
  EXPECT_NEAR(body.object().position().x, 0, 0.03f);  // friction holds it on the slope
}

}  // namespace
}  // namespace engine::testing

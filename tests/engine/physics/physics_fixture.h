#pragma once
// A real world with physics on a simulated clock, and helpers to put bodies in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine::testing {

// Counts the contact calls its object hears, and whom they were about.
class ContactLog : public Component {
 public:
  int triggerEnters = 0;
  int triggerStays = 0;
  int triggerExits = 0;
  int collisionEnters = 0;
  int collisionStays = 0;
  int collisionExits = 0;
  std::vector<Collider*> others;
  Collision firstCollision;

  void onTriggerEnter(Collider& other) override {
    ++triggerEnters;
    others.push_back(&other);
  }
  void onTriggerStay(Collider&) override { ++triggerStays; }
  void onTriggerExit(Collider&) override { ++triggerExits; }
  void onCollisionEnter(const Collision& collision) override {
    if (collisionEnters++ == 0) {
      firstCollision = collision;
    }
  }
  void onCollisionStay(const Collision&) override { ++collisionStays; }
  void onCollisionExit(const Collision&) override { ++collisionExits; }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  PhysicsTest() { physics = &world.addSystem<PhysicsSystem>(); }

  // Frames of one physics step each, for `seconds`.
  void run(double seconds) {
    int frames = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock.advance(kStep);
      world.frame(kStep);
    }
  }

  // A static slab whose top face is at y = 0.
  BoxCollider& ground(float size = 40) {
    Object& object = world.create("ground");
    object.setPosition({0, -0.5f, 0});
    BoxCollider& box = object.add<BoxCollider>();
    box.setSize({size, 1, size});
    return box;
  }

  RigidBody& box(const std::string& name, const glm::vec3& position, float mass = 1,
                 const glm::vec3& size = glm::vec3(1.0f)) {
    Object& object = world.create(name);
    object.setPosition(position);
    object.add<BoxCollider>().setSize(size);
    RigidBody& body = object.add<RigidBody>();
    body.setMass(mass);
    return body;
  }

  BoxCollider& trigger(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    Object& object = world.create(name);
    object.setPosition(position);
    BoxCollider& volume = object.add<BoxCollider>();
    volume.setSize(size);
    volume.setTrigger(true);
    return volume;
  }

  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  PhysicsSystem* physics = nullptr;
};

}  // namespace engine::testing

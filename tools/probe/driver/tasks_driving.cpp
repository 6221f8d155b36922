#include "driver/tasks_driving.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/rules/task_barriers.h"
#include "game/tasks/task_triggers.h"

namespace probe {

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();
constexpr float kLookAhead = 45.0f;         // m ahead of the front axle that the driver watches
constexpr float kRoadHalfWidth = 9.0f;      // m either side of the car's line a post may stand
constexpr float kArmGap = 2.5f;             // m the front axle stays short of a lowered arm
constexpr float kBusGap = 5.0f;             // m the front axle keeps behind the bus's tail
constexpr float kBusLaneHalf = 2.4f;        // m either side: the bus is in the car's lane
constexpr float kArmUp = 0.95f;             // the arm's length axis this near vertical: raised
constexpr float kGateOpen = 0.9f;           // a leaf this near along the road: swung open
constexpr float kApproachSpeed = 6.0f;      // m/s the driver comes up to a task scene at
constexpr float kBrakeDeceleration = 3.0f;  // m/s²
constexpr float kStopMargin = 0.5f;         // m
constexpr float kPayingSpeed = 0.5f;        // m/s: the car stands at the booth
constexpr const char* kPayButton = "OKButton";

struct Ahead {
  float along;
  float across;
};

Ahead seen(const CarView& car, const glm::vec3& point) {
  const glm::vec2 forward{std::sin(car.headingRadians), std::cos(car.headingRadians)};
  const glm::vec2 offset = glm::vec2(point.x, point.z) - car.position;
  return {glm::dot(offset, forward), std::fabs(forward.x * offset.y - forward.y * offset.x)};
}

bool watched(const Ahead& a) {
  return a.along > 0 && a.along < kLookAhead && a.across < kRoadHalfWidth;
}

// A barrier arm is raised when the bar (its local x axis) points up.
bool armRaised(const engine::Object& pivot) {
  return std::fabs(pivot.right().y) > kArmUp;
}

// A gate leaf is open when the leaf (its local x axis) lies along the road.
bool leafOpen(const engine::Object& leaf, const engine::Object& root) {
  return std::fabs(glm::dot(leaf.right(), root.forward())) > kGateOpen;
}

struct Wait {
  float room = kNone;         // m the front axle may still go
  bool approaching = false;   // a task scene is near: come up to it slowly
  bool atTollButton = false;  // the pay button is to be tapped
};

void consider(Wait& wait, const CarView& car, const engine::Object& pivot, bool closed) {
  const Ahead a = seen(car, pivot.position());
  if (!watched(a)) {
    return;
  }
  wait.approaching = true;
  if (closed) {
    wait.room = std::min(wait.room, a.along - kArmGap);
  }
}

void nearArms(Wait& wait, const CarView& car, const engine::Object& zone, const char* root) {
  if (const engine::Object* arm = zone.findChild(std::string(root) + "/ArmNear/Arm")) {
    consider(wait, car, *arm, !armRaised(*arm));
  }
}

void lookAtTasks(engine::World& world, const CarView& car, Wait& wait) {
  for (auto* trigger : world.findComponents<game::Train_Trigger>()) {
    nearArms(wait, car, trigger->object(), "Crossing");
  }
  for (auto* trigger : world.findComponents<game::OpenBridge_Trigger>()) {
    nearArms(wait, car, trigger->object(), "OpeningBridge");
  }
  for (auto* trigger : world.findComponents<game::TollBooth_Trigger>()) {
    if (const engine::Object* arm = trigger->object().findChild("TollBooth/TollArm/Arm")) {
      const bool closed = !armRaised(*arm);
      consider(wait, car, *arm, closed);
      wait.atTollButton = wait.atTollButton || (closed && car.speed < kPayingSpeed);
    }
  }
  for (auto* gate : world.findComponents<game::GatePassScript>()) {
    if (gate->exitpass) {
      consider(wait, car, *gate->exitpass, !armRaised(*gate->exitpass));
    }
  }
  for (auto* gates : world.findComponents<game::ToggleGates>()) {
    const engine::Object* root = gates->object().findChild("Gates");
    for (const auto& leaf : gates->gates) {
      if (leaf && root != nullptr) {
        consider(wait, car, leaf->object(), !leafOpen(leaf->object(), *root));
      }
    }
  }
  for (auto* stop : world.findComponents<game::BusStopTrigger>()) {
    const engine::Object* bus = stop->object().findChild("BusStop/Route/Bus");
    if (bus == nullptr || !bus->activeInHierarchy()) {
      continue;
    }
    const Ahead a = seen(car, bus->position());
    if (a.along > 0 && a.along < kLookAhead && a.across < kBusLaneHalf) {
      wait.room = std::min(wait.room, a.along - kBusGap);
    }
  }
}

}  // namespace

const char* waitAtTasks(engine::World& world, const CarView& car, Controls& controls) {
  if (controls.reverse) {
    return nullptr;
  }
  Wait wait;
  lookAtTasks(world, car, wait);
  const float speed = std::max(car.speed, 0.0f);
  const float stopping = speed * speed / (2 * kBrakeDeceleration) + kStopMargin;
  if (wait.room <= stopping) {
    controls.accelerate = false;
    controls.brake = true;
  } else if (wait.approaching && speed > kApproachSpeed) {
    controls.accelerate = false;
  }
  return wait.atTollButton ? kPayButton : nullptr;
}

}  // namespace probe

/*
 * Turns the garage table from the first touch, with the spin kept as a speed that outlives the
 * drag. update decides whether a press may drag and passes the pointer state to Step, which sets
 * the speed, slows it and adds it to x. The table's angle is written from x each time, so x is the
 * one record of how far it has turned.
 */
#include "game/garage/turntable.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace game {

MouseOrbitImproved* MouseOrbitImproved::Find(engine::World& world) {
  return world.findComponent<MouseOrbitImproved>();
}

void MouseOrbitImproved::start() {
  setUp();
  originalPos = object().local().position;
  originalRot = object().localEulerAngles();
}

void MouseOrbitImproved::setUp() {
  x = object().localEulerAngles().y;
  if (auto* body = object().get<engine::RigidBody>()) {
    body->setConstraints(engine::kFreezeRotation);
  }
}

// Relies on start having stored the pose. setUp runs after the angles are restored, so x begins
// again from the restored yaw.
void MouseOrbitImproved::ResetPos() {
  object().local().position = originalPos;
  object().setLocalEulerAngles(originalRot);
  setUp();
}

float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
  // Folds back one turn only: -370 becomes -10, but 730 becomes 370 before the clamp.
  if (angle < -360) {
    angle += 360;
  }
  if (angle > 360) {
    angle -= 360;
  }
  return std::clamp(angle, min, max);
}

void MouseOrbitImproved::update() {
  if (!canRotate) {
    return;
  }
  const engine::Input* input = world().system<engine::Input>();
  if (input == nullptr) {
    return;
  }
  const auto& touches = input->touches();
  const engine::Touch* finger = touches.empty() ? nullptr : &touches.front();
  bool pressed = finger != nullptr && finger->beganThisFrame;
  bool held = finger != nullptr && finger->phase != engine::TouchPhase::Ended;
  const glm::vec2 pointer = finger != nullptr ? finger->position : lastPos;
  if (pressed) {
    const float buttonsTop = input->canvasSize().y * (1 - kButtonsShare);
    const auto* ui = world().system<engine::UiSystem>();
    // Decided at the press and kept for the whole drag, so a finger that later slides over a
    // button goes on spinning. On a canvas 1000 high, a press must start above y 800.
    dragging_ = pointer.y < buttonsTop && (ui == nullptr || ui->raycast(pointer) == nullptr);
  }
  held = held && dragging_;
  const bool touching = finger != nullptr && finger->phase != engine::TouchPhase::Ended;
  Step(pressed, held, touching, pointer, static_cast<float>(world().time().deltaTime));
}

void MouseOrbitImproved::Step(bool pressed, bool held, bool touching, glm::vec2 pointer, float dt) {
  if (pressed) {
    lastPos = pointer;
  } else if (held) {
    // The drag sets a speed, not an angle: 3 units in a frame give 6, or 36 degrees a second. A
    // finger held still gives 0 and stops the table.
    delta = kDragGain * (pointer - lastPos);
    lastPos = pointer;
  }
  delta.x = std::clamp(delta.x, -kMaxSpin, kMaxSpin);
  // Tests touching, not held: a finger resting on a control does not steer, but the spin keeps its
  // speed until it lifts.
  if (!touching) {
    delta.x += (0 - delta.x) * std::clamp(kCoastFraction * dt, 0.0f, 1.0f);
  }
  x += delta.x * dt * kDegreesPerSpin;
  if (engine::Object* table = garageBaseObject.get()) {
    table->setLocalEulerAngles({0, -x, 0});
  }
}

}  // namespace game

/*
 * Swings a barrier arm and turns a collectable object until a car touches it. Trigger events
 * choose a named state, the state sets a target angle, and the per-frame update moves the arm
 * toward it. A pickup is stored before the object is destroyed, and start() reads it back to
 * remove an object already collected.
 */
#include "game/rules/task_barriers.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/state/prefs.h"
#include "game/state/setting.h"

namespace game {

namespace {
constexpr const char* kCarTag = "Car";
constexpr const char* kEntryClosed = "idel2";
constexpr const char* kExitClosed = "idel";
constexpr const char* kEntryOpen = "Entry_Stoper_Animation";
constexpr const char* kExitOpen = "Exit_Stoper_Animation";
}  // namespace

void GatePassScript::start() {
  play(isEntryStopper ? kEntryClosed : kExitClosed);
  // Starts the arm at its closed angle, with no swing on the first frames.
  angle_ = target_;
}

// Both lifting states share one target; any other name closes the arm.
void GatePassScript::play(const std::string& state) {
  state_ = state;
  target_ = state == kEntryOpen || state == kExitOpen ? kOpenDegrees : 0.0f;
}

void GatePassScript::update() {
  const float step = kSwingDegreesPerSecond * static_cast<float>(world().time().deltaTime);
  // min and max stop the arm exactly on its target. From 0 to -85 at 110 degrees per second takes
  // about 0.77 s, and a reversal midway continues from the current angle.
  angle_ = angle_ < target_ ? std::min(target_, angle_ + step) : std::max(target_, angle_ - step);
  if (exitpass) {
    exitpass->setLocalEulerAngles({0, 0, angle_});
  }
}

void GatePassScript::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kCarTag) {
    return;
  }
  if (autoOpen) {
    play(isEntryStopper ? kEntryOpen : kExitOpen);
    return;
  }
  // Opens once and stays open: the trigger goes, the arm (elsewhere) keeps swinging up.
  play(kExitOpen);
  for (auto* collider : object().getAllInChildren<engine::Collider>(true)) {
    if (collider->isTrigger()) {
      world().destroy(collider);
    }
  }
}

void GatePassScript::onTriggerExit(engine::Collider& other) {
  if (autoOpen && other.object().tag() == kCarTag) {
    play(isEntryStopper ? kEntryClosed : kExitClosed);
  }
}

void Key::start() {
  if (setting_io::read(storedKey(myNumber), 0) == 1) {
    world().destroy(&object());
  }
}

void Key::update() {
  engine::Object& turning = model ? *model : object();
  const glm::vec3 angles = turning.localEulerAngles();
  turning.setLocalEulerAngles(
      {angles.x, angles.y + speed * static_cast<float>(world().time().deltaTime), angles.z});
}

void Key::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kCarTag) {
    return;
  }
  // Stored and saved before the object goes, so start() finds the 1 and removes the key next time.
  setting_io::write(storedKey(myNumber), 1);
  Prefs::save();
  world().destroy(&object());
}

}  // namespace game

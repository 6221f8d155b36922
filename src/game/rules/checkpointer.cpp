/*
 * Guides the player along numbered checkpoints with an arrow. At start the container's tree is
 * flattened into a list; a volume that the car enters parses its own name and passes the number to
 * SetLast, which picks the next entry as the aim. A repeating PointAt call then turns the arrow a
 * little at a time.
 */
#include "game/rules/checkpointer.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

namespace {

void collectDepthFirst(engine::Object& object, std::vector<engine::Ref<engine::Object>>& out) {
  // The parent goes in before its children, so the index depends on nesting: if volume 1 had a
  // child, that child would take index 2 and volume 2 would move to 3.
  out.emplace_back(&object);
  for (engine::Object* child : object.children()) {
    collectDepthFirst(*child, out);
  }
}

}  // namespace

void Checkpointer::awake() {
  // The name must match the string given to invokeRepeating in start.
  action("PointAt", [this](std::string_view) { PointAt(); });
}

void Checkpointer::start() {
  arrow = world().find(kArrowName);
  if (!arrow) {
    spdlog::warn("No Checkpoint Arrow found.");
  }
  cp.clear();
  collectDepthFirst(object(), cp);
  spdlog::info("{}", cp.size());
  invokeRepeating("PointAt", kPointPeriod, kPointPeriod);
}

void Checkpointer::SetLast(int number) {
  lookAtIndex = number + 1;
  // With four entries, passing volume 3 gives index 4, which is past the end, so the arrow is
  // hidden.
  if (lookAtIndex < 0 || lookAtIndex >= static_cast<int>(cp.size())) {
    if (arrow) {
      arrow->setActive(false);
    }
    return;
  }
  if (engine::Object* next = cp[static_cast<std::size_t>(lookAtIndex)].get()) {
    cpPosition = next->position();
  }
  if (arrow) {
    arrow->setActive(true);
  }
}

void Checkpointer::PointAt() {
  engine::Object* pointer = arrow.get();
  if (pointer == nullptr || lookAtIndex >= static_cast<int>(cp.size())) {
    return;
  }
  const glm::vec3 toward = cpPosition - pointer->position();
  if (glm::length(toward) < 1e-4f) {
    return;  // standing on the aim: no direction to turn to
  }
  const glm::quat wanted = engine::lookRotation(toward, {0, 1, 0});
  // A frame of 0.02 s covers a tenth of the remaining turn. The clamp stops frames longer than 0.2
  // s from overshooting the aim.
  const float share =
      glm::clamp(static_cast<float>(world().time().deltaTime) * kTurnRate, 0.0f, 1.0f);
  pointer->setRotation(glm::slerp(pointer->rotation(), wanted, share));
}

void CheckpointCollision::start() {
  cpr = object().getInParent<Checkpointer>();
}

void CheckpointCollision::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kCarTag || !cpr) {
    return;
  }
  const std::string& name = object().name();
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // "12a" parses as 12 but stops before the letter, so checking the end pointer rejects it.
  if (error != std::errc() || end != name.data() + name.size()) {
    return;  // a volume whose name is not its number reports nothing
  }
  cpr->SetLast(number);
  spdlog::info("boom");
}

}  // namespace game

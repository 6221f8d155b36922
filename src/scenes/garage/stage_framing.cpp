#include "scenes/garage/stage_framing.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/cars.h"

namespace scenes::garage {

namespace {

using namespace engine;

// The bounds of every mesh under `root`, in the space of `frame`.
void addBounds(const Object& root, const glm::mat4& toFrame, Bounds& out) {
  if (const auto* renderer = root.get<MeshRenderer>()) {
    const glm::mat4 m = toFrame * root.worldMatrix();
    for (const MeshPart& part : renderer->parts) {
      if (!part.mesh || !part.mesh->bounds.valid()) {
        continue;
      }
      const Bounds& b = part.mesh->bounds;
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                          corner & 4 ? b.max.z : b.min.z};
        out.add(glm::vec3(m * glm::vec4(p, 1)));
      }
    }
  }
  for (const Object* child : root.children()) {
    addBounds(*child, toFrame, out);
  }
}

}  // namespace

float FrameTheStage::FitFov(float narrowest, float size, float depth, float free, float fill) {
  const float half = std::atan(size * kCanvasHeight / 2 / (fill * std::max(1.0f, free) * depth));
  return std::clamp(glm::degrees(2 * half), narrowest, kMaxFov);
}

void FrameTheStage::measureCar() {
  const Object* base = table.get();
  Object* car = nullptr;
  if (base != nullptr) {
    for (Object* child : base->children()) {
      if (child->get<game::Cars>() != nullptr) {
        car = child;
      }
    }
  }
  if (car == measured_.get() && (car != nullptr || length_ == 0)) {
    return;
  }
  measured_ = car;
  length_ = height_ = 0;
  if (car == nullptr) {
    return;
  }
  Bounds bounds;
  addBounds(*car, glm::inverse(base->worldMatrix()), bounds);
  if (!bounds.valid()) {
    return;
  }
  // Whatever height it was placed at, the model stands on the table: models differ in where
  // their origin lies, and a car must neither float nor sink.
  const float lift = tableTop - bounds.min.y;
  car->local().position.y += lift;
  bounds.min.y += lift;
  bounds.max.y += lift;
  length_ = std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
  height_ = bounds.max.y - bounds.min.y;
}

void FrameTheStage::lateUpdate() {
  const Input* input = world().system<Input>();
  Camera* camera = object().get<Camera>();
  if (input == nullptr || camera == nullptr || input->canvasSize().y <= 0) {
    return;
  }
  measureCar();
  const float width = kCanvasHeight * input->canvasSize().x / input->canvasSize().y;
  const glm::vec2 free{width - menus.left - menus.right, kCanvasHeight - menus.top - menus.bottom};
  const glm::vec3 eye = object().position();
  const float depth = std::max(1.0f, -eye.z);  // the table's middle is at z = 0
  // The lens: narrow for a long look, wider until the car's length fits the free width and its
  // height the free height.
  float lens = baseFov;
  if (length_ > 0) {
    // Its near corner is closer than its middle, and seen from close by it looks taller.
    const float near = std::max(1.0f, depth - length_ * kNearShare);
    lens = std::max(FitFov(baseFov, length_, depth, free.x, kFillWidth),
                    FitFov(baseFov, height_, near, free.y, kFillHeight));
  }
  camera->fieldOfView = lens;
  const float halfView = std::tan(glm::radians(lens) / 2);
  // The aim: the car's middle height at the middle of the free height.
  const float middle = tableTop + height_ / 2;
  const float below = std::atan((eye.y - middle) / depth);
  // Seen from above, the near wheels hang lower than the middle: it sits a little high.
  const float middleUp = (menus.bottom - menus.top) / 2 + kAimRaise * free.y;  // canvas units
  const float lift = -middleUp / (kCanvasHeight / 2);                          // of half the view
  const float pitch = below - std::atan(lift * halfView);
  glm::vec3 angles = object().localEulerAngles();
  angles.x = glm::degrees(pitch);
  object().setLocalEulerAngles(angles);
  // The table, and what goes with it, slides under the middle of the free width.
  const float metresPerUnit = 2 * depth * halfView / kCanvasHeight;
  const float x = eye.x + (menus.left - menus.right) / 2 * metresPerUnit;
  for (const Ref<Object>& follower : followers) {
    if (Object* moved = follower.get()) {
      glm::vec3 at = moved->position();
      at.x = x;
      moved->setPosition(at);
    }
  }
}

}  // namespace scenes::garage

/*
 * Picks the enabled screen camera with the largest viewport and lets two components follow it. One
 * ranks the lamps by distance at intervals and switches them, the other moves and scales its
 * object in every late update. Both leave things as they are while no camera qualifies.
 */
#include "scenes/town/town_components.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace scenes::town {

const engine::Object* viewerCamera(const engine::World& world) {
  const engine::Camera* best = nullptr;
  float bestArea = 0;
  for (const engine::Camera* camera : world.findComponents<engine::Camera>()) {
    const float area = camera->viewport.z * camera->viewport.w;
    // An equal area goes to the lower depth, and a camera with no area never wins.
    const bool better =
        area > bestArea || (area == bestArea && best && camera->depth < best->depth);
    if (camera->enabled() && !camera->target && better) {
      best = camera;
      bestArea = area;
    }
  }
  return best ? &best->object() : nullptr;
}

void NearestLamps::start() {
  choose();
}

void NearestLamps::update() {
  if (world().time().realtimeSinceStartup >= nextCheck_) {
    choose();
  }
}

void NearestLamps::choose() {
  nextCheck_ = world().time().realtimeSinceStartup + kRecheckSeconds;
  const engine::Object* viewer = viewerCamera(world());
  if (viewer == nullptr) {
    return;
  }
  const glm::vec3 eye = viewer->position();
  struct Near {
    float distance;
    engine::Light* light;
  };
  std::vector<Near> near;
  for (const auto& ref : lamps) {
    if (engine::Light* light = ref.get()) {
      near.push_back({glm::distance(light->object().position(), eye), light});
    }
  }
  // Capped at the lamps found, so the sort below cannot run past the end; a negative maxLit lights
  // none.
  const auto lit =
      std::min<std::size_t>(near.size(), static_cast<std::size_t>(std::max(maxLit, 0)));
  std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(lit), near.end(),
                    [](const Near& a, const Near& b) { return a.distance < b.distance; });
  for (std::size_t i = 0; i < near.size(); ++i) {
    const bool on = i < lit;
    if (near[i].light->enabled() != on) {
      near[i].light->setEnabled(on);
    }
  }
}

void FollowViewer::lateUpdate() {
  const engine::Object* viewer = viewerCamera(world());
  if (viewer == nullptr) {
    return;
  }
  object().setPosition(viewer->position());
  if (const auto* camera = viewer->get<engine::Camera>(); camera && builtRadius > 0) {
    // With a far plane of 1000 and a ring built at 220, the scale is about 4.09 and the ring
    // stands at 900.
    object().local().scale = glm::vec3(camera->farPlane * kFarShare / builtRadius);
  }
}

}  // namespace scenes::town

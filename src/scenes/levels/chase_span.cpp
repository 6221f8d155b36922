#include "scenes/levels/chase_span.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace scenes::levels {

namespace {

// The rig places the camera itself: it is behind the car and not parented into it.
bool chaseViewShown(const game::CarCameras& rig) {
  return rig.target && !rig.overrideCam && rig.object().parent() == rig.target->parent();
}

// The volumes are built switched off where the scene puts new objects, which may be on the car;
// each is switched on once it stands where it belongs.
void switchOn(engine::Object& holder, bool on) {
  engine::Collider* volume = holder.get<engine::Collider>();
  if (volume != nullptr && volume->enabled() != on) {
    volume->setEnabled(on);
  }
}

}  // namespace

float ChaseSpan::length() const {
  return std::hypot(distance - nearGap, (height - lookHeight) * (1 - nearGap / distance));
}

void ChaseSpan::fixedUpdate() {
  const game::CarCameras* cameras = rig.get();
  if (cameras == nullptr || !cameras->target || distance <= nearGap) {
    return;
  }
  const glm::vec3 car = cameras->target->position();
  const float heading = cameras->currentYawRotationAngle;
  const glm::vec3 behind = engine::quatFromEuler({0, heading, 0}) * glm::vec3(0, 0, -1);
  const float rise = height - lookHeight;
  const glm::vec3 nearEnd =
      car + behind * nearGap + glm::vec3(0, lookHeight + rise * nearGap / distance, 0);
  const glm::vec3 farEnd = car + behind * distance + glm::vec3(0, height, 0);
  object().setPosition((nearEnd + farEnd) * 0.5f);
  // The box is the same at both ends, so its long side may point either way along the line:
  // forward along the car's heading, dipping toward the car (a positive turn about x dips it).
  const float dip = glm::degrees(std::atan2(rise, distance));
  object().setRotation(engine::quatFromEuler({dip, heading, 0}));
  switchOn(object(), true);
}

void CameraTouch::fixedUpdate() {
  const game::CarCameras* cameras = rig.get();
  if (cameras == nullptr) {
    return;
  }
  // The rig places the camera in its late update, so on the first step of a chase view the
  // camera may still stand where it was before: the ball waits one step.
  const bool shown = chaseViewShown(*cameras);
  if (shown) {
    object().setPosition(cameras->object().position());
  }
  switchOn(object(), shown && wasShown_);
  wasShown_ = shown;
}

}  // namespace scenes::levels

#include "game/screens/title_camera.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

glm::vec3 TitleCamera::pointAt(float lap) const {
  // A closed Catmull-Rom curve through the points: smooth, and it passes through each one.
  float count = static_cast<float>(path.size());
  float at = lap * count;
  int i = static_cast<int>(std::floor(at));
  float t = at - static_cast<float>(i);
  auto point = [&](int k) {
    int n = static_cast<int>(path.size());
    return path[static_cast<size_t>(((k % n) + n) % n)];
  };
  glm::vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void TitleCamera::awake() {
  // Placed before the first frame is drawn, so the title never opens on a view from the ground.
  if (path.size() >= 2) {
    object().setPosition(pointAt(lap_));
    object().lookAt(lookAt);
  }
}

void TitleCamera::update() {
  if (path.size() < 2 || secondsPerLap <= 0) {
    return;
  }
  lap_ += static_cast<float>(world().time().unscaledDeltaTime) / secondsPerLap;
  lap_ -= std::floor(lap_);
  object().setPosition(pointAt(lap_));
  object().lookAt(lookAt);
}

}  // namespace game

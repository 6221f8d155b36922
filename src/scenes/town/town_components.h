#pragma once
// Two small behaviours of the town scenes: street lamps light only near the viewer, and the
// distant hills keep their distance wherever the viewer drives.
#include <vector>

#include "engine/render/light.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class World;
}

namespace scenes::town {

// The pose of the camera that draws the screen, or null when there is none.
const engine::Object* viewerCamera(const engine::World& world);

// Keeps the `maxLit` lamps nearest the viewer switched on and every other one off: each draw
// takes only a few lights, and far lamps show by their glow and the pool under them.
class NearestLamps : public engine::Component {
 public:
  static constexpr int kDefaultLit = 8;
  static constexpr double kRecheckSeconds = 0.25;

  int maxLit = kDefaultLit;
  std::vector<engine::Ref<engine::Light>> lamps;

  void start() override;
  void update() override;

 private:
  void choose();
  double nextCheck_ = 0;
};

// Keeps its object on the viewer's eye and scales it so that a ring built `builtRadius` metres
// out stands just inside the viewer's far plane: the ring stays on the horizon at every height.
class FollowViewer : public engine::Component {
 public:
  static constexpr float kFarShare = 0.9f;  // of the far plane

  float builtRadius = 1.0f;
  void lateUpdate() override;
};

}  // namespace scenes::town

#pragma once
// The title screen's camera: glides slowly along a loop of points, looking at a target, so the
// town behind the menu is alive without drawing the eye away from it.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class TitleCamera : public engine::Component {
 public:
  std::vector<glm::vec3> path;  // world points, visited in order and back to the first
  glm::vec3 lookAt{0};
  float secondsPerLap = 40;  // real seconds, so the view moves on while a menu pauses time

  void awake() override;
  void update() override;

 private:
  glm::vec3 pointAt(float lap) const;
  float lap_ = 0;
};

}  // namespace game

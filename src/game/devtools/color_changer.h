#pragma once
// A multi-touch colour cycler: each gesture of four or more fingers gives the material the next
// colour of its list, once per gesture; lifting every finger ends the gesture.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game::devtools {

class ColorChanger : public engine::Component {
 public:
  static constexpr std::size_t kGestureFingers = 4;

  int curColor = 0;
  std::vector<glm::vec4> myColors;
  engine::MaterialPtr myMaterial;
  bool colorChanged = false;

  void update() override;
  // One frame with this many fingers down; true when the colour changed.
  bool step(std::size_t fingers);
};

}  // namespace game::devtools

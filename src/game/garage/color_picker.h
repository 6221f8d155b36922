#pragma once
// The garage's colour wheel: a picture whose pixels are the colours on offer. A press or a drag
// on it takes the colour under the finger and moves the marker there; transparent pixels (around
// the wheel) take nothing and leave the marker where it was.
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class ColorPicker : public engine::Component {
 public:
  bool isDraggable = false;               // the pointer is over the wheel
  glm::vec4 pickedColor{1, 1, 1, 1};      // the colour under the marker
  engine::Ref<engine::Object> pickerObj;  // the marker, a child of the wheel
  int alphaTolerancy = 0;  // a pixel counts when its alpha is at least (255 - this) / 255
  engine::ImagePtr wheel;  // the pixels the wheel shows

  void awake() override;
  void start() override;

  void OnEnter() { isDraggable = true; }
  void OnExit() { isDraggable = false; }
  // A press or drag at a canvas point.
  void OnClick(glm::vec2 canvasPoint);

  // The colour of the wheel's pixel under a point given in the wheel's own rect, 0..1 from the
  // top left; none outside the picture or on a pixel too transparent.
  std::optional<glm::vec4> Sample(glm::vec2 normalized) const;

 private:
  std::optional<glm::vec2> normalizedAt(glm::vec2 canvasPoint) const;
};

}  // namespace game

#pragma once
// Something the UI draws in its object's rect: a picture or a text. Graphics with a raycast
// target flag stop pointers, and only they do.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class UiPainter;
class UiRect;

class UiGraphic : public Component {
 public:
  glm::vec4 color{1};
  glm::vec4 tint{1};  // driven by buttons and other widgets for their pressed looks
  bool raycastTarget = true;

  glm::vec4 drawnColor() const { return color * tint; }
  // `laidOut` is the rect's layout box, `screen` the same box after the scales above it.
  virtual void draw(UiPainter& painter, const UiBox& laidOut, const UiBox& screen) = 0;
};

}  // namespace engine

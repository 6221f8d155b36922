#pragma once
// A picture drawn turned about its centre: the on-screen steering wheel. Hit-testing keeps the
// unturned box, which for a round wheel is the same place.
#include <string>

#include "engine/render/image.h"
#include "engine/ui/ui_graphic.h"

namespace game {

class RotatedImage : public engine::UiGraphic {
 public:
  std::string spritePath;  // loaded at the drawn size, so an SVG stays sharp
  float degrees = 0;       // clockwise on screen

  void draw(engine::UiPainter& painter, const engine::UiBox& laidOut,
            const engine::UiBox& screen) override;

 private:
  glm::vec4 shaded(glm::vec4 color) const;
};

}  // namespace game

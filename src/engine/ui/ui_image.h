#pragma once
// A picture, or a plain or rounded panel when it has none. Pictures may be nine-sliced, filled
// part way (timers, gauges) and kept at their aspect. An SVG named by path is drawn at the
// size it is shown at.
#include <string>

#include "engine/render/image.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_painter.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

struct UiShadow {
  bool enabled = false;
  glm::vec2 offset{0, 4};  // canvas units, down and right
  float spread = 10;       // canvas units of blur
  glm::vec4 color{0, 0, 0, 0.35f};
};

class UiImage : public UiGraphic {
 public:
  ImagePtr sprite;         // drawn as given
  std::string spritePath;  // or loaded by path at the drawn size (SVG stays sharp)
  UiEdges border{0};       // nine-slice edges in sprite pixels; 0: the picture stretches whole
  float spritePixelsPerUnit = 1;  // sprite pixels per canvas unit, for the nine-slice edges
  float cornerRadius = 0;         // canvas units; a panel without a picture gets round corners
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;      // 0..1
  bool fillFromEnd = false;  // horizontal from the right, vertical from the bottom
  bool preserveAspect = false;
  UiShadow shadow;

  void draw(UiPainter& painter, const UiBox& laidOut, const UiBox& screen) override;

 private:
  UiTexture texture(UiPainter& painter, const UiBox& laidOut) const;
  UiBox fitted(const UiTexture& texture, const UiBox& box) const;
  UiBox filledPart(const UiBox& box) const;
  void drawFilled(UiPainter& painter, const UiTexture& texture, const UiBox& box);
};

}  // namespace engine

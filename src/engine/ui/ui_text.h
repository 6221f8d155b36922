#pragma once
// A text in its rect: UTF-8, size in canvas units, alignment, wrapping, and best fit, which
// shrinks the size (down to a minimum) until the text fits the box. Optional outline and
// shadow keep text readable over the 3D view.
#include <memory>
#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

struct TextEffect {
  bool enabled = false;
  glm::vec4 color{0, 0, 0, 0.6f};
  glm::vec2 offset{0, 2};  // shadow: canvas units, down and right
  float width = 1.5f;      // outline: canvas units
};

class UiText : public UiGraphic {
 public:
  UiText() { raycastTarget = false; }

  std::string text;
  std::string font = "ui";  // a FontRegistry name; bold picks "<font>-bold" when there is one
  float size = 24;          // canvas units
  bool bold = false;
  bool upperCase = false;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 12;  // canvas units, for best fit
  float lineSpacing = 1.0f;
  TextEffect outline;
  TextEffect shadow;

  void draw(UiPainter& painter, const UiBox& laidOut, const UiBox& screen) override;
  // The layout last drawn, or null before the first draw.
  const TextLayout* layout() const { return layout_.get(); }
  // The size the text was last drawn at, canvas units: below `size` when best fit shrank it.
  float shownSize() const { return shownSize_; }
  // What the player reads: the text after upper-casing.
  std::string shownText() const;

  // Builds the layout request for a box, as draw() does; for measuring ahead of drawing.
  TextRequest request(FontRegistry& fonts, const UiBox& laidOut, float pixelsPerUnit) const;

 private:
  std::shared_ptr<const TextLayout> layout_;
  float shownSize_ = 0;
};

}  // namespace engine

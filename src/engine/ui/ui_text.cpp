/*
 * Lays a text out in its unscaled box and paints it, scaled, at its place on screen. Both draw and
 * outside measuring go through request, so they agree on font, size and wrapping. draw keeps the
 * resulting layout and size for the accessors, which therefore describe the last drawing and not
 * later edits to the fields.
 */
#include "engine/ui/ui_text.h"

#include <array>
#include <cmath>

#include "engine/ui/ui_painter.h"
#include "engine/ui/utf8.h"

namespace engine {

std::string UiText::shownText() const {
  return upperCase ? encodeUtf8(engine::upperCase(decodeUtf8(text))) : text;
}

TextRequest UiText::request(FontRegistry& fonts, const UiBox& laidOut, float pixelsPerUnit) const {
  TextRequest r;
  r.text = text;
  // A negative index means the font was not found: bold falls back to the regular face, and an
  // unknown regular name to face 0.
  int face = bold ? fonts.find(font + "-bold") : -1;
  r.face = face >= 0 ? face : std::max(fonts.find(font), 0);
  r.size = size;
  r.minSize = minSize;
  r.bestFit = bestFit;
  r.wrap = wrap;
  r.upperCase = upperCase;
  r.lineSpacing = lineSpacing;
  r.align = align;
  r.valign = valign;
  r.box = laidOut.size();
  r.pixelsPerUnit = pixelsPerUnit;
  return r;
}

void UiText::draw(UiPainter& painter, const UiBox& laidOut, const UiBox& screen) {
  if (text.empty()) {
    layout_.reset();
    return;
  }
  layout_ =
      painter.text().layout(request(painter.text().fonts(), laidOut, painter.pixelsPerUnit()));
  shownSize_ = layout_->size(painter.pixelsPerUnit());
  // The text is wrapped for laidOut and then only magnified, so scaling a widget does not move its
  // line breaks. A box laid out 200 wide and shown 220 wide gives 1.1; a zero width gives 1.
  float scale = laidOut.width > 0 ? screen.width / laidOut.width : 1.0f;
  glm::vec4 tinted = drawnColor();
  if (shadow.enabled) {
    // The effect fades with the text: shadow alpha 0.6 under a text alpha of 0.5 is drawn at 0.3.
    glm::vec4 c = shadow.color * glm::vec4(1, 1, 1, tinted.a);
    painter.text(*layout_, screen.min() + shadow.offset * scale, scale, c);
  }
  if (outline.enabled) {
    // Eight copies around the text read as an outline at the sizes the UI uses.
    constexpr float kDiagonal = 0.7071f;
    constexpr std::array<glm::vec2, 8> kAround = {glm::vec2{1, 0},
                                                  {-1, 0},
                                                  {0, 1},
                                                  {0, -1},
                                                  {kDiagonal, kDiagonal},
                                                  {-kDiagonal, kDiagonal},
                                                  {kDiagonal, -kDiagonal},
                                                  {-kDiagonal, -kDiagonal}};
    glm::vec4 c = outline.color * glm::vec4(1, 1, 1, tinted.a);
    for (glm::vec2 direction : kAround) {
      painter.text(*layout_, screen.min() + direction * outline.width * scale, scale, c);
    }
  }
  painter.text(*layout_, screen.min(), scale, tinted);
}

}  // namespace engine

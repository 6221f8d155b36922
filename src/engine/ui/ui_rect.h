#pragma once
// The box of a UI object, laid out in its parent's box (or the canvas's, at the root).
//
// Besides layout it carries what passes down to the children: a visual scale about the pivot
// (pressed looks, pop-in), a group alpha (fades, disabled looks), a grey amount (disabled looks)
// and clipping of the children to the box (scroll views).
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Canvas;

class UiRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};  // canvas units, from the anchor to the pivot
  glm::vec2 sizeDelta{100, 100};  // canvas units added to the anchors' span
  float scale = 1.0f;             // drawn and hit-tested scale about the pivot
  float alpha = 1.0f;             // multiplies this rect and everything below it
  float grey = 0.0f;              // 0 full colour .. 1 grey, for this rect and below
  bool clipChildren = false;

  // Presets.
  void stretch(float inset = 0);  // fills the parent, `inset` units in from each edge
  void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);  // pivot at the anchor

  // The layout box, before any visual scale.
  UiBox box() const;
  // The box as drawn and hit-tested: the scales of this rect and its parents applied.
  UiBox screenBox() const;
  // Maps a laid-out point to where it is drawn, through the scales above it.
  glm::vec2 toScreen(glm::vec2 laidOut) const;
  // The parent's layout box, or the canvas.
  UiBox parentBox() const;
  UiRect* parentRect() const;
  Canvas* canvas() const;
  // Group values multiplied down from the root.
  float effectiveAlpha() const;
  float effectiveGrey() const;
};

}  // namespace engine

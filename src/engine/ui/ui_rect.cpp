/*
 * Finds where a rect lies by walking up its parents. Layout boxes are resolved from the canvas
 * down, visual scales are applied on top, and group alpha and grey are gathered along the same
 * chain. Nothing is cached, so a changed field shows in the next call.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void UiRect::stretch(float inset) {
  anchorMin = glm::vec2(0);
  anchorMax = glm::vec2(1);
  pivot = glm::vec2(0.5f);
  anchoredPosition = glm::vec2(0);
  sizeDelta = glm::vec2(-2 * inset);
}

void UiRect::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchor;
  anchorMax = anchor;
  pivot = anchor;
  anchoredPosition = position;
  // Equal anchors span nothing, so the delta is the whole size.
  sizeDelta = size;
}

UiRect* UiRect::parentRect() const {
  Object* parent = object().parent();
  return parent != nullptr ? parent->get<UiRect>() : nullptr;
}

Canvas* UiRect::canvas() const {
  return object().getInParent<Canvas>();
}

UiBox UiRect::parentBox() const {
  if (UiRect* parent = parentRect()) {
    return parent->box();
  }
  Canvas* root = canvas();
  glm::vec2 size = root != nullptr ? root->size() : Canvas::defaultSize();
  return {0, 0, size.x, size.y};
}

UiBox UiRect::box() const {
  return layoutBox(parentBox(), anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

glm::vec2 UiRect::toScreen(glm::vec2 laidOut) const {
  glm::vec2 point = laidOut;
  for (const UiRect* at = this; at != nullptr; at = at->parentRect()) {
    if (at->scale != 1.0f) {
      // Scales apply from the innermost rect outward. Each origin comes from the unscaled layout
      // box, because the outer scales have yet to be applied to the point: origin 100, scale 0.5
      // and point 140 give 120.
      glm::vec2 origin = at->box().at(at->pivot);
      point = origin + (point - origin) * at->scale;
    }
  }
  return point;
}

UiBox UiRect::screenBox() const {
  UiBox laid = box();
  glm::vec2 lo = toScreen(laid.min());
  glm::vec2 hi = toScreen(laid.max());
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float UiRect::effectiveAlpha() const {
  float product = 1.0f;
  for (const UiRect* at = this; at != nullptr; at = at->parentRect()) {
    product *= at->alpha;
  }
  return product;
}

float UiRect::effectiveGrey() const {
  float most = 0.0f;
  for (const UiRect* at = this; at != nullptr; at = at->parentRect()) {
    // The strongest grey wins instead of adding up, so 0.5 inside 0.5 stays 0.5.
    most = std::max(most, at->grey);
  }
  return most;
}

}  // namespace engine

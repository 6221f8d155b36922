#pragma once
// Rectangles on the canvas: canvas units, origin at the top left, y downward.
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

struct UiBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // A point at fractions (0..1) of the box: (0,0) top left, (1,1) bottom right.
  glm::vec2 at(glm::vec2 fraction) const { return min() + fraction * size(); }
  bool contains(glm::vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  UiBox inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  UiBox offset(glm::vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  UiBox intersect(const UiBox& other) const {
    glm::vec2 lo = glm::max(min(), other.min());
    glm::vec2 hi = glm::min(max(), other.max());
    glm::vec2 size = glm::max(hi - lo, glm::vec2(0));
    return {lo.x, lo.y, size.x, size.y};
  }
  // The box scaled by `factor` about `origin`, for pressed looks and pop-in transitions.
  UiBox scaledAbout(glm::vec2 origin, float factor) const {
    glm::vec2 lo = origin + (min() - origin) * factor;
    return {lo.x, lo.y, width * factor, height * factor};
  }
  bool operator==(const UiBox&) const = default;
};

// Where a rect lands inside its parent. Anchors are fractions of the parent (0,0 top left); the
// anchored position moves the pivot from the anchor point (or from the point between stretched
// anchors); the size delta adds to the distance between the anchors.
inline UiBox layoutBox(const UiBox& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
  glm::vec2 lo = parent.at(anchorMin);
  glm::vec2 hi = parent.at(anchorMax);
  glm::vec2 size = (hi - lo) + sizeDelta;
  glm::vec2 anchorPoint = lo + (hi - lo) * pivot;
  glm::vec2 topLeft = anchorPoint + anchoredPosition - size * pivot;
  return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace engine

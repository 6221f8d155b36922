#pragma once
// Pointer events as widgets receive them. Each finger is routed on its own: the object a
// finger went down on keeps its drags and its up (capture), while other fingers press others.
#include <glm/glm.hpp>

namespace engine {

struct PointerData {
  int id = 0;                  // 0 the mouse, 1.. touch fingers
  glm::vec2 position{0};       // canvas units
  glm::vec2 delta{0};          // since the last event of this finger
  glm::vec2 pressPosition{0};  // where it went down
  bool over = false;           // over the object that took the press
};

// Implemented by components that take pointers. The UI finds, from the raycast target under a
// finger, the nearest object upward that has one, and sends it the events.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void pointerDown(const PointerData&) {}
  virtual void pointerUp(const PointerData&) {}
  virtual void pointerEnter(const PointerData&) {}
  virtual void pointerLeave(const PointerData&) {}
  virtual void pointerDrag(const PointerData&) {}
  // Up over the same object the press began on.
  virtual void pointerClick(const PointerData&) {}
};

}  // namespace engine

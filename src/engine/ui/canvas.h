#pragma once
// The root of a UI tree. Canvases stack by sort order (higher on top, ties in creation order);
// a hidden canvas neither draws nor takes pointers. Its size follows the window: 600 units
// high, as wide as the aspect gives.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortOrder = 0;

  bool hidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  bool visible() const { return !hidden_ && isActiveAndEnabled(); }

  glm::vec2 size() const { return size_; }
  // Set by the UI system each frame from the window size.
  void setSize(glm::vec2 size) { size_ = size; }
  // 16:9 until the first frame tells the real size.
  static glm::vec2 defaultSize() { return {600.0f * 16.0f / 9.0f, 600.0f}; }

 private:
  bool hidden_ = false;
  glm::vec2 size_ = defaultSize();
};

}  // namespace engine

#pragma once
// A view of the world. Cameras draw in order of `depth`, lowest first; later ones draw over earlier
// ones inside their viewport (a rear-view mirror, a map).
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace engine {

enum class ClearMode {
  Sky,        // the environment's sky gradient
  Color,      // `clearColor`
  DepthOnly,  // keep what earlier cameras drew, forget their depth
  Nothing,
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.3f;     // metres
  float farPlane = 1000.0f;   // metres
  bool orthographic = false;
  float orthographicSize = 10.0f;  // half the view height in metres, when orthographic
  int depth = 0;
  // Normalized part of the target it draws into: x, y from the bottom left, width, height.
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};  // sRGB
  std::uint32_t cullingMask = 0xffffffffu;       // bit n: objects on layer n are drawn
  // When set, the camera draws into this picture instead of the screen. A material that uses the
  // same picture as its texture shows the drawing without a copy through memory; `readBack` also
  // copies the pixels into the Image each frame (slow; for tests and thumbnails).
  ImagePtr target;
  bool readBack = false;

  bool sees(int layer) const {
    return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
  }
};

}  // namespace engine

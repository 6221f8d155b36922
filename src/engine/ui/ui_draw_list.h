#pragma once
// What the UI hands to drawing each frame: textured, coloured triangles in canvas units.
//
// The canvas is 600 units high at any window size and as wide as the aspect gives; the origin is
// the top left corner and y grows downward, like the pointer positions.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/image.h"

namespace engine {

struct UiVertex {
  glm::vec2 position;  // canvas units
  glm::vec2 uv;
  glm::vec4 color;  // straight alpha, multiplied with the texture
};

struct UiBatch {
  ImagePtr texture;  // null: plain colour
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  bool clipped = false;
  glm::vec4 clip{0};          // x, y, width, height in canvas units, when clipped
  bool alphaTexture = false;  // texture holds coverage in its alpha only (glyph atlases)
};

struct UiDrawList {
  float canvasWidth = 0;
  float canvasHeight = 600;
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiBatch> batches;

  void clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace engine

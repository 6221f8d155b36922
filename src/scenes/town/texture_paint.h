#pragma once
// A few brushes for painting the town's textures in code: rectangles, speckle and soft dots.
// Colours are sRGB bytes; the painter is deterministic, so every run draws the same town.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace scenes::town {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

class TexturePainter {
 public:
  TexturePainter(int width, int height, Rgba fill);

  void rect(int x0, int y0, int x1, int y1, Rgba color);
  // Darkens or lightens every pixel in the rectangle by up to `amount` (0-255) at random.
  void speckle(int x0, int y0, int x1, int y1, int amount, std::uint32_t seed);
  // Blends `color` over the rectangle with the given opacity (0-1).
  void tint(int x0, int y0, int x1, int y1, Rgba color, float opacity);
  // A vertical gradient from `top` to `bottom` over the rectangle.
  void gradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom);
  // A round spot fading from `color` at its centre to nothing at `radius` pixels.
  void softDot(float cx, float cy, float radius, Rgba color);

  int width() const { return image_->width; }
  int height() const { return image_->height; }
  engine::ImagePtr finish(bool smooth = true);

 private:
  std::uint8_t* at(int x, int y);
  engine::ImagePtr image_;
};

// A repeatable pseudo-random number in [0, 1) for a seed and index.
float hashUnit(std::uint32_t seed, std::uint32_t index);

}  // namespace scenes::town

/*
 * Paints a small window picture in code on the first call and hands the same shared image to every
 * caller after that.
 */
#include "scenes/props/facade_texture.h"

#include <algorithm>

namespace scenes::props {

namespace {
constexpr int kSize = 64;  // pixels per bay and storey

struct Rgb {
  std::uint8_t r, g, b;
};

// Fills up to but not including x1 and y1, clipped to the image: 15 to 49 covers 34 pixels.
void fillRect(engine::Image& image, int x0, int y0, int x1, int y1, Rgb color) {
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
      std::uint8_t* p = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      p[3] = 255;
    }
  }
}
}  // namespace

engine::ImagePtr facadeTexture() {
  static engine::ImagePtr shared;
  if (shared) {
    return shared;
  }
  auto image = std::make_shared<engine::Image>();
  image->resize(kSize, kSize);
  fillRect(*image, 0, 0, kSize, kSize, {255, 255, 255});  // wall: tinted by the material
  // Later rectangles paint over earlier ones, so the order matters: the glass starts 3 pixels
  // inside the frame and leaves that border visible.
  fillRect(*image, 12, 10, 52, 50, {222, 222, 218});      // frame
  fillRect(*image, 15, 13, 49, 47, {70, 96, 122});        // glass
  fillRect(*image, 15, 13, 30, 28, {118, 150, 178});      // sky caught in the glass
  fillRect(*image, 31, 13, 33, 47, {222, 222, 218});      // mullion
  fillRect(*image, 10, 50, 54, 54, {200, 196, 188});      // sill
  image->touch();
  shared = image;
  return shared;
}

}  // namespace scenes::props

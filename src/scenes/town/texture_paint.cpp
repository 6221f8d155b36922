/*
 * Writes pixels straight into one RGBA image, four bytes each, row by row. The constructor sizes
 * and fills it, the brushes change it in call order, so a later stroke lies over an earlier one,
 * and finish hands it out. Rectangles exclude their x1 and y1 edges, and parts outside the image
 * are skipped.
 */
#include "scenes/town/texture_paint.h"

#include <algorithm>
#include <cmath>

namespace scenes::town {

namespace {
std::uint8_t clampByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
}  // namespace

float hashUnit(std::uint32_t seed, std::uint32_t index) {
  std::uint32_t h = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is never
  // reached.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

TexturePainter::TexturePainter(int width, int height, Rgba fill)
    : image_(std::make_shared<engine::Image>()) {
  image_->resize(width, height);
  rect(0, 0, width, height, fill);
}

std::uint8_t* TexturePainter::at(int x, int y) {
  return &image_->rgba[static_cast<std::size_t>((y * image_->width + x) * 4)];
}

void TexturePainter::rect(int x0, int y0, int x1, int y1, Rgba color) {
  for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
      std::uint8_t* p = at(x, y);
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      p[3] = color.a;
    }
  }
}

void TexturePainter::speckle(int x0, int y0, int x1, int y1, int amount, std::uint32_t seed) {
  std::uint32_t i = 0;
  for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
      // With an amount of 10, a hash of 0.75 gives a shift of +5. All three channels get the same
      // shift, so grey stays grey.
      const float shift = (hashUnit(seed, i++) - 0.5f) * 2.0f * static_cast<float>(amount);
      std::uint8_t* p = at(x, y);
      for (int c = 0; c < 3; ++c) {
        p[c] = clampByte(static_cast<float>(p[c]) + shift);
      }
    }
  }
}

void TexturePainter::tint(int x0, int y0, int x1, int y1, Rgba color, float opacity) {
  for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
      std::uint8_t* p = at(x, y);
      const std::uint8_t c[3] = {color.r, color.g, color.b};
      for (int k = 0; k < 3; ++k) {
        p[k] = clampByte(static_cast<float>(p[k]) * (1 - opacity) +
                         static_cast<float>(c[k]) * opacity);
      }
    }
  }
}

void TexturePainter::gradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom) {
  // The last row is y1 - 1, so five rows divide by 4 and end exactly on t = 1; a single row
  // divides by 1 and takes the top colour.
  const float span = static_cast<float>(std::max(1, y1 - y0 - 1));
  for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
    const float t = static_cast<float>(y - y0) / span;
    const Rgba c{
        clampByte(top.r + (bottom.r - top.r) * t), clampByte(top.g + (bottom.g - top.g) * t),
        clampByte(top.b + (bottom.b - top.b) * t), clampByte(top.a + (bottom.a - top.a) * t)};
    rect(x0, y, x1, y + 1, c);
  }
}

void TexturePainter::softDot(float cx, float cy, float radius, Rgba color) {
  const int x0 = static_cast<int>(std::floor(cx - radius));
  const int x1 = static_cast<int>(std::ceil(cx + radius));
  const int y0 = static_cast<int>(std::floor(cy - radius));
  const int y1 = static_cast<int>(std::ceil(cy + radius));
  for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      // Halfway out t is 0.5 and the smooth curve below also gives 0.5, so an opaque colour covers
      // half there.
      const float t = std::clamp(1.0f - d / radius, 0.0f, 1.0f);
      const float w = t * t * (3 - 2 * t) * static_cast<float>(color.a) / 255.0f;
      std::uint8_t* p = at(x, y);
      const std::uint8_t c[3] = {color.r, color.g, color.b};
      for (int k = 0; k < 3; ++k) {
        p[k] = clampByte(static_cast<float>(p[k]) * (1 - w) + static_cast<float>(c[k]) * w);
      }
      // Alpha can only rise, so a dot shows on a clear image and leaves a solid one solid.
      p[3] = std::max(p[3], clampByte(w * 255.0f));
    }
  }
}

engine::ImagePtr TexturePainter::finish(bool smooth) {
  image_->smooth = smooth;
  image_->touch();
  // The painter keeps its pointer to this same image, so a brush used afterwards still changes the
  // pixels the caller holds.
  return image_;
}

}  // namespace scenes::town

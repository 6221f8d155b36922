/*
 * Measures text and blends it into RGBA pictures, glyph by glyph, from the font registry. Drawing
 * first shrinks the size to fit, then measures again to find the left edge. Measuring and drawing
 * walk the characters by the same rules for face, kerning and advance, so a change to one must be
 * made in both or the text drifts off centre.
 */
#include "scenes/town/sign_lettering.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_registry.h"
#include "engine/ui/utf8.h"

namespace scenes::town {

namespace {
constexpr int kMinPixels = 8;
// Capitals stand this share of the line's ascent below its top.
constexpr float kCapitalDrop = 0.12f;
}  // namespace

SignLettering::SignLettering() : fonts_(std::make_unique<engine::FontRegistry>()) {
  narrow_ = fonts_->find("signs");
  wide_ = fonts_->find("signs-wide");
  usable_ = fonts_->usable(narrow_);
}

// Defined here because the header only forward-declares FontRegistry, and unique_ptr needs the
// whole type to delete it.
SignLettering::~SignLettering() = default;

int SignLettering::width(std::string_view text, int pixels, bool wide) {
  int total = 0;
  char32_t previous = 0;
  for (const char32_t c : engine::decodeUtf8(text)) {
    const int f = fonts_->faceFor(face(wide), c);
    // A kerning pair belongs to one face, so none is applied where the text switches between
    // faces.
    if (previous != 0 && fonts_->faceFor(face(wide), previous) == f) {
      total += fonts_->kerning(f, pixels, previous, c);
    }
    total += fonts_->advance(f, pixels, c);
    previous = c;
  }
  return total;
}

void SignLettering::draw(engine::Image& image, std::string_view text, int pixels, int centreX,
                         int top, Rgba colour, int maxWidth, bool wide) {
  if (!usable_) {
    return;
  }
  // Stops at kMinPixels even if the text is still wider than maxWidth.
  while (maxWidth > 0 && pixels > kMinPixels && width(text, pixels, wide) > maxWidth) {
    --pixels;
  }
  const engine::FontRegistry::LineMetrics line = fonts_->line(face(wide), pixels);
  int pen = centreX - width(text, pixels, wide) / 2;
  // An ascent of 50 raises the line by 6 pixels, which brings the capitals' tops down to top.
  const int lineTop = top - static_cast<int>(std::lround(line.ascent * kCapitalDrop));
  char32_t previous = 0;
  for (const char32_t c : engine::decodeUtf8(text)) {
    const int f = fonts_->faceFor(face(wide), c);
    if (previous != 0 && fonts_->faceFor(face(wide), previous) == f) {
      pen += fonts_->kerning(f, pixels, previous, c);
    }
    engine::FontRegistry::Bitmap glyph;
    if (fonts_->rasterise(f, pixels, c, glyph)) {
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          const int px = pen + glyph.left + x;
          const int py = lineTop + glyph.top + y;
          if (px < 0 || py < 0 || px >= image.width || py >= image.height) {
            continue;
          }
          const float a = glyph.alpha[static_cast<std::size_t>(y * glyph.width + x)] / 255.0f;
          std::uint8_t* p = &image.rgba[static_cast<std::size_t>((py * image.width + px) * 4)];
          const std::uint8_t rgb[3] = {colour.r, colour.g, colour.b};
          for (int k = 0; k < 3; ++k) {
            // Only the colour is blended and the picture's alpha stays as it was; white at
            // coverage 128 over black gives 128.
            p[k] = static_cast<std::uint8_t>(std::lround(p[k] * (1 - a) + rgb[k] * a));
          }
        }
      }
    }
    pen += fonts_->advance(f, pixels, c);
    previous = c;
  }
}

}  // namespace scenes::town

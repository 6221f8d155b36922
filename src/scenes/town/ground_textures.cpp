// Textures of the ground and of what covers it: asphalt, slabs, grass, water, gravel, roofs.
#include <cmath>

#include "scenes/town/texture_paint.h"
#include "scenes/town/town_textures.h"

namespace scenes::town {

namespace {

constexpr int kSize = 256;  // pixels a side; ground uvs repeat every 4 m

// The cache is a function-local static in each caller, so paint runs on the first call and later
// calls hand back the same image. A null result is not kept as done: the next call paints again.
template <typename Paint>
engine::ImagePtr once(engine::ImagePtr& cache, Paint paint) {
  if (!cache) {
    cache = paint();
  }
  return cache;
}

// Soft blotches of a colour, so large areas do not look printed.
void blotches(TexturePainter& p, std::uint32_t seed, int count, float radius, Rgba color) {
  // Each blotch draws three hashes from its own run of indices, so blotch 2 uses 6, 7 and 8 for x,
  // y and radius and shares none with its neighbours.
  for (int i = 0; i < count; ++i) {
    const float x =
        hashUnit(seed, static_cast<std::uint32_t>(i * 3)) * static_cast<float>(p.width());
    const float y =
        hashUnit(seed, static_cast<std::uint32_t>(i * 3 + 1)) * static_cast<float>(p.height());
    // A hash of 0 gives half the nominal radius and 1 gives one and a half, so 30 spreads over 15
    // to 45 pixels.
    const float r = radius * (0.5f + hashUnit(seed, static_cast<std::uint32_t>(i * 3 + 2)));
    p.softDot(x, y, r, color);
  }
}

// A mottled surface: a base colour, two layers of blotches and a fine speckle over it all.
struct Blotches {
  // Differs between the two layers of a surface; with equal seeds the fine blotches would land on
  // the centres of the coarse ones.
  std::uint32_t seed;
  int count;
  float radius;
  Rgba color;
};
struct Mottle {
  int size;
  Rgba base;
  Blotches coarse, fine;
  int speckle;
  std::uint32_t speckleSeed;
};

// Later layers paint over earlier ones, so the fine blotches sit on the coarse and the speckle
// breaks up both.
engine::ImagePtr mottled(const Mottle& m) {
  TexturePainter p(m.size, m.size, m.base);
  blotches(p, m.coarse.seed, m.coarse.count, m.coarse.radius, m.coarse.color);
  blotches(p, m.fine.seed, m.fine.count, m.fine.radius, m.fine.color);
  p.speckle(0, 0, m.size, m.size, m.speckle, m.speckleSeed);
  return p.finish();
}

}  // namespace

engine::ImagePtr asphaltTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    return mottled({kSize,
                    {255, 255, 255},
                    {11, 40, 30, {226, 228, 232, 90}},
                    {12, 30, 18, {255, 255, 255, 120}},
                    22,
                    13});
  });
}

engine::ImagePtr pavementTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    TexturePainter p(kSize, kSize, {236, 233, 226});
    p.speckle(0, 0, kSize, kSize, 10, 21);
    // Integer division gives 85, so the joints centre on 0, 85, 170 and 255.
    constexpr int kSlab = kSize / 3;  // slabs of 1.33 m
    // Four joints bound three slabs. The first and last lie at opposite borders and meet as one
    // joint when the texture repeats; the first starts at -1, so rect has to accept coordinates
    // off the canvas.
    for (int k = 0; k <= 3; ++k) {
      p.rect(k * kSlab - 1, 0, k * kSlab + 1, kSize, {178, 174, 168});
      p.rect(0, k * kSlab - 1, kSize, k * kSlab + 1, {178, 174, 168});
    }
    // Painted after the joints, so the stains run across slabs and joints alike.
    blotches(p, 22, 12, 20, {212, 206, 198, 80});
    return p.finish();
  });
}

engine::ImagePtr grassTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    return mottled({kSize,
                    {238, 246, 226},
                    {31, 50, 22, {206, 226, 188, 120}},
                    {32, 30, 14, {255, 255, 236, 110}},
                    26,
                    33});
  });
}

engine::ImagePtr terrainTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    return mottled({kSize,
                    {240, 242, 230},
                    {41, 60, 30, {214, 220, 196, 120}},
                    {42, 24, 12, {255, 250, 232, 140}},
                    24,
                    43});
  });
}

engine::ImagePtr waterTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    TexturePainter p(kSize, kSize, {210, 226, 236});
    for (int y = 0; y < kSize; y += 8) {
      // One shift per row keeps the dashes of neighbouring rows from lining up in columns.
      const int shift = static_cast<int>(hashUnit(51, static_cast<std::uint32_t>(y)) * kSize);
      for (int x = 0; x < kSize; x += 64) {
        // The modulo brings the start back onto the canvas: with a shift of 200 the dashes begin
        // at 200, 8, 72 and 136.
        p.rect((x + shift) % kSize, y, (x + shift) % kSize + 28, y + 2, {246, 250, 255});
      }
    }
    p.speckle(0, 0, kSize, kSize, 8, 52);
    return p.finish();
  });
}

engine::ImagePtr gravelTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    TexturePainter p(kSize, kSize, {190, 182, 170});
    // There are no blotches here, so the grain comes from the speckle alone, at the largest amount
    // used among these textures.
    p.speckle(0, 0, kSize, kSize, 50, 61);
    return p.finish();
  });
}

engine::ImagePtr roofTileTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    // One metre square: four rows of tiles with a shadow under each row, staggered.
    TexturePainter p(128, 128, {255, 255, 255});
    for (int row = 0; row < 4; ++row) {
      const int y = row * 32;
      // The gradient fills the whole row, so it has to come before the shadow and the joints.
      p.gradient(0, y, 128, y + 32, {255, 255, 255}, {196, 196, 196});
      p.rect(0, y + 29, 128, y + 32, {120, 120, 120});
      // Odd rows move by 16 pixels, half a tile, which staggers the joints.
      const int offset = (row % 2) * 16;
      // Running past 128 lets an even row draw a joint at x = 128, whose left half completes the
      // one at x = 0 across the repeat.
      for (int x = offset; x < 128 + 32; x += 32) {
        p.rect(x - 1, y, x + 1, y + 30, {160, 160, 160});
      }
    }
    p.speckle(0, 0, 128, 128, 10, 71);
    return p.finish();
  });
}

engine::ImagePtr flatRoofTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    TexturePainter p(kSize, kSize, {200, 200, 204});
    blotches(p, 81, 20, 30, {170, 170, 176, 100});
    p.speckle(0, 0, kSize, kSize, 18, 82);
    // The seams follow the speckle so that they stay even in colour.
    for (int k = 0; k < 4; ++k) {
      p.rect(0, k * 64, kSize, k * 64 + 2, {160, 160, 166});
    }
    return p.finish();
  });
}

engine::ImagePtr leavesTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    // The canvas is half the usual side, and the blotch radii are smaller to match.
    return mottled({128,
                    {220, 236, 206},
                    {91, 70, 9, {150, 186, 130, 200}},
                    {92, 50, 6, {255, 255, 230, 160}},
                    20,
                    93});
  });
}

engine::ImagePtr awningTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    // Stripes across one metre, tinted by the awning's colour.
    TexturePainter p(64, 64, {255, 255, 255});
    // Two light and dark pairs of 32 pixels fill the canvas, so it ends dark where the next repeat
    // starts light.
    p.rect(0, 0, 16, 64, {248, 248, 244});
    p.rect(32, 0, 48, 64, {248, 248, 244});
    p.rect(16, 0, 32, 64, {150, 150, 150});
    p.rect(48, 0, 64, 64, {150, 150, 150});
    return p.finish();
  });
}

engine::ImagePtr lampPoolTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    TexturePainter p(64, 64, {0, 0, 0, 0});
    // Radius 31 about the centre reaches from 1 to 63, leaving the border transparent so no square
    // outline shows.
    p.softDot(32, 32, 31, {255, 255, 255, 255});
    return p.finish();
  });
}

engine::ImagePtr tunnelTileTexture() {
  static engine::ImagePtr cache;
  return once(cache, [] {
    // Four by four glazed tiles with pale grout; repeats every 2 m at the tunnel's uv scale.
    constexpr int kTile = 32;
    TexturePainter p(kTile * 4, kTile * 4, {214, 212, 204});
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        // At most 236 + 14 = 250, which fits a byte; taking 8 off the blue warms the glaze
        // slightly.
        const auto shade = static_cast<std::uint8_t>(
            236 + 14 * hashUnit(5, static_cast<std::uint32_t>(y * 4 + x)));
        // The one-pixel inset bares the base colour as grout: tiles span 1 to 31 and 33 to 63, two
        // pixels apart, and the borders make up the same gap when repeated.
        p.rect(x * kTile + 1, y * kTile + 1, (x + 1) * kTile - 1, (y + 1) * kTile - 1,
               {shade, shade, static_cast<std::uint8_t>(shade - 8)});
      }
    }
    p.speckle(0, 0, p.width(), p.height(), 6, 23);
    return p.finish();
  });
}

}  // namespace scenes::town

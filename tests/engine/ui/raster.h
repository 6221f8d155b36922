/*
 * Paints a draw list on the CPU and reads colours back from the result. rasterise() scales canvas
 * units to the target's pixels, walks the batches in order and blends their triangles over a float
 * buffer, calling sample() for textured ones, then writes the buffer to the target as bytes.
 * colorAt() goes the other way, from a canvas point to the pixel there. The target must have its
 * size before rasterise() is called, because both the scale and the buffer come from it.
 */
#pragma once
// A plain software drawing of a UI draw list, so tests can look at what the UI hands the
// renderer: textured, coloured triangles, straight alpha, bilinear sampling, clip boxes.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
// The renderer's PNG writer (engine/render), used here to look at what the UI draws.
bool savePng(const Image& image, const std::string& path);
}  // namespace engine

namespace engine::test {

// Texel centres lie at half positions, hence the 0.5: in an image 4 wide, u = 0.5 gives 1.5, an
// even mix of texels 1 and 2.
inline glm::vec4 sample(const Image& image, glm::vec2 uv) {
  glm::vec2 p = uv * glm::vec2(image.width, image.height) - 0.5f;
  // Floor, not truncation, because p can drop to -0.5 at the left and top edges. The clamp in
  // texel() then repeats the border texel.
  glm::ivec2 base(glm::floor(p));
  glm::vec2 f = p - glm::vec2(base);
  auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    const std::uint8_t* t = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return glm::vec4(t[0], t[1], t[2], t[3]) / 255.0f;
  };
  glm::vec4 top = glm::mix(texel(base.x, base.y), texel(base.x + 1, base.y), f.x);
  glm::vec4 bottom = glm::mix(texel(base.x, base.y + 1), texel(base.x + 1, base.y + 1), f.x);
  return glm::mix(top, bottom, f.y);
}

inline void rasterise(const UiDrawList& list, Image& target, glm::vec4 background) {
  // Blending in floats and rounding once at the end keeps layers from piling up rounding errors.
  std::vector<glm::vec4> pixels(static_cast<size_t>(target.width) * target.height, background);
  float scale = static_cast<float>(target.height) / list.canvasHeight;
  for (const UiBatch& batch : list.batches) {
    glm::vec2 clipLo(0), clipHi(target.width, target.height);
    // clip holds a corner in x, y and a size in z, w, in canvas units. It is cut to the target, so
    // the loops below cannot leave the buffer.
    if (batch.clipped) {
      clipLo = glm::max(clipLo, glm::vec2(batch.clip.x, batch.clip.y) * scale);
      clipHi = glm::min(
          clipHi, glm::vec2(batch.clip.x + batch.clip.z, batch.clip.y + batch.clip.w) * scale);
    }
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const UiVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                              &list.vertices[list.indices[i + 2]]};
      glm::vec2 p[3] = {v[0]->position * scale, v[1]->position * scale, v[2]->position * scale};
      // Twice the signed area. The weights are divided by it sign and all, so triangles of either
      // winding are filled; near zero, the division would blow up.
      float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
      if (std::abs(area) < 1e-6f) {
        continue;
      }
      glm::vec2 lo = glm::max(glm::min(glm::min(p[0], p[1]), p[2]), clipLo);
      glm::vec2 hi = glm::min(glm::max(glm::max(p[0], p[1]), p[2]), clipHi);
      for (int y = static_cast<int>(std::floor(lo.y)); y < static_cast<int>(std::ceil(hi.y)); ++y) {
        for (int x = static_cast<int>(std::floor(lo.x)); x < static_cast<int>(std::ceil(hi.x));
             ++x) {
          // A pixel belongs to the triangle if its centre does. The weights sum to 1 and none is
          // negative inside.
          glm::vec2 c(x + 0.5f, y + 0.5f);
          float w0 = ((p[1].x - c.x) * (p[2].y - c.y) - (p[2].x - c.x) * (p[1].y - c.y)) / area;
          float w1 = ((p[2].x - c.x) * (p[0].y - c.y) - (p[0].x - c.x) * (p[2].y - c.y)) / area;
          float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0 || c.x < clipLo.x || c.y < clipLo.y || c.x >= clipHi.x ||
              c.y >= clipHi.y) {
            continue;
          }
          glm::vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
          glm::vec4 color = v[0]->color * w0 + v[1]->color * w1 + v[2]->color * w2;
          if (batch.texture) {
            glm::vec4 t = sample(*batch.texture, uv);
            // An alpha texture supplies coverage alone and the vertex colour keeps its red, green
            // and blue; other textures tint all four channels.
            color *= batch.alphaTexture ? glm::vec4(1, 1, 1, t.a) : t;
          }
          glm::vec4& dst = pixels[static_cast<size_t>(y) * target.width + x];
          // Batch and index order decide what ends up on top. White at alpha 0.5 over black gives
          // 0.5 grey, and an opaque background stays opaque.
          dst = glm::vec4(glm::vec3(color) * color.a + glm::vec3(dst) * (1 - color.a),
                          color.a + dst.a * (1 - color.a));
        }
      }
    }
  }
  for (size_t i = 0; i < pixels.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      target.rgba[i * 4 + k] =
          static_cast<std::uint8_t>(std::lround(std::clamp(pixels[i][k], 0.0f, 1.0f) * 255));
    }
  }
  target.touch();
}

// The colour at a canvas point of a drawn picture.
inline glm::vec4 colorAt(const Image& image, glm::vec2 canvasPoint, float canvasHeight = 600) {
  // For a picture 720 high the scale is 1.2, so (5, 5) reads pixel (6, 6). The point must lie
  // inside the picture, as nothing clamps it.
  glm::ivec2 p(canvasPoint * (static_cast<float>(image.height) / canvasHeight));
  const std::uint8_t* t = &image.rgba[(static_cast<size_t>(p.y) * image.width + p.x) * 4];
  return glm::vec4(t[0], t[1], t[2], t[3]) / 255.0f;
}

}  // namespace engine::test

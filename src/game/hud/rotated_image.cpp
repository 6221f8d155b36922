/*
 * Appends a textured quad, turned about its centre, straight to the painter's draw list. draw()
 * picks the picture at its pixel size, shades the colour for the widget's grey and alpha, then
 * joins the last batch or opens a new one before adding vertices and indices.
 */
#include "game/hud/rotated_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/image_cache.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.01745329f;
constexpr glm::vec3 kGreyLuma{0.30f, 0.59f, 0.11f};

// Two unclipped draws match without comparing boxes; a clipped and an unclipped one never do.
bool sameClip(const engine::UiBatch& batch, const std::optional<engine::UiBox>& clip) {
  if (batch.clipped != clip.has_value()) {
    return false;
  }
  return !clip || batch.clip == glm::vec4(clip->x, clip->y, clip->width, clip->height);
}

}  // namespace

glm::vec4 RotatedImage::shaded(glm::vec4 color) const {
  const auto* rect = object().get<engine::UiRect>();
  if (rect == nullptr) {
    return color;
  }
  // Grey blends the colour towards its own brightness, so 0 keeps it and 1 leaves no hue. Alpha is
  // multiplied in afterwards and takes no part in the blend.
  const float grey = rect->effectiveGrey();
  if (grey > 0) {
    const float luma = glm::dot(glm::vec3(color), kGreyLuma);
    color = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(luma), grey), color.a);
  }
  color.a *= rect->effectiveAlpha();
  return color;
}

void RotatedImage::draw(engine::UiPainter& painter, const engine::UiBox& laidOut,
                        const engine::UiBox& screen) {
  if (spritePath.empty() || painter.images() == nullptr) {
    return;
  }
  // The scale comes from the widths alone: 100 units laid out, drawn 210 wide at 2 pixels per
  // unit, asks for 100 * 2 * 2.1 = 420 pixels. The lower bound on the width avoids dividing by
  // zero.
  const glm::ivec2 pixels(glm::round(laidOut.size() * painter.pixelsPerUnit() *
                                     (screen.width / std::max(laidOut.width, 1e-3f))));
  engine::ImagePtr image = painter.images()->load(spritePath, glm::max(pixels, glm::ivec2(1)));
  const glm::vec4 color = shaded(drawnColor());
  if (image == nullptr || color.a <= 0) {
    return;
  }
  engine::UiDrawList& list = painter.list();
  const auto& clip = painter.clip();
  // A batch has one texture and one clip, so the quad may join only the last batch, and only if
  // both agree; joining an earlier one would change the drawing order.
  if (list.batches.empty() || list.batches.back().texture != image ||
      list.batches.back().alphaTexture || !sameClip(list.batches.back(), clip)) {
    engine::UiBatch batch;
    batch.texture = image;
    batch.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    if (clip) {
      batch.clipped = true;
      batch.clip = {clip->x, clip->y, clip->width, clip->height};
    }
    list.batches.push_back(batch);
  }
  // Corners turned about the centre; with y downward a positive angle turns clockwise.
  const glm::vec2 centre = screen.center();
  const glm::vec2 half = screen.size() * 0.5f;
  const float c = std::cos(degrees * kDegreesToRadians);
  const float s = std::sin(degrees * kDegreesToRadians);
  constexpr std::array<glm::vec2, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  const auto first = static_cast<std::uint32_t>(list.vertices.size());
  for (const glm::vec2& corner : kCorners) {
    const glm::vec2 p = corner * half;
    const glm::vec2 turned{p.x * c - p.y * s, p.x * s + p.y * c};
    // The corner signs double as texture coordinates: (-1, -1) becomes (0, 0) and (1, 1) stays (1,
    // 1).
    list.vertices.push_back({centre + turned, (corner + 1.0f) * 0.5f, color});
  }
  list.indices.insert(list.indices.end(),
                      {first, first + 1, first + 2, first, first + 2, first + 3});
  list.batches.back().indexCount += 6;
}

}  // namespace game

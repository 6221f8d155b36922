/*
 * Appends shapes to a draw list as vertices, indices and batches. A public shape call shades its
 * colour by the group's grey and alpha, opens or continues a batch through beginShape, then adds
 * vertices and triangles, which count towards the last batch. Group and clip are state that holds
 * for later shapes until set again, so they must be set before the shapes they govern. Rounded
 * boxes and shadows are nine-slices of masks from the atlas, made at screen pixel size.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The weights add up to 1, so white stays white and a colour that is already grey keeps its value.
constexpr float kGreyLuma[3] = {0.30f, 0.59f, 0.11f};
constexpr float kTwoPi = 6.28318531f;

bool sameClip(const UiBatch& batch, const std::optional<UiBox>& clip) {
  // Presence is compared first, so the clip is read below only when both sides have one.
  if (batch.clipped != clip.has_value()) {
    return false;
  }
  return !clip || batch.clip == glm::vec4(clip->x, clip->y, clip->width, clip->height);
}

}  // namespace

UiPainter::UiPainter(UiDrawList& list, UiAtlas& atlas, TextLayouter& text, float pixelsPerUnit)
    : list_(list), atlas_(atlas), text_(text), pixelsPerUnit_(pixelsPerUnit) {}

// Applied once per shape, by the calls that emit vertices. rect, roundedRect and shadow hand their
// colour on unshaded; shading there too would turn a group alpha of 0.5 into 0.25.
glm::vec4 UiPainter::shade(glm::vec4 color) const {
  if (grey_ > 0) {
    float luma = color.r * kGreyLuma[0] + color.g * kGreyLuma[1] + color.b * kGreyLuma[2];
    color = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(luma), grey_), color.a);
  }
  color.a *= alpha_;
  return color;
}

// Both texture corners are the same point, so a shape of whatever size samples one spot of the
// atlas and can share a batch with text on that page.
UiTexture UiPainter::solid() const {
  return {atlas_.page(0), false, atlas_.solidUv(), atlas_.solidUv()};
}

UiTexture UiPainter::atlasTexture(const AtlasRegion& region) const {
  return {atlas_.page(region.page), false, atlas_.uv(region, glm::vec2(0)),
          atlas_.uv(region, glm::vec2(region.size))};
}

// Must run before triangle, which adds to the last batch. Only that last batch is a candidate for
// joining: going back to an earlier one with the same texture would change the paint order and
// break its unbroken run of indices.
void UiPainter::beginShape(const ImagePtr& texture, bool alphaOnly) {
  if (!list_.batches.empty()) {
    UiBatch& last = list_.batches.back();
    if (last.texture == texture && last.alphaTexture == alphaOnly && sameClip(last, clip_)) {
      return;
    }
  }
  UiBatch batch;
  batch.texture = texture;
  batch.alphaTexture = alphaOnly;
  batch.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
  if (clip_) {
    batch.clipped = true;
    batch.clip = {clip_->x, clip_->y, clip_->width, clip_->height};
  }
  list_.batches.push_back(batch);
}

std::uint32_t UiPainter::vertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color) {
  list_.vertices.push_back({position, uv, color});
  return static_cast<std::uint32_t>(list_.vertices.size() - 1);
}

void UiPainter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  list_.indices.insert(list_.indices.end(), {a, b, c});
  list_.batches.back().indexCount += 3;
}

void UiPainter::quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color) {
  // An empty or inverted box adds no vertices, so callers need not check for it.
  if (hi.x <= lo.x || hi.y <= lo.y) {
    return;
  }
  std::uint32_t a = vertex(lo, uvLo, color);
  std::uint32_t b = vertex({hi.x, lo.y}, {uvHi.x, uvLo.y}, color);
  std::uint32_t c = vertex(hi, uvHi, color);
  std::uint32_t d = vertex({lo.x, hi.y}, {uvLo.x, uvHi.y}, color);
  triangle(a, b, c);
  triangle(a, c, d);
}

void UiPainter::rect(const UiBox& box, glm::vec4 color) {
  picture(solid(), box, color);
}

void UiPainter::picture(const UiTexture& texture, const UiBox& box, glm::vec4 color) {
  color = shade(color);
  if (color.a <= 0 || texture.image == nullptr) {
    return;
  }
  beginShape(texture.image, texture.alphaOnly);
  quad(box.min(), box.max(), texture.uvMin, texture.uvMax, color);
}

void UiPainter::roundedRect(const UiBox& box, float radius, glm::vec4 color) {
  // The mask is built in whole screen pixels: radius 8 at 2 pixels per unit asks for 16. A radius
  // that rounds to zero falls back to the plain rect.
  int radiusPixels = static_cast<int>(std::lround(radius * pixelsPerUnit_));
  if (radiusPixels <= 0) {
    rect(box, color);
    return;
  }
  const AtlasShape& shape = atlas_.roundedRect(radiusPixels, 0);
  // One mask pixel per screen pixel keeps the curve crisp at any window size.
  float border = shape.border / pixelsPerUnit_;
  UiTexture texture = atlasTexture(shape.region);
  // Texture coordinates span the whole atlas page, not the region, so the border is divided by the
  // page size.
  float uvBorder = shape.border / static_cast<float>(UiAtlas::kPageSize);
  nineSlice(texture, box, UiEdges(border), UiEdges(uvBorder), color);
}

void UiPainter::shadow(const UiBox& box, float radius, float spread, glm::vec4 color) {
  int radiusPixels = std::max(0, static_cast<int>(std::lround(radius * pixelsPerUnit_)));
  // At least one pixel of blur is kept. A spread of 10 at 1.5 pixels per unit gives 15 pixels,
  // which grows the box by 10 units on each side, so 100 by 40 becomes 120 by 60. Growing by the
  // rounded pixels, not by the spread itself, keeps the box in step with the mask.
  int blurPixels = std::max(1, static_cast<int>(std::lround(spread * pixelsPerUnit_)));
  const AtlasShape& shape = atlas_.roundedRect(radiusPixels, blurPixels);
  float border = shape.border / pixelsPerUnit_;
  float grow = blurPixels / pixelsPerUnit_;  // the mask's edge lies `blur` outside the shape
  UiBox outer{box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow};
  UiTexture texture = atlasTexture(shape.region);
  float uvBorder = shape.border / static_cast<float>(UiAtlas::kPageSize);
  nineSlice(texture, outer, UiEdges(border), UiEdges(uvBorder), color);
}

void UiPainter::nineSlice(const UiTexture& texture, const UiBox& box, UiEdges border,
                          UiEdges uvBorder, glm::vec4 color) {
  color = shade(color);
  if (color.a <= 0 || texture.image == nullptr || box.width <= 0 || box.height <= 0) {
    return;
  }
  // A box smaller than its corners shrinks the corners alike, so curves stay round.
  float fitX = border.x + border.z > box.width ? box.width / (border.x + border.z) : 1.0f;
  float fitY = border.y + border.w > box.height ? box.height / (border.y + border.w) : 1.0f;
  // With edges of 10 in a box 12 wide and 40 high, fitX is 0.6 and all four edges become 6,
  // leaving no middle column. The texture edges stay as they were, so corners are drawn smaller
  // rather than cut off.
  border *= std::min(fitX, fitY);
  float xs[4] = {box.x, box.x + border.x, box.x + box.width - border.z, box.x + box.width};
  float ys[4] = {box.y, box.y + border.y, box.y + box.height - border.w, box.y + box.height};
  glm::vec2 uvLo = texture.uvMin;
  glm::vec2 uvHi = texture.uvMax;
  float us[4] = {uvLo.x, uvLo.x + uvBorder.x, uvHi.x - uvBorder.z, uvHi.x};
  float vs[4] = {uvLo.y, uvLo.y + uvBorder.y, uvHi.y - uvBorder.w, uvHi.y};
  beginShape(texture.image, texture.alphaOnly);
  // Sixteen shared vertices make up to nine cells. The corner cells keep their border size while
  // the edges and the middle take up the rest of the box.
  std::uint32_t grid[4][4];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      grid[row][col] = vertex({xs[col], ys[row]}, {us[col], vs[row]}, color);
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Cells without width or height, as with a zero border or shrunken corners, get no
      // triangles.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) {
        continue;
      }
      triangle(grid[row][col], grid[row][col + 1], grid[row + 1][col + 1]);
      triangle(grid[row][col], grid[row + 1][col + 1], grid[row + 1][col]);
    }
  }
}

void UiPainter::radial(const UiTexture& texture, const UiBox& box, float amount, glm::vec4 color) {
  color = shade(color);
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (color.a <= 0 || texture.image == nullptr || amount <= 0) {
    return;
  }
  glm::vec2 center = box.center();
  glm::vec2 half = box.size() * 0.5f;
  auto toUv = [&](glm::vec2 p) {
    // The floor keeps a box without width or height from dividing by zero.
    glm::vec2 t = (p - box.min()) / glm::max(box.size(), glm::vec2(1e-6f));
    return glm::mix(texture.uvMin, texture.uvMax, t);
  };
  // The point of the box's edge in the direction `angle`, clockwise from the top.
  auto edgeAt = [&](float angle) {
    // Y runs downward, so the minus sign makes angle 0 point up. The nearer of the two edge
    // distances is where the ray leaves the box; a direction along one axis gets a huge distance
    // for the other, which then never wins.
    glm::vec2 direction(std::sin(angle), -std::cos(angle));
    float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
    float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
    return center + direction * std::min(tx, ty);
  };
  float end = amount * kTwoPi;
  // Between the corners the edge is straight, so one triangle per stretch is exact.
  float corner = std::atan2(half.x, half.y);
  std::vector<float> angles{0.0f};
  // The corner angles come in rising order, and those before the end become fan points. For a
  // square they are 45, 135, 225 and 315 degrees, so amount 0.5 gives stops at 0, 45, 135 and 180
  // and three triangles.
  for (float at : {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner}) {
    if (at < end) {
      angles.push_back(at);
    }
  }
  angles.push_back(end);
  beginShape(texture.image, texture.alphaOnly);
  std::uint32_t hub = vertex(center, toUv(center), color);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    glm::vec2 a = edgeAt(angles[i]);
    glm::vec2 b = edgeAt(angles[i + 1]);
    triangle(hub, vertex(a, toUv(a), color), vertex(b, toUv(b), color));
  }
}

void UiPainter::text(const TextLayout& layout, glm::vec2 origin, float scale, glm::vec4 color) {
  color = shade(color);
  if (color.a <= 0) {
    return;
  }
  // Glyph offsets and sizes are in layout pixels; this turns them into canvas units at the drawn
  // scale.
  float unitsPerPixel = scale / pixelsPerUnit_;
  if (scale == 1.0f) {
    // Whole pixels: glyphs rasterised at their drawn size land texel on pixel, so they stay sharp.
    origin = glm::round(origin * pixelsPerUnit_) / pixelsPerUnit_;
  }
  for (const LaidGlyph& laid : layout.glyphs) {
    const AtlasGlyph& glyph = atlas_.glyph(laid.face, layout.pixels, laid.c);
    if (glyph.empty) {
      continue;
    }
    glm::vec2 pixel(laid.x + glyph.left, laid.y + glyph.top);
    glm::vec2 lo = origin + pixel * unitsPerPixel;
    glm::vec2 hi = lo + glm::vec2(glyph.region.size) * unitsPerPixel;
    // Glyphs may lie on different atlas pages, so the batch is settled for each one; neighbours on
    // the same page still join.
    beginShape(atlas_.page(glyph.region.page), false);
    quad(lo, hi, atlas_.uv(glyph.region, glm::vec2(0)),
         atlas_.uv(glyph.region, glm::vec2(glyph.region.size)), color);
  }
}

std::shared_ptr<const TextLayout> UiPainter::text(TextRequest request, const UiBox& box,
                                                  glm::vec4 color) {
  // The painter overwrites the request's box and pixel scale, so what the caller put there has no
  // effect. The layout's pixels then match the scale used to draw it.
  request.box = box.size();
  request.pixelsPerUnit = pixelsPerUnit_;
  auto layout = text_.layout(request);
  text(*layout, box.min(), 1.0f, color);
  return layout;
}

}  // namespace engine

#include "engine/ui/ui_atlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kPadding = 1;      // pixels kept empty around each region against bleeding
constexpr int kSolidSize = 4;    // pixels of the solid block
constexpr int kMaxRadius = 128;  // pixels; larger corners are drawn scaled
constexpr int kMaxBlur = 64;

std::uint64_t glyphKey(int face, int pixels, char32_t c) {
  return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(pixels) << 32) | c;
}

// Coverage of a pixel by a rounded rectangle, from its signed distance (pixels, negative
// inside). A blur spreads the edge over `blur` pixels each way with a smooth falloff.
float coverage(float distance, int blur) {
  if (blur <= 0) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
  }
  float t = std::clamp((distance + blur) / (2.0f * blur), 0.0f, 1.0f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

}  // namespace

UiAtlas::UiAtlas(FontRegistry& fonts) : fonts_(fonts) {
  addPage();
  AtlasRegion solid = allocate({kSolidSize, kSolidSize});
  blit(solid, std::vector<std::uint8_t>(kSolidSize * kSolidSize, 255));
  solidUv_ = uv(solid, glm::vec2(kSolidSize * 0.5f));
}

void UiAtlas::addPage() {
  auto image = std::make_shared<Image>();
  image->resize(kPageSize, kPageSize);
  // White everywhere, so a renderer that multiplies colour by the texture needs no special
  // case: only alpha carries coverage.
  for (size_t i = 0; i < image->rgba.size(); i += 4) {
    image->rgba[i] = image->rgba[i + 1] = image->rgba[i + 2] = 255;
  }
  image->mipmaps = false;  // drawn at one texel per pixel
  pages_.push_back(image);
  shelves_.emplace_back();
  pageBottom_.push_back(0);
}

glm::vec2 UiAtlas::uv(const AtlasRegion& region, glm::vec2 pixel) const {
  return (glm::vec2(region.origin) + pixel) / static_cast<float>(kPageSize);
}

AtlasRegion UiAtlas::allocate(glm::ivec2 size) {
  glm::ivec2 padded = size + 2 * kPadding;
  padded = glm::min(padded, glm::ivec2(kPageSize));
  int page = static_cast<int>(pages_.size()) - 1;
  auto& shelves = shelves_[page];
  // Best shelf: the lowest one tall enough, so glyphs of one size share rows.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    bool fits = shelf.height >= padded.y && shelf.x + padded.x <= kPageSize;
    if (fits && (best == nullptr || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  bool wasteful = best != nullptr && best->height > padded.y * 2;
  bool roomBelow = pageBottom_[page] + padded.y <= kPageSize;
  if (best == nullptr || (wasteful && roomBelow)) {
    if (!roomBelow) {
      spdlog::info("UI atlas: page {} is full, adding another", page);
      addPage();
      return allocate(size);
    }
    shelves.push_back({pageBottom_[page], padded.y, 0});
    pageBottom_[page] += padded.y;
    best = &shelves.back();
  }
  AtlasRegion region{page, {best->x + kPadding, best->y + kPadding}, size};
  best->x += padded.x;
  return region;
}

void UiAtlas::blit(const AtlasRegion& region, const std::vector<std::uint8_t>& alpha) {
  Image& image = *pages_[region.page];
  for (int y = 0; y < region.size.y; ++y) {
    for (int x = 0; x < region.size.x; ++x) {
      size_t at = (static_cast<size_t>(region.origin.y + y) * kPageSize + region.origin.x + x) * 4;
      image.rgba[at + 3] = alpha[static_cast<size_t>(y) * region.size.x + x];
    }
  }
  image.touch();
}

const AtlasGlyph& UiAtlas::glyph(int face, int pixels, char32_t c) {
  auto [it, inserted] = glyphs_.try_emplace(glyphKey(face, pixels, c));
  if (!inserted) {
    return it->second;
  }
  FontRegistry::Bitmap bitmap;
  if (!fonts_.rasterise(face, pixels, c, bitmap) || bitmap.width == 0) {
    return it->second;
  }
  AtlasGlyph& glyph = it->second;
  glyph.region = allocate({bitmap.width, bitmap.height});
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  glyph.empty = false;
  blit(glyph.region, bitmap.alpha);
  return glyph;
}

const AtlasShape& UiAtlas::roundedRect(int radius, int blur) {
  radius = std::clamp(radius, 0, kMaxRadius);
  blur = std::clamp(blur, 0, kMaxBlur);
  std::uint64_t key = (static_cast<std::uint64_t>(radius) << 16) | static_cast<unsigned>(blur);
  auto [it, inserted] = shapes_.try_emplace(key);
  if (!inserted) {
    return it->second;
  }
  // The mask is the corner extent twice plus a stretchable middle of two pixels.
  int border = radius + 2 * blur + 1;
  int side = 2 * border + 2;
  std::vector<std::uint8_t> alpha(static_cast<size_t>(side) * side);
  float inset = static_cast<float>(blur);  // the shape's edge, in from the mask's edge
  float half = side * 0.5f - inset;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      glm::vec2 p = glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(side * 0.5f));
      glm::vec2 q = p - glm::vec2(half - radius);
      float distance = glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) -
                       static_cast<float>(radius);
      alpha[static_cast<size_t>(y) * side + x] =
          static_cast<std::uint8_t>(std::lround(coverage(distance, blur) * 255.0f));
    }
  }
  AtlasShape& shape = it->second;
  shape.region = allocate({side, side});
  shape.border = border;
  blit(shape.region, alpha);
  return shape;
}

}  // namespace engine

namespace engine {

const AtlasRegion* UiAtlas::picture(const ImagePtr& image) {
  if (image == nullptr || image->width <= 0 || image->height <= 0 || image->width > kMaxPicture ||
      image->height > kMaxPicture) {
    return nullptr;
  }
  Picture& entry = pictures_[image.get()];
  if (entry.image == image && entry.version == image->version) {
    return &entry.region;
  }
  // One extra ring of the edge pixels around the picture, so filtering at its border reads
  // the picture and not its neighbour.
  AtlasRegion outer = allocate({image->width + 2, image->height + 2});
  Image& page = *pages_[outer.page];
  for (int y = 0; y < outer.size.y; ++y) {
    int sy = std::clamp(y - 1, 0, image->height - 1);
    for (int x = 0; x < outer.size.x; ++x) {
      int sx = std::clamp(x - 1, 0, image->width - 1);
      const std::uint8_t* from = &image->rgba[(static_cast<size_t>(sy) * image->width + sx) * 4];
      std::uint8_t* to =
          &page.rgba[(static_cast<size_t>(outer.origin.y + y) * kPageSize + outer.origin.x + x) *
                     4];
      std::copy(from, from + 4, to);
    }
  }
  page.touch();
  entry =
      Picture{image, image->version, {outer.page, outer.origin + 1, {image->width, image->height}}};
  return &entry.region;
}

}  // namespace engine

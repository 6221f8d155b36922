#pragma once
// The UI's shared atlas: glyphs at the pixel sizes they are drawn at, a solid block for plain
// colour, generated rounded-rectangle and soft-shadow masks, and small pictures (icons). Masks
// and glyphs are white with coverage in alpha, pictures keep their colours, so everything
// tints by vertex colour with one ordinary texture and a menu draws in one batch per page.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/font_registry.h"

namespace engine {

struct AtlasRegion {
  int page = 0;
  glm::ivec2 origin{0};  // pixels on the page
  glm::ivec2 size{0};
};

struct AtlasGlyph {
  AtlasRegion region;
  int left = 0;       // pixels from the pen
  int top = 0;        // pixels from the line's top
  bool empty = true;  // a space: nothing to draw
};

// A nine-slice mask: `border` pixels at each edge are corners and edges, the rest stretches.
struct AtlasShape {
  AtlasRegion region;
  int border = 0;
};

class UiAtlas {
 public:
  static constexpr int kPageSize = 1024;  // pixels

  explicit UiAtlas(FontRegistry& fonts);

  const std::vector<ImagePtr>& pages() const { return pages_; }
  const ImagePtr& page(int index) const { return pages_[index]; }
  // Centre of the solid block, for plain colour.
  glm::vec2 solidUv() const { return solidUv_; }
  glm::vec2 uv(const AtlasRegion& region, glm::vec2 pixel) const;

  const AtlasGlyph& glyph(int face, int pixels, char32_t c);
  // A rounded rectangle with corners of `radius` pixels, edges blurred over `blur` pixels
  // (0: one pixel of anti-aliasing).
  const AtlasShape& roundedRect(int radius, int blur);
  // A disc for radio marks and slider knobs, `diameter` pixels across.
  const AtlasShape& disc(int diameter) { return roundedRect(diameter / 2, 0); }
  // A picture copied in, so icons batch with text; null for one too large to share a page.
  // A picture whose pixels change (a new version) is copied again.
  const AtlasRegion* picture(const ImagePtr& image);
  static constexpr int kMaxPicture = 256;  // pixels on either side

 private:
  AtlasRegion allocate(glm::ivec2 size);
  void blit(const AtlasRegion& region, const std::vector<std::uint8_t>& alpha);
  void addPage();

  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  FontRegistry& fonts_;
  std::vector<ImagePtr> pages_;
  std::vector<std::vector<Shelf>> shelves_;
  std::vector<int> pageBottom_;
  glm::vec2 solidUv_{0};
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::unordered_map<std::uint64_t, AtlasShape> shapes_;
  struct Picture {
    ImagePtr image;  // held, so its address is not reused by another picture
    std::uint64_t version = 0;
    AtlasRegion region;
  };
  std::unordered_map<const Image*, Picture> pictures_;
};

}  // namespace engine

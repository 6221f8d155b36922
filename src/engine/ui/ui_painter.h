#pragma once
// Turns UI shapes into the draw list: solid and rounded rectangles, soft shadows, pictures
// (plain, nine-sliced or filled for gauges) and laid-out text. Consecutive shapes that share a
// texture and clip share a batch; text, solid fills and rounded rectangles all come from the
// one atlas, so a typical menu is a handful of batches.
#include <glm/glm.hpp>
#include <optional>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class ImageCache;

// Where a picture's pixels come from: a texture and the part of it to use. The atlas is an
// ordinary colour texture (white where it holds coverage), so its batches are not alpha-only.
struct UiTexture {
  ImagePtr image;
  bool alphaOnly = false;
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{1};
  glm::vec2 size{0};  // the picture's pixels, for nine-slice edges and aspect
};

// Edges of a nine-slice, left, top, right, bottom.
using UiEdges = glm::vec4;

class UiPainter {
 public:
  UiPainter(UiDrawList& list, UiAtlas& atlas, TextLayouter& text, float pixelsPerUnit);

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  UiAtlas& atlas() { return atlas_; }
  TextLayouter& text() { return text_; }
  UiDrawList& list() { return list_; }
  // Pictures named by path load through this cache (none: such pictures do not draw).
  ImageCache* images() const { return images_; }
  void setImages(ImageCache* images) { images_ = images; }

  // What every following shape passes through: the group alpha and grey of the objects above
  // it, and a clip box.
  void setGroup(float alpha, float grey) {
    alpha_ = alpha;
    grey_ = grey;
  }
  void setClip(std::optional<UiBox> clip) { clip_ = clip; }
  const std::optional<UiBox>& clip() const { return clip_; }

  void rect(const UiBox& box, glm::vec4 color);
  void roundedRect(const UiBox& box, float radius, glm::vec4 color);
  // A blurred rounded rectangle behind a box; `spread` units of blur each way.
  void shadow(const UiBox& box, float radius, float spread, glm::vec4 color);
  void picture(const UiTexture& texture, const UiBox& box, glm::vec4 color);
  // `border` in canvas units on screen, `uvBorder` the same edges in texture coordinates.
  void nineSlice(const UiTexture& texture, const UiBox& box, UiEdges border, UiEdges uvBorder,
                 glm::vec4 color);
  // A pie of `amount` (0..1) of the picture, clockwise from the top: timers and gauges.
  void radial(const UiTexture& texture, const UiBox& box, float amount, glm::vec4 color);
  // Draws a layout with its box's top left at `origin`, scaled by `scale` (pressed looks).
  void text(const TextLayout& layout, glm::vec2 origin, float scale, glm::vec4 color);

  // Lays out and draws in one step, for the dialog layer.
  std::shared_ptr<const TextLayout> text(TextRequest request, const UiBox& box, glm::vec4 color);
  UiTexture solid() const;
  UiTexture atlasTexture(const AtlasRegion& region) const;

 private:
  glm::vec4 shade(glm::vec4 color) const;
  void beginShape(const ImagePtr& texture, bool alphaOnly);
  std::uint32_t vertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color);
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color);

  UiDrawList& list_;
  UiAtlas& atlas_;
  TextLayouter& text_;
  float pixelsPerUnit_;
  ImageCache* images_ = nullptr;
  float alpha_ = 1;
  float grey_ = 0;
  std::optional<UiBox> clip_;
};

}  // namespace engine

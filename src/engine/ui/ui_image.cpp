/*
 * Draws a picture or a plain panel into its screen box. The draw call resolves a texture first,
 * sized by the layout box, then puts the shadow down so that it lies under the shape. After that
 * one route is taken: a round panel, a part-filled picture, a whole picture or a nine-slice.
 * Nothing is kept between calls, so changed fields show at the next draw.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image_cache.h"

namespace engine {

UiTexture UiImage::texture(UiPainter& painter, const UiBox& laidOut) const {
  ImagePtr image = sprite;
  if (image == nullptr && !spritePath.empty() && painter.images() != nullptr) {
    // Sized by the layout box, not the animated one, so a pop-in does not load every size.
    glm::ivec2 pixels(glm::round(laidOut.size() * painter.pixelsPerUnit()));
    if (preserveAspect) {
      pixels.x = 0;  // let the picture keep its proportions at this height
    }
    // A layout size can come out negative when the size delta outweighs the anchors' span, so the
    // request is held at zero or above.
    image = painter.images()->load(spritePath, glm::max(pixels, glm::ivec2(0)));
  }
  if (image == nullptr) {
    return {};
  }
  // Small pictures go through the atlas, so icons do not split the menu's batch.
  if (const AtlasRegion* region = painter.atlas().picture(image)) {
    UiTexture packed = painter.atlasTexture(*region);
    // atlasTexture leaves the size at zero, but fitted and the nine-slice in draw need the
    // picture's own pixels.
    packed.size = glm::vec2(image->width, image->height);
    return packed;
  }
  return {image, false, glm::vec2(0), glm::vec2(1), glm::vec2(image->width, image->height)};
}

UiBox UiImage::fitted(const UiTexture& tex, const UiBox& box) const {
  if (!preserveAspect || tex.image == nullptr || tex.size.y <= 0) {
    return box;
  }
  float aspect = tex.size.x / tex.size.y;
  glm::vec2 size = box.size();
  // In a 200 by 100 box a square picture has aspect 1 and the box 2, so the width drops to 100 and
  // the picture sits 50 in from the left. The floor on the height avoids dividing by zero.
  if (size.x / std::max(size.y, 1e-6f) > aspect) {
    size.x = size.y * aspect;
  } else {
    size.y = size.x / aspect;
  }
  glm::vec2 lo = box.center() - size * 0.5f;
  return {lo.x, lo.y, size.x, size.y};
}

UiBox UiImage::filledPart(const UiBox& box) const {
  if (fill == FillMethod::None || fill == FillMethod::Radial) {
    return box;
  }
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  UiBox part = box;
  if (fill == FillMethod::Horizontal) {
    part.width = box.width * amount;
    // A box 200 wide at amount 0.25 keeps 50; filled from the end it starts 150 further right.
    part.x += fillFromEnd ? box.width - part.width : 0;
  } else {
    part.height = box.height * amount;
    part.y += fillFromEnd ? box.height - part.height : 0;
  }
  return part;
}

void UiImage::drawFilled(UiPainter& painter, const UiTexture& tex, const UiBox& box) {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill == FillMethod::Radial) {
    painter.radial(tex, box, amount, drawnColor());
    return;
  }
  UiBox part = filledPart(box);
  UiTexture partTex = tex;
  int axis = fill == FillMethod::Horizontal ? 0 : 1;
  // The texture is cropped by the same fraction as the box, so the picture is uncovered rather
  // than squashed. With u from 0.2 to 0.6 and amount 0.5, the part ends at 0.4, or starts there
  // when filling from the end.
  float uvLength = (tex.uvMax[axis] - tex.uvMin[axis]) * amount;
  if (fillFromEnd) {
    partTex.uvMin[axis] = tex.uvMax[axis] - uvLength;
  } else {
    partTex.uvMax[axis] = tex.uvMin[axis] + uvLength;
  }
  painter.picture(partTex, part, drawnColor());
}

void UiImage::draw(UiPainter& painter, const UiBox& laidOut, const UiBox& screen) {
  UiTexture tex = texture(painter, laidOut);
  bool plain = tex.image == nullptr;
  if (plain && (sprite != nullptr || !spritePath.empty())) {
    return;  // a missing picture draws nothing rather than a white box
  }
  if (shadow.enabled) {
    painter.shadow(screen.offset(shadow.offset), cornerRadius, shadow.spread,
                   shadow.color * glm::vec4(1, 1, 1, drawnColor().a));
  }
  if (plain) {
    tex = painter.solid();
    if (cornerRadius > 0 && fill != FillMethod::Radial) {
      // A round panel filled part way is a shorter round panel: gauge bars keep round ends.
      painter.roundedRect(filledPart(screen), cornerRadius, drawnColor());
      return;
    }
  }
  UiBox box = fitted(tex, screen);
  if (fill != FillMethod::None && fillAmount < 1) {
    drawFilled(painter, tex, box);
    return;
  }
  bool sliced = !plain && border != UiEdges(0) && tex.size.x > 0 && tex.size.y > 0;
  if (!sliced) {
    painter.picture(tex, box, drawnColor());
    return;
  }
  // Edges are given in sprite pixels and needed in two units. For a 64 pixel wide picture spanning
  // u 0 to 1, an edge of 16 is 0.25 in u, and at 2 sprite pixels per unit it is 8 canvas units on
  // screen.
  glm::vec2 uvPerPixel = (tex.uvMax - tex.uvMin) / tex.size;
  UiEdges uvBorder = border * glm::vec4(uvPerPixel, uvPerPixel);
  painter.nineSlice(tex, box, border / spritePixelsPerUnit, uvBorder, drawnColor());
}

}  // namespace engine

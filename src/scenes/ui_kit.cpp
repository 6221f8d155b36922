/*
 * Puts together the objects and components that menus and HUD screens are made of. A screen starts
 * with canvas, places rectangles in it with rect or fill, and then dresses them with panel,
 * picture, text or button. The first three return the object, so calls can be nested; most of the
 * others return the component for further changes. The dressing functions add components to the
 * object they are given and do not set its size.
 */
#include "scenes/ui_kit.h"

#include "engine/scene/world.h"
#include "scenes/assets.h"

namespace scenes::ui {

using namespace engine;

namespace {
constexpr float kCoinOnDisc = 0.76f;  // the coin's share of its dark disc
}  // namespace

Object& canvas(Scene& scene, const std::string& name, int order) {
  Object& object = scene.create(name);
  object.add<Canvas>().sortOrder = order;
  object.add<UiRect>().stretch();
  return object;
}

Object& rect(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
             glm::vec2 size) {
  // Created through the parent's world, so callers need no scene at hand.
  Object& object = parent.world().create(name, &parent);
  object.add<UiRect>().place(anchor, position, size);
  return object;
}

Object& fill(Object& parent, const std::string& name, float inset) {
  Object& object = parent.world().create(name, &parent);
  object.add<UiRect>().stretch(inset);
  return object;
}

UiImage& panel(Object& object, glm::vec4 color, float cornerRadius) {
  UiImage& image = object.add<UiImage>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

UiImage& picture(Object& object, const std::string& name, bool preserveAspect) {
  UiImage& image = object.add<UiImage>();
  image.spritePath = assets().picture(name);
  image.preserveAspect = preserveAspect;
  // A picture lets taps through, so that an icon on a button does not catch the press meant for
  // the button.
  image.raycastTarget = false;
  return image;
}

void coinOnDisc(Object& disc, float size, const std::string& coin) {
  // A corner radius of half the size turns a square into a circle, so the disc's rectangle has to
  // be size by size. At size 50 the coin is 38 across.
  UiImage& back = panel(disc, style::kAsphalt, size / 2);
  back.shadow.enabled = false;
  back.raycastTarget = false;
  const float coinSize = size * kCoinOnDisc;
  picture(rect(disc, "Coin", kCentre, {0, 0}, {coinSize, coinSize}), coin);
}

UiText& text(Object& object, const std::string& words, const TextStyle& style) {
  UiText& label = object.add<UiText>();
  label.text = words;
  label.size = style.size;
  label.color = style.color;
  label.bold = style.bold;
  label.upperCase = style.upperCase;
  label.align = style.align;
  label.bestFit = true;
  // Text that does not fit may shrink to 60 percent of its size: a size of 30 goes down to 18 at
  // the least.
  label.minSize = style.size * 0.6f;
  label.shadow.enabled = style.shadow;
  return label;
}

Button& button(Object& object, const std::string& label, const std::string& handler,
               Component* target, const std::string& argument, const ButtonStyle& style) {
  UiImage& background = panel(object, style.color, style::kCorner);
  background.shadow.enabled = style.shadow;
  Button& button = object.add<Button>();
  button.handler = handler;
  button.argument = argument;
  button.target = target;
  // An empty label adds no caption, which leaves the button free for a picture. The caption is
  // inset by one step, so long words stay off the edges.
  if (!label.empty()) {
    Object& caption = fill(object, "Label", style::kStep);
    TextStyle textStyle;
    textStyle.size = style.textSize;
    textStyle.color = style.textColor;
    textStyle.bold = true;
    text(caption, label, textStyle);
  }
  return button;
}

Button& tapArea(Object& object, const std::string& handler, Component* target) {
  // Fully transparent, yet still there to be hit: the button needs an image that takes taps.
  UiImage& hit = panel(object, glm::vec4(0));
  hit.raycastTarget = true;
  Button& button = object.add<Button>();
  button.handler = handler;
  button.target = target;
  button.look.pressedScale = 1.0f;  // the whole screen must not shrink under the finger
  return button;
}

}  // namespace scenes::ui

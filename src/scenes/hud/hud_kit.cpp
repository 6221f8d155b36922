/*
 * Builds the HUD's widgets from one base: node makes an object with a centred rect, and the panel,
 * image, text and button makers add their components to it. They return references so that callers
 * can adjust colour, shadow or hit testing afterwards. The scene creates the objects and the Kit
 * holds only a reference to it, so a Kit can be copied freely but must not outlive its scene.
 */
#include "scenes/hud/hud_kit.h"

#include "game/services/ad_show.h"

namespace scenes::hud {

namespace {

// Half of 58 is 29, which rounds the square button into a full circle.
constexpr float kIconCorner = kIcon / 2;
constexpr float kLabelCorner = style::kCorner;
constexpr glm::vec4 kIconFace{0.13f, 0.14f, 0.16f, 0.88f};

}  // namespace

std::string picture(std::string_view name) {
  return "pictures/hud/" + std::string(name) + ".svg";
}

// The language is chosen when this is called, so a label built with it doesn't follow a later
// change.
std::string say(std::string_view chinese, std::string_view english) {
  return game::AdShow::AdFanYi(chinese, english);
}

// Equal minimum and maximum anchors make sizeDelta the real size, and the middle pivot makes the
// offset that of the centre. Anchor {0.5, 1}, centre {0, -56} and size {380, 72} give a box from
// 20 to 92 above the parent's bottom edge.
engine::Object& Kit::node(const std::string& name, engine::Object& parent, glm::vec2 anchor,
                          glm::vec2 centre, glm::vec2 size) {
  engine::Object& object = scene.create(name, &parent);
  auto& rect = object.add<engine::UiRect>();
  rect.anchorMin = anchor;
  rect.anchorMax = anchor;
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = centre;
  rect.sizeDelta = size;
  return object;
}

engine::Object& Kit::panel(const std::string& name, engine::Object& parent, glm::vec2 anchor,
                           glm::vec2 centre, glm::vec2 size, glm::vec4 colour) {
  engine::Object& object = node(name, parent, anchor, centre, size);
  auto& fill = object.add<engine::UiImage>();
  fill.color = colour;
  fill.cornerRadius = style::kCorner;
  // Only fills more than half opaque cast a shadow: kGlass at 0.78 does, kClear at 0 does not.
  fill.shadow.enabled = colour.a > 0.5f;
  fill.shadow.spread = style::kShadowSpread;
  return object;
}

engine::UiImage& Kit::image(const std::string& name, engine::Object& parent,
                            const std::string& path, glm::vec2 anchor, glm::vec2 centre,
                            glm::vec2 size) {
  engine::Object& object = node(name, parent, anchor, centre, size);
  auto& picture = object.add<engine::UiImage>();
  picture.spritePath = path;
  picture.preserveAspect = true;
  // Pictures are decoration and must not take taps meant for the button or control beneath.
  picture.raycastTarget = false;
  return picture;
}

engine::UiText& Kit::text(const std::string& name, engine::Object& parent, std::string_view words,
                          float size, glm::vec2 anchor, glm::vec2 centre, glm::vec2 box) {
  engine::Object& object = node(name, parent, anchor, centre, box);
  auto& label = object.add<engine::UiText>();
  label.text = std::string(words);
  label.size = size;
  label.bold = true;
  label.bestFit = true;
  // Long translations may shrink to fit the box, but not below three quarters of the small size.
  label.minSize = style::kTextSmall * 0.75f;
  label.color = style::kWhite;
  label.shadow.enabled = true;
  return label;
}

// Placed at the parent's centre for now; the caller or the layout code moves it.
engine::Button& Kit::iconButton(const std::string& name, engine::Object& parent,
                                const std::string& icon, const std::string& handler,
                                engine::Component* target) {
  engine::Object& object = node(name, parent, {0.5f, 0.5f}, {0, 0}, {kIcon, kIcon});
  auto& face = object.add<engine::UiImage>();
  face.color = kIconFace;
  face.cornerRadius = kIconCorner;
  face.shadow.enabled = true;
  face.shadow.spread = style::kStep;
  auto& button = object.add<engine::Button>();
  button.handler = handler;
  button.target = target;
  engine::Object& glyph = scene.create("Icon", &object);
  // An inset of 12 on each side leaves 58 - 24 = 34 for the picture.
  glyph.add<engine::UiRect>().stretch(kIconInset);
  auto& picture = glyph.add<engine::UiImage>();
  picture.spritePath = icon;
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  return button;
}

engine::Button& Kit::labelButton(const std::string& name, engine::Object& parent,
                                 std::string_view label, bool primary, const std::string& handler,
                                 engine::Component* target, glm::vec2 anchor, glm::vec2 centre,
                                 glm::vec2 size) {
  engine::Object& object = node(name, parent, anchor, centre, size);
  auto& face = object.add<engine::UiImage>();
  face.color = primary ? style::kSignalYellow : style::kAsphaltRaised;
  face.cornerRadius = kLabelCorner;
  auto& button = object.add<engine::Button>();
  button.handler = handler;
  button.target = target;
  // makeRoomForIcon finds this child by the name "Label", so the two must stay in step.
  engine::Object& words = scene.create("Label", &object);
  words.add<engine::UiRect>().stretch(style::kStep);
  auto& text = words.add<engine::UiText>();
  text.text = std::string(label);
  text.size = style::kTextButton;
  text.bold = true;
  text.upperCase = true;
  text.bestFit = true;
  text.minSize = style::kTextSmall * 0.75f;
  text.color = primary ? style::kInk : style::kWhite;
  return button;
}

}  // namespace scenes::hud

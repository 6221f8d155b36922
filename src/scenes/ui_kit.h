#pragma once
// Small builders that every menu and HUD scene shares, so that a scene reads like its layout:
// a canvas, panels, texts, pictures and buttons with the name of their handler.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_style.h"
#include "engine/ui/ui_text.h"

namespace scenes::ui {

// Anchors, named as a layout reads them.
inline constexpr glm::vec2 kTopLeft{0, 0};
inline constexpr glm::vec2 kTop{0.5f, 0};
inline constexpr glm::vec2 kTopRight{1, 0};
inline constexpr glm::vec2 kLeft{0, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kRight{1, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0, 1};
inline constexpr glm::vec2 kBottom{0.5f, 1};
inline constexpr glm::vec2 kBottomRight{1, 1};

// A canvas that fills the screen; higher orders draw on top.
engine::Object& canvas(engine::Scene& scene, const std::string& name, int order);

// An empty rectangle placed with its pivot at `anchor` of its parent.
engine::Object& rect(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size);
// A rectangle that fills its parent, `inset` units in from each edge.
engine::Object& fill(engine::Object& parent, const std::string& name, float inset = 0);

// A plain or rounded panel of one colour.
engine::UiImage& panel(engine::Object& object, glm::vec4 color, float cornerRadius = 0);
// A picture from assets/pictures (SVG, drawn sharp at its size).
engine::UiImage& picture(engine::Object& object, const std::string& name,
                         bool preserveAspect = true);

// Dresses `disc`, `size` across, as a dark round backing with the coin picture `coin` in its
// middle, so that a gold coin reads on a yellow button.
void coinOnDisc(engine::Object& disc, float size, const std::string& coin);

struct TextStyle {
  float size = engine::style::kTextBody;
  glm::vec4 color = engine::style::kWhite;
  bool bold = false;
  bool upperCase = false;
  engine::TextAlign align = engine::TextAlign::Center;
  bool shadow = false;
};
engine::UiText& text(engine::Object& object, const std::string& words, const TextStyle& style);

struct ButtonStyle {
  glm::vec4 color = engine::style::kSignalYellow;
  glm::vec4 textColor = engine::style::kInk;
  float textSize = engine::style::kTextButton;
  bool shadow = true;
};
// A rounded button with a label that calls `handler` (with `argument`) on `target`.
engine::Button& button(engine::Object& object, const std::string& label, const std::string& handler,
                       engine::Component* target, const std::string& argument = {},
                       const ButtonStyle& style = {});
// An invisible button over its whole rectangle, such as "tap anywhere to continue".
engine::Button& tapArea(engine::Object& object, const std::string& handler,
                        engine::Component* target);

}  // namespace scenes::ui

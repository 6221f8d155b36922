#pragma once
// The HUD's building blocks: panels, icon buttons, labels and pictures in the game's look, on
// one spacing grid and one type scale. Every widget is placed by anchor (fractions of its
// parent from the top left) and the offset of its centre.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_style.h"
#include "engine/ui/ui_text.h"

namespace scenes::hud {

namespace style = engine::style;

// Sizes on the grid, canvas units.
inline constexpr float kIcon = 58;       // round car buttons
inline constexpr float kIconInset = 12;  // picture inside its button
inline constexpr float kPanelPad = 12;
inline constexpr glm::vec4 kGlass{0.09f, 0.10f, 0.12f, 0.78f};  // panels over the street
inline constexpr glm::vec4 kClear{1, 1, 1, 0};

std::string picture(std::string_view name);  // "pictures/hud/<name>.svg"

struct Kit {
  engine::Scene& scene;

  engine::Object& node(const std::string& name, engine::Object& parent, glm::vec2 anchor,
                       glm::vec2 centre, glm::vec2 size);
  // A rounded panel of `colour`.
  engine::Object& panel(const std::string& name, engine::Object& parent, glm::vec2 anchor,
                        glm::vec2 centre, glm::vec2 size, glm::vec4 colour = kGlass);
  engine::UiImage& image(const std::string& name, engine::Object& parent, const std::string& path,
                         glm::vec2 anchor, glm::vec2 centre, glm::vec2 size);
  engine::UiText& text(const std::string& name, engine::Object& parent, std::string_view words,
                       float size, glm::vec2 anchor, glm::vec2 centre, glm::vec2 box);
  // A round dark button with a drawn icon; the tap calls `handler` on `target`.
  engine::Button& iconButton(const std::string& name, engine::Object& parent,
                             const std::string& icon, const std::string& handler,
                             engine::Component* target);
  // A wide button with a label: yellow for the main choice, dark for the others.
  engine::Button& labelButton(const std::string& name, engine::Object& parent,
                              std::string_view label, bool primary, const std::string& handler,
                              engine::Component* target, glm::vec2 anchor, glm::vec2 centre,
                              glm::vec2 size);
};

// The text of the run's language.
std::string say(std::string_view chinese, std::string_view english);

}  // namespace scenes::hud

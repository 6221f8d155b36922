#pragma once
// The menus' own builders on top of the shared kit: the asphalt backdrop, the top bar with its
// back button and coin pill, drawn icon buttons, modal cards, star rows, and the scroll views
// of the level lists and the home screen's cards.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/scroll_view.h"
#include "scenes/assets.h"
#include "scenes/ui_kit.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace scenes::menu {

// The text of the run's language (the Chinese twin first).
std::string tr(std::string_view chinese, std::string_view english);
// Where the menus' pictures live: "menu/" + name.
std::string icon(const std::string& name);

// The back key's helper, made with the first menu screen of the run.
void ensureBackButtonHelper(engine::Scene& scene);

// A canvas with the asphalt backdrop and a soft lane stripe.
engine::Object& screenCanvas(engine::Scene& scene, const std::string& name, int order = 0);

struct TopBar {
  engine::Object* bar = nullptr;
  engine::UiText* coins = nullptr;  // the balance read-out
  engine::Object* right = nullptr;  // a row at the right for more buttons
};
// The bar along the top: a back button calling `backHandler`, the title and the coin pill.
TopBar topBar(engine::Object& canvas, const std::string& title, const std::string& backHandler,
              engine::Component* target);

struct IconButtonStyle {
  glm::vec4 color = engine::style::kAsphaltRaised;
  float iconScale = 0.58f;  // of the button's height
  std::string label;        // under or beside the icon; empty: icon only
};
// A rounded button with a drawn icon (and an optional label on its right).
engine::Button& iconButton(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const std::string& iconName,
                           const std::string& handler, engine::Component* target,
                           const std::string& argument = {}, const IconButtonStyle& look = {});
// A labelled button: yellow (primary) or raised asphalt (secondary).
engine::Button& textButton(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const std::string& words,
                           const std::string& handler, engine::Component* target,
                           bool primary = true, const std::string& argument = {});

// A coin on a dark disc `size` across, so that it reads on a yellow button; returns the disc.
engine::Object& buttonCoin(engine::Object& button, glm::vec2 anchor, glm::vec2 position,
                           float size);

// A modal: a dimming scrim over the whole screen and a card in its middle. Returns the card;
// the scrim (the card's parent) is what shows and hides.
engine::Object& modal(engine::Object& canvas, const std::string& name, glm::vec2 size,
                      const std::string& title);
engine::Object& modalRoot(engine::Object& card);

// A line of text in a rect.
engine::UiText& label(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, const std::string& words,
                      const ui::TextStyle& style);

// A mode card's dark "Tap to unlock" pill with a padlock, `width` wide, at `y` from the card's top.
engine::Object& lockPill(engine::Object& card, float y, float width);

// Three star pictures in a row; returns their objects.
std::array<engine::Object*, 3> starRow(engine::Object& parent, glm::vec2 anchor, glm::vec2 position,
                                       float starSize, bool lit);

// A slider with a track, fill and handle, calling `handler` on `target`.
engine::Slider& slider(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 position, float width, float minValue, float maxValue,
                       const std::string& handler, engine::Component* target);
// A switch with a knob; calls `handler` with "1"/"0".
engine::Toggle& toggle(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 position, const std::string& handler, engine::Component* target);

// A horizontal scroll view with a clear viewport of `size`; the content is centred on it and
// `contentWidth` wide.
struct ScrollParts {
  engine::ScrollView* view = nullptr;
  engine::Object* content = nullptr;
};
ScrollParts horizontalScroll(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size, float contentWidth);
// A viewport as wide as its parent that pages through `pages` screens of its own width.
ScrollParts pagedScroll(engine::Object& parent, const std::string& name, float top, float height,
                        int pages);

}  // namespace scenes::menu

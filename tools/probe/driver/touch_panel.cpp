/*
 * Looks up HUD widgets and buttons afresh on every call, scales their boxes from UI units to
 * window pixels, and feeds pointer events at those points to the game. Widgets are found by object
 * name, and their callers send the down, move and up themselves. Buttons are found by action name
 * through `press`, which remembers where the finger landed so that a later `release` can lift it
 * there.
 */
#include "driver/touch_panel.h"

#include <algorithm>

#include "app/game_host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "platform/input_events.h"

namespace probe {

namespace {

engine::UiRect* findWidget(engine::World& world, std::string_view name) {
  engine::UiRect* found = nullptr;
  world.forEachObject([&](engine::Object& object) {
    // The walk cannot be cut short, so the null test keeps the first match; an active namesake
    // without a UiRect leaves the search open.
    if (found == nullptr && object.name() == name && object.activeInHierarchy()) {
      found = object.get<engine::UiRect>();
    }
  });
  return found;
}

}  // namespace

std::optional<glm::vec2> TouchPanel::centreOf(std::string_view name) const {
  engine::UiRect* rect = findWidget(game_.world(), name);
  if (rect == nullptr || rect->effectiveAlpha() <= 0) {
    return std::nullopt;
  }
  return rect->screenBox().center() * game_.ui().pixelsPerUnit();
}

float TouchPanel::radiusOf(std::string_view name) const {
  engine::UiRect* rect = findWidget(game_.world(), name);
  if (rect == nullptr) {
    return 0;
  }
  engine::UiBox box = rect->screenBox();
  return 0.5f * std::min(box.width, box.height) * game_.ui().pixelsPerUnit();
}

void TouchPanel::send(int type, int finger, glm::vec2 pixels) {
  platform::InputEvent event;
  event.type = static_cast<platform::InputEvent::Type>(type);
  event.finger = finger;
  event.x = pixels.x;
  event.y = pixels.y;
  // A move counts as pressed; only an up clears the flag.
  event.pressed = event.type != platform::InputEvent::Type::PointerUp;
  game_.handle(event);
}

void TouchPanel::down(int finger, glm::vec2 pixels) {
  send(static_cast<int>(platform::InputEvent::Type::PointerDown), finger, pixels);
}

void TouchPanel::move(int finger, glm::vec2 pixels) {
  send(static_cast<int>(platform::InputEvent::Type::PointerMove), finger, pixels);
}

void TouchPanel::up(int finger, glm::vec2 pixels) {
  send(static_cast<int>(platform::InputEvent::Type::PointerUp), finger, pixels);
}

std::optional<glm::vec2> TouchPanel::buttonAt(std::string_view action) const {
  for (const engine::TappableAction& button : game_.ui().tappableActions()) {
    if (button.action == action) {
      return button.box.center() * game_.ui().pixelsPerUnit();
    }
  }
  return std::nullopt;
}

bool TouchPanel::press(std::string_view action) {
  // Lifts a finger still down from an earlier tap, so one finger never gets two downs in a row.
  release();
  std::optional<glm::vec2> centre = buttonAt(action);
  if (!centre) {
    return false;
  }
  down(kButtonFinger, *centre);
  pressed_ = centre;
  return true;
}

void TouchPanel::release() {
  if (pressed_) {
    // The up goes where the down went, even if the button has since moved or vanished.
    up(kButtonFinger, *pressed_);
    pressed_.reset();
  }
}

}  // namespace probe

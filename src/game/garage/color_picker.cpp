/*
 * Turns presses and drags on the wheel's picture into a picked colour and a marker position. A
 * pointer position becomes a 0..1 point in the wheel's rect, Sample looks up the pixel there, and
 * only a hit changes the colour and the marker. isDraggable gates this path and is switched by the
 * pointer events set up in awake.
 */
#include "game/garage/color_picker.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace game {

namespace {
constexpr float kFullAlpha = 255.0f;
}

void ColorPicker::awake() {
  auto* events = object().get<engine::PointerEvents>();
  if (events == nullptr) {
    events = &object().add<engine::PointerEvents>();
  }
  events->onEnter = [this](const engine::PointerData&) { OnEnter(); };
  events->onLeave = [this](const engine::PointerData&) { OnExit(); };
  // A finger on a phone has no hover: the press itself puts the pointer over the wheel.
  events->onDown = [this](const engine::PointerData& p) {
    // Must come before OnClick, which ignores the point while isDraggable is false.
    OnEnter();
    OnClick(p.position);
  };
  events->onDrag = [this](const engine::PointerData& p) { OnClick(p.position); };
  events->onUp = [this](const engine::PointerData&) { OnExit(); };
}

void ColorPicker::start() {
  engine::Object* marker = pickerObj.get();
  auto* rect = object().get<engine::UiRect>();
  if (marker == nullptr || rect == nullptr) {
    return;
  }
  // Takes the starting colour from where the marker already sits. Its position is an offset from
  // the wheel's centre, so in a wheel 200 wide an offset of 50 gives 50 / 200 + 0.5 = 0.75.
  // OnClick does the reverse.
  const glm::vec2 size = rect->box().size();
  const glm::vec2 offset = marker->get<engine::UiRect>()->anchoredPosition;
  if (auto colour = Sample(offset / size + 0.5f)) {
    pickedColor = *colour;
  }
}

std::optional<glm::vec4> ColorPicker::Sample(glm::vec2 normalized) const {
  if (!wheel || wheel->width <= 0 || wheel->height <= 0) {
    return std::nullopt;
  }
  // Rounds to the nearest pixel, so the far edge can fall outside: at width 256, 0.998 gives 255
  // and counts, while 0.999 gives 256 and yields no colour.
  const int x = static_cast<int>(std::nearbyint(normalized.x * static_cast<float>(wheel->width)));
  const int y = static_cast<int>(std::nearbyint(normalized.y * static_cast<float>(wheel->height)));
  if (x < 0 || y < 0 || x >= wheel->width || y >= wheel->height) {
    return std::nullopt;
  }
  // Pixels lie row by row, four bytes each: in a picture 10 wide, x 2 and y 1 start at byte (10 +
  // 2) * 4 = 48. The casts come first so that the product is not computed in int.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(wheel->width) +
                          static_cast<std::size_t>(x)) *
                         4;
  const auto* p = &wheel->rgba[at];
  // A tolerance of 0 accepts only alpha 255; 55 accepts alpha 200 and up.
  if (static_cast<float>(p[3]) < kFullAlpha - static_cast<float>(alphaTolerancy)) {
    return std::nullopt;
  }
  return glm::vec4(p[0], p[1], p[2], p[3]) / kFullAlpha;
}

std::optional<glm::vec2> ColorPicker::normalizedAt(glm::vec2 canvasPoint) const {
  auto* rect = object().get<engine::UiRect>();
  if (rect == nullptr) {
    return std::nullopt;
  }
  const engine::UiBox box = rect->screenBox();
  // An empty box would make the division below meaningless.
  if (box.width <= 0 || box.height <= 0) {
    return std::nullopt;
  }
  return (canvasPoint - box.min()) / box.size();
}

void ColorPicker::OnClick(glm::vec2 canvasPoint) {
  if (!isDraggable) {
    return;
  }
  auto normalized = normalizedAt(canvasPoint);
  if (!normalized) {
    return;
  }
  auto colour = Sample(*normalized);
  if (!colour) {
    return;
  }
  pickedColor = *colour;
  if (engine::Object* marker = pickerObj.get()) {
    auto* rect = object().get<engine::UiRect>();
    marker->get<engine::UiRect>()->anchoredPosition = (*normalized - 0.5f) * rect->box().size();
  }
}

}  // namespace game

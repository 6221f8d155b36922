/*
 * Turns pointer positions into a clamped value and moves the fill and handle to match. Presses and
 * drags go through follow and setNormalized to setValue, which stores the value, calls place, and
 * only then notifies. place changes anchors alone, so it can run without a notification.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {

namespace {

std::string valueText(float value, bool whole) {
  if (whole) {
    return std::to_string(static_cast<long>(std::lround(value)));
  }
  std::string text = std::to_string(value);  // six decimals; trim the zeros a reader would drop
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') {
    text.pop_back();
  }
  return text;
}

}  // namespace

// A reversed range works too: min 10, max 0 and value 7.5 give -2.5 / -10 = 0.25.
float Slider::normalized() const {
  float span = maxValue - minValue;
  return span != 0 ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::setNormalized(float t, bool notify) {
  setValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue), notify);
}

void Slider::setValue(float value, bool notify) {
  // std::clamp needs low <= high, which a reversed range would break.
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  if (wholeNumbers) {
    value = std::round(value);
  }
  // The public range or rects may have changed since the last call, so an unchanged value is still
  // placed.
  if (value == value_) {
    place();
    return;
  }
  value_ = value;
  place();
  if (!notify) {
    return;
  }
  if (onChanged) {
    // The callback may replace or clear onChanged while it runs; the copy stays alive.
    std::function<void(float)> copy = onChanged;
    copy(value_);
  }
  callHandler(handler, target, valueText(value_, wholeNumbers));
}

void Slider::start() {
  Selectable::start();
  place();
}

void Slider::place() {
  float t = normalized();
  if (UiRect* bar = fill.get()) {
    bar->anchorMin.x = 0;
    bar->anchorMax.x = t;
  }
  if (UiRect* knob = handle.get()) {
    knob->anchorMin.x = t;
    knob->anchorMax.x = t;
  }
}

void Slider::pointerDown(const PointerData& p) {
  Selectable::pointerDown(p);
  follow(p);
}

void Slider::pointerDrag(const PointerData& p) {
  follow(p);
}

void Slider::follow(const PointerData& p) {
  if (!usable()) {
    return;
  }
  UiRect* along = track.get() != nullptr ? track.get() : object().get<UiRect>();
  if (along == nullptr) {
    return;
  }
  UiBox box = along->screenBox();
  if (box.width > 0) {
    setNormalized((p.position.x - box.x) / box.width);
  }
}

}  // namespace engine

/*
 * Runs a pedal's look and passes its presses to the UIManager. A finger's press and release go
 * through pressByPlayer and releaseByPlayer, which change the look first and then call the HUD
 * handler. The pressed look uses the image's tint and the first-run blink uses its color, so
 * neither overwrites the other.
 */
#include "game/hud/driving_buttons.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/hud_settings.h"
#include "game/hud/ui_manager.h"

namespace game {

namespace {

constexpr glm::vec4 kOpaqueWhite{1, 1, 1, 1};
constexpr float kDimAlpha = 0.45f;  // the dark half of the first-run blink
constexpr float kPressedScale = 0.94f;
constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1};

bool hudSeenBefore() {
  return HudSettings::FirstTime.get() == 1;
}

}  // namespace

void DrivingButtons::start() {
  // A widget that is neither pedal gets no press handlers.
  if (!isAcce && !isBrake) {
    return;
  }
  myImage = object().get<engine::UiImage>();
  if (auto* events = object().get<engine::PointerEvents>()) {
    events->onDown = [this](const engine::PointerData&) { pressByPlayer(); };
    events->onUp = [this](const engine::PointerData&) { releaseByPlayer(); };
  }
  if (hudSeenBefore()) {
    setBlinking(false);
    return;
  }
  // The very first HUD teaches the accelerator: it blinks, and the brake waits.
  setBlinking(isAcce);
  // The handlers are set above, before the brake hides itself, so they are in place when it is
  // shown again.
  if (isBrake) {
    object().setActive(false);
  }
}

void DrivingButtons::update() {
  // The pressed look: a held pedal sinks a little and darkens, as a pressed button does.
  if (auto* rect = object().get<engine::UiRect>()) {
    rect->scale = isPressed ? kPressedScale : 1.0f;
  }
  if (myImage) {
    myImage->tint = isPressed ? kPressedTint : glm::vec4(1);
  }
  if (!blinking_ || !myImage) {
    return;
  }
  // Unscaled time keeps the blink going while the game's time is slowed or stopped.
  blinkClock_ += world().time().unscaledDeltaTime;
  // Odd half periods are dim: 0.7 s / 0.5 gives 1, dim; 1.1 s gives 2, bright.
  const bool dim = static_cast<long>(blinkClock_ / kBlinkPeriod) % 2 == 1;
  myImage->color = {1, 1, 1, dim ? kDimAlpha : 1.0f};
}

void DrivingButtons::setBlinking(bool on) {
  blinking_ = on;
  blinkClock_ = 0;
  // Restores full opacity, since the blink may stop in its dim half.
  if (!on && myImage) {
    myImage->color = kOpaqueWhite;
  }
}

void DrivingButtons::isDown() {
  isPressed = true;
  blinked = true;
  if (!hudSeenBefore()) {
    setBlinking(false);
  }
}

void DrivingButtons::isUp() {
  isPressed = false;
}

void DrivingButtons::callHud(float value) {
  UIManager* hud = UIManager::ui;
  if (hud == nullptr) {
    return;
  }
  // A widget marked as both pedals acts as the accelerator. The value is pressValue on a press and
  // 0 on release.
  if (isAcce) {
    hud->Accelerator(value);
  } else if (isBrake) {
    hud->Brake(value);
  }
}

void DrivingButtons::pressByPlayer() {
  isDown();
  callHud(pressValue);
}

void DrivingButtons::releaseByPlayer() {
  isUp();
  callHud(0);
}

}  // namespace game

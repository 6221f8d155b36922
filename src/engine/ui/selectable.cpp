/*
 * Tracks the pointers on a widget and turns its state into a look. Pointer events change the press
 * and hover counts; update() moves two blends towards the goals set by those counts and the
 * interactable flag, and applyLook() writes the result to the rect, tint and sprite. A click must
 * pass the usable check, then goes to the UI system's hook and on to clicked().
 */
#include "engine/ui/selectable.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) {
    // Forgets held fingers, so making the widget interactable again does not show an old press.
    presses_ = 0;
  }
}

UiGraphic* Selectable::graphic() const {
  if (UiGraphic* chosen = targetGraphic.get()) {
    return chosen;
  }
  return object().get<UiGraphic>();
}

void Selectable::update() {
  float seconds = static_cast<float>(world().time().unscaledDeltaTime);
  // This frame's share of the transition: 0.02 s of 0.1 s moves a blend by 0.2, so five such
  // frames complete it. A duration of zero jumps straight to the goal.
  float step = look.transitionSeconds > 0 ? seconds / look.transitionSeconds : 1.0f;
  auto approach = [step](float value, float goal) {
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
  };
  pressBlend_ = approach(pressBlend_, pressed() && interactable_ ? 1.0f : 0.0f);
  disableBlend_ = approach(disableBlend_, interactable_ ? 0.0f : 1.0f);
  applyLook(pressBlend_);
}

void Selectable::snapLook() {
  pressBlend_ = pressed() && interactable_ ? 1.0f : 0.0f;
  disableBlend_ = interactable_ ? 0.0f : 1.0f;
  applyLook(pressBlend_);
}

void Selectable::applyLook(float blend) {
  if (auto* rect = object().get<UiRect>()) {
    rect->scale = glm::mix(1.0f, look.pressedScale, blend);
    rect->alpha = glm::mix(1.0f, look.disabledAlpha, disableBlend_);
    rect->grey = look.disabledGrey * disableBlend_;
  }
  UiGraphic* target = graphic();
  if (target == nullptr) {
    return;
  }
  target->tint = glm::mix(look.normalTint, look.pressedTint, blend);
  auto* image = dynamic_cast<UiImage*>(target);
  if (image == nullptr) {
    return;
  }
  // Disabled wins over pressed. When no sprite is chosen, the image keeps the one it has.
  ImagePtr sprite = look.normalSprite;
  if (!interactable_ && look.disabledSprite) {
    sprite = look.disabledSprite;
  } else if (blend > 0.5f && look.pressedSprite) {
    sprite = look.pressedSprite;
  }
  if (sprite) {
    image->sprite = sprite;
  }
}

void Selectable::onDisable() {
  presses_ = 0;
  over_ = 0;
  snapLook();
}

void Selectable::pointerDown(const PointerData&) {
  if (usable()) {
    ++presses_;
  }
}

void Selectable::pointerUp(const PointerData&) {
  // A release can follow a press that was not counted or was since reset; a count of -1 would
  // swallow the next press.
  presses_ = std::max(0, presses_ - 1);
}

void Selectable::pointerEnter(const PointerData&) {
  ++over_;
}

void Selectable::pointerLeave(const PointerData&) {
  over_ = std::max(0, over_ - 1);
}

void Selectable::pointerClick(const PointerData& p) {
  if (!usable()) {
    return;
  }
  if (auto* ui = world().system<UiSystem>(); ui != nullptr && ui->clickHook) {
    ui->clickHook(*this);
  }
  clicked(p);
}

bool Selectable::callHandler(const std::string& handler, const Ref<Component>& target,
                             std::string_view argument) {
  if (handler.empty()) {
    return false;
  }
  bool handled = false;
  // A target that does not answer is not backed up by this object's own components.
  if (Component* receiver = target.get()) {
    handled = receiver->call(handler, argument);
  } else {
    handled = object().sendMessage(handler, argument);
  }
  if (!handled) {
    spdlog::warn("{}: nothing answers {}", object().name(), handler);
  }
  return handled;
}

}  // namespace engine

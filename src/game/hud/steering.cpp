/*
 * Turns pointer events and held keys into one clamped wheel angle, which GetAngle() hands out as a
 * fraction of the maximum. Dragging adds up differences between successive pointer angles, so
 * press() has to store the first one before drag() runs. update() then applies the key or the
 * return to the centre and copies the angle to the picture.
 */
#include "game/hud/steering.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/rotated_image.h"
#include "game/hud/ui_manager.h"

namespace game {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kAtRest = 0.01f;  // degrees: close enough to the centre

}  // namespace

void Steering::start() {
  if (UI_Element) {
    rectT = UI_Element->object().get<engine::UiRect>();
  }
  registerEvents();
  computeCenter();
}

void Steering::onEnable() {
  computeCenter();
}

void Steering::registerEvents() {
  if (!UI_Element) {
    return;
  }
  engine::Object& widget = UI_Element->object();
  auto* events = widget.get<engine::PointerEvents>();
  if (events == nullptr) {
    events = &widget.add<engine::PointerEvents>();
  }
  events->onDown = [this](const engine::PointerData& p) { press(p.position); };
  events->onDrag = [this](const engine::PointerData& p) { drag(p.position); };
  events->onUp = [this](const engine::PointerData& p) { release(p.position); };
}

void Steering::computeCenter() {
  if (rectT) {
    // The middle between the bottom-left and top-right corners, as drawn.
    centerPoint = rectT->screenBox().center();
  }
}

// Gives the angle away from straight up, 0 to 180, without telling left from right: a pointer
// level with the centre gives 90 on either side. drag() adds the sign.
float Steering::pointerAngle(glm::vec2 pointer) const {
  // The canvas counts y downward, so the screen's up is (0, -1).
  const glm::vec2 offset = pointer - centerPoint;
  const float length = glm::length(offset);
  if (length <= 0) {
    return 0;
  }
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const float cosine = std::clamp(-offset.y / length, -1.0f, 1.0f);
  return std::acos(cosine) * kRadiansToDegrees;
}

void Steering::press(glm::vec2 pointer) {
  if (UIManager* hud = UIManager::ui) {
    if (hud::shown(hud->tutorialPanel)) {
      hud->tutorialPanel->setActive(false);
    }
  }
  // Only the starting angle is stored, so taking hold of the wheel does not move it.
  wheelBeingHeld = true;
  wheelPrevAngle = pointerAngle(pointer);
}

void Steering::drag(glm::vec2 pointer) {
  const float angle = pointerAngle(pointer);
  if (glm::length(pointer - centerPoint) > kDeadZone) {
    const float change = angle - wheelPrevAngle;
    // Going from 90 to 100 means moving down on either side: clockwise on the right, so +10, and
    // anticlockwise on the left, so -10.
    wheelAngle += pointer.x > centerPoint.x ? change : -change;
  }
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // Stored inside the dead zone and at the stop too, so the next change counts from here and the
  // wheel does not jump.
  wheelPrevAngle = angle;
}

void Steering::release(glm::vec2 pointer) {
  drag(pointer);
  wheelBeingHeld = false;
}

float Steering::GetAngle() {
  rotateBy = wheelAngle;
  return wheelAngle / maximumSteeringAngle;
}

void Steering::update() {
  const float seconds = static_cast<float>(world().time().deltaTime);
  // A held key goes before the finger and also keeps the wheel from returning.
  if (keyDirection_ != 0) {
    turnByKey(seconds);
  } else if (!wheelBeingHeld) {
    returnToCentre(seconds);
  }
  if (auto* picture = dynamic_cast<RotatedImage*>(UI_Element.get())) {
    // A positive angle turns the picture clockwise.
    picture->degrees = wheelAngle;
  }
  rotateBy = wheelAngle / 100.0f;
}

void Steering::returnToCentre(float seconds) {
  if (std::fabs(wheelAngle) <= kAtRest) {
    wheelAngle = 0;
    return;
  }
  const float step = wheelReleasedSpeed * seconds;
  // A step larger than what is left would swing past the centre: at 2 degrees, a step of 3.2 would
  // give -1.2.
  if (step >= std::fabs(wheelAngle)) {
    wheelAngle = 0;
    return;
  }
  wheelAngle -= std::copysign(step, wheelAngle);
}

void Steering::turnByKey(float seconds) {
  wheelAngle += static_cast<float>(keyDirection_) * kKeyTurnSpeed * seconds;
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
}

}  // namespace game

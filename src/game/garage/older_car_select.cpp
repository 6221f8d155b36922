/*
 * Swings the camera object with the first touch and sets up the car, badge and palette objects of
 * the same screen. DragMouseOrbit::update turns the touch into press, hold and release flags and a
 * y-up pointer, and Step does all the turning from those alone. CarChanger and StarsRequired read
 * the stored car and purchase from Prefs when they start or are enabled.
 */
#include "game/garage/older_car_select.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/screens/actions.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"

namespace game {

namespace {
bool inCarSelect() {
  const GameConstants* constants = GameConstants::run.constants;
  return constants != nullptr && constants->currentScene == GameConstants::Scenes::CAR_SELECT;
}
}  // namespace

void DragMouseOrbit::awake() {
  bindActions<DragMouseOrbit>(
      *this, {{"ResetCam", &DragMouseOrbit::ResetCam}, {"Back", &DragMouseOrbit::Back}});
}

void DragMouseOrbit::update() {
  const engine::Input* input = world().system<engine::Input>();
  if (input == nullptr) {
    return;
  }
  const auto& touches = input->touches();
  if (touches.empty()) {
    return;
  }
  const engine::Touch& finger = touches.front();
  // Canvas y grows downwards; the swing is worked out with y up.
  const glm::vec2 pointer{finger.position.x, input->canvasSize().y - finger.position.y};
  const bool released = finger.phase == engine::TouchPhase::Ended;
  Step(finger.beganThisFrame, released, !released, pointer,
       static_cast<float>(world().time().deltaTime));
}

// A press sets the reference before the held part runs, so the first frame of a drag has a zero
// offset and nothing jumps. update passes held as false on the release frame, so that frame only
// ends the drag.
void DragMouseOrbit::Step(bool pressed, bool released, bool held, glm::vec2 pointer, float dt) {
  if (pressed) {
    if (inCarSelect()) {
      _isRotating = true;
    }
    _mouseReference = pointer;
  }
  if (_isRotating && held) {
    _mouseOffset = pointer - _mouseReference;
    // Dragging sideways turns about y and dragging up lowers the pitch: 10 units to the right at
    // 0.4 ask for 4 degrees of yaw.
    _rotation = {-_mouseOffset.y * _sensitivity, _mouseOffset.x * _sensitivity, 0};
    const glm::vec3 angles = object().localEulerAngles();
    glm::vec3 target = angles + _rotation;
    target.x = std::clamp(target.x, 0.0f, kMaxPitch);
    // Only a share of the step is applied each frame: at 10 per second and a dt of 0.016 s the
    // share is 0.16, so a 4-degree step turns 0.64. The clamp keeps a long frame from overshooting
    // the target.
    object().setLocalEulerAngles(glm::mix(angles, target, std::clamp(smoothing * dt, 0.0f, 1.0f)));
    _mouseReference = pointer;
  }
  if (released) {
    _isRotating = false;
  }
}

void DragMouseOrbit::ResetCam() {
  reset = true;
  invoke("Back", kBackDelay);
}

void DragMouseOrbit::Back() {
  world().loadScene(kBackSceneNumber);
}

void CarChanger::start() {
  const int chosen = Prefs::store().getInt("Car", 0);
  // An index outside the list, or an empty entry, shows no car; the cars not chosen are left as
  // the scene has them.
  if (chosen >= 0 && chosen < static_cast<int>(cars.size()) && cars[chosen]) {
    cars[static_cast<std::size_t>(chosen)]->setActive(true);
  }
}

void StarsRequired::onEnable() {
  hideWhenBought();
}

void StarsRequired::start() {
  if (!object().children().empty()) {
    if (auto* text = object().children().front()->get<engine::UiText>()) {
      text->text = std::to_string(starsRequiredForThisCar);
    }
  }
  hideWhenBought();
}

void StarsRequired::hideWhenBought() {
  if (isLamboStars && Prefs::store().getInt("car4", 0) == 1) {
    object().setActive(false);
  }
}

void PaletteMananger::awake() {
  palette = this;
}

PaletteMananger::~PaletteMananger() {
  // Clears the pointer only if it is still this one, so a newer holder that has taken over stays
  // registered.
  if (palette == this) {
    palette = nullptr;
  }
}

}  // namespace game

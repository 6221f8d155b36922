/*
 * Turns key state into calls on the HUD's own controls, once per frame. The HUD and the input are
 * looked up afresh in update(), which then handles pedals, steering and tap buttons in that order.
 * Pedals, steering buttons and tilt remember in member fields what they hold, so a control hears
 * one press and later one release instead of a call per frame. The wheel is different: it is told
 * its direction on every update.
 */
#include "game/hud/hud_keys.h"

#include <array>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/driving_buttons.h"
#include "game/hud/steering.h"
#include "game/hud/ui_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr int kTiltScheme = 2;

bool pressed(const engine::Input& input, std::string_view a, std::string_view b) {
  return input.keyDown(a) || input.keyDown(b);
}

bool released(const engine::Input& input, std::string_view a, std::string_view b) {
  return input.keyUp(a) || input.keyUp(b);
}

bool live(const engine::Ref<engine::UiRect>& rect) {
  return rect && rect->object().activeInHierarchy();
}

bool live(const engine::Ref<engine::Object>& object) {
  return object && object->activeInHierarchy();
}

engine::Button* buttonOf(engine::Object& object) {
  if (auto* button = object.get<engine::Button>()) {
    return button;
  }
  return object.getInChildren<engine::Button>();
}

// The steering button of a shown set, by the side it turns to.
engine::PointerEvents* steeringButton(const UIManager& hud, int direction) {
  // The left set wins whenever it is shown. Otherwise the right set is tried, and if that is
  // hidden or absent too, there is no button to give.
  const engine::Ref<engine::Object>& set =
      live(hud.touchButtonsLeft) ? hud.touchButtonsLeft : hud.touchButtonsRight;
  if (!live(set)) {
    return nullptr;
  }
  engine::Object* button = set->findChild(direction < 0 ? "SteerLeft" : "SteerRight");
  return button != nullptr ? button->get<engine::PointerEvents>() : nullptr;
}

}  // namespace

bool tapControl(engine::UiRect* rect) {
  if (rect == nullptr || !rect->object().activeInHierarchy()) {
    return false;
  }
  engine::Button* button = buttonOf(rect->object());
  if (button == nullptr || !button->usable()) {
    return false;
  }
  button->press();
  return true;
}

void HudKeys::update() {
  UIManager* hud = UIManager::ui;
  engine::Input* input = world().system<engine::Input>();
  if (hud == nullptr || input == nullptr) {
    return;
  }
  pedals(*input, *hud);
  steer(*input, *hud);
  buttons(*input, *hud);
}

// No update() follows a disable to notice the key going up, so the wheel's key hold is ended here.
void HudKeys::onDisable() {
  if (UIManager* hud = UIManager::ui; hud != nullptr && hud->steering) {
    hud->steering->holdKey(0);
  }
  // A tilt the keys gave stays with the device otherwise.
  if (engine::Input* input = world().system<engine::Input>(); input != nullptr && tiltHeld_ != 0) {
    tilt(*input, 0);
  }
}

void HudKeys::pedals(engine::Input& input, UIManager& hud) {
  struct Pedal {
    std::string_view key, alt;
    // A reference to the member flag: the table is rebuilt each frame, but what the loop writes
    // through it must last until the key goes up.
    bool& held;
    DrivingButtons* widget;
  };
  std::array<Pedal, 2> pedals{{{"Up", "W", accelHeld_, hud.acceleratorPedal()},
                               {"Down", "S", brakeHeld_, hud.brakePedal()}}};
  for (Pedal& pedal : pedals) {
    if (pedal.widget == nullptr) {
      continue;
    }
    // Only a shown pedal takes a new press. The release below has no such test, so a pedal that
    // was hidden while held still gets its releaseByPlayer().
    if (!pedal.held && pressed(input, pedal.key, pedal.alt) &&
        pedal.widget->object().activeInHierarchy()) {
      pedal.held = true;
      pedal.widget->pressByPlayer();
    } else if (pedal.held && released(input, pedal.key, pedal.alt)) {
      pedal.held = false;
      pedal.widget->releaseByPlayer();
    }
  }
}

void HudKeys::steer(engine::Input& input, UIManager& hud) {
  const bool left = input.keyHeld("Left") || input.keyHeld("A");
  const bool right = input.keyHeld("Right") || input.keyHeld("D");
  // Opposite keys cancel out: right alone gives 1, left alone -1, and both together 1 - 1 = 0.
  const int direction = (right ? 1 : 0) - (left ? 1 : 0);
  Steering* wheel = hud.steering.get();
  if (wheel != nullptr) {
    // A hidden wheel is sent 0, so a turn begun with the keys does not stay on it after the wheel
    // goes away.
    wheel->holdKey(live(hud.steeringWheel) ? direction : 0);
  }
  holdSteeringButton(hud, direction);
  if (ZelGameConstants::CurrentControl.get() == kTiltScheme) {
    tilt(input, direction);
  }
}

void HudKeys::holdSteeringButton(UIManager& hud, int direction) {
  // An unchanged direction needs no event. On a direct switch from left to right (-1 to 1) the
  // left button gets its onUp before the right one gets onDown, so the two are not held together.
  if (direction == steerHeld_) {
    return;
  }
  engine::PointerData finger;
  if (steerHeld_ != 0) {
    if (auto* button = steeringButton(hud, steerHeld_); button && button->onUp) {
      button->onUp(finger);
    }
  }
  steerHeld_ = 0;
  if (direction != 0) {
    if (auto* button = steeringButton(hud, direction); button && button->onDown) {
      button->onDown(finger);
      // Recorded only once a button has taken the press. With no set shown steerHeld_ stays 0, so
      // a key still held tries again next frame and catches buttons that appear later.
      steerHeld_ = direction;
    }
  }
}

void HudKeys::tilt(engine::Input& input, int direction) {
  // One event per change is enough. Pressing left sends 0.5 * -1 = -0.5, and letting go sends 0 to
  // level the device again.
  if (direction == tiltHeld_) {
    return;
  }
  tiltHeld_ = direction;
  platform::InputEvent event;
  event.type = platform::InputEvent::Type::Tilt;
  event.tiltX = kKeyTilt * static_cast<float>(direction);
  input.push(event);  // the device's tilt, from the next frame
}

void HudKeys::buttons(engine::Input& input, UIManager& hud) {
  struct Key {
    std::string_view name;
    engine::UiRect* control;
  };
  // L works the high/low button while that is shown, and the plain headlight button otherwise.
  engine::UiRect* lights = live(hud.highLowHeadlightButton) ? hud.highLowHeadlightButton.get()
                                                            : hud.headlightButton.get();
  const std::array<Key, 10> keys{{{"Q", hud.leftBlinkerButton.get()},
                                  {"E", hud.rightBlinkerButton.get()},
                                  {"B", hud.seatBeltButton.get()},
                                  {"I", hud.engineStartButton.get()},
                                  {"L", lights},
                                  {"G", hud.manualGearButton.get()},
                                  {"H", hud.honkButton.get()},
                                  {"C", hud.camButton.get()},
                                  {"V", hud.camButton2.get()},
                                  {"M", hud.mapButton.get()}}};
  // A control the scene lacks is a null pointer in the table; tapControl() turns it away, so its
  // key does nothing.
  for (const Key& key : keys) {
    if (input.keyDown(key.name)) {
      tapControl(key.control);
    }
  }
}

}  // namespace game

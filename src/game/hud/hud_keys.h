#pragma once
// The keyboard's stand-in for the fingers a mouse does not have. Each key works the on-screen
// control it names, through that control's own rules: a pedal key holds the pedal widget down,
// a steering key turns the wheel (or holds a steering button, or tilts), and the other keys tap
// their button only when a finger could (shown and interactable).
//
//   Up/W accelerator, Down/S brake, Left/A and Right/D steer, Q and E blinkers, B belt,
//   I engine, L lights, G gear, H horn, C view, V look, M map.
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Input;
class UiRect;
}  // namespace engine

namespace game {

class UIManager;

class HudKeys : public engine::Component {
 public:
  static constexpr float kKeyTilt = 0.5f;  // g of tilt a held steering key gives

  void update() override;
  void onDisable() override;

 private:
  void pedals(engine::Input& input, UIManager& hud);
  void steer(engine::Input& input, UIManager& hud);
  void buttons(engine::Input& input, UIManager& hud);
  void holdSteeringButton(UIManager& hud, int direction);
  void tilt(engine::Input& input, int direction);

  bool accelHeld_ = false;
  bool brakeHeld_ = false;
  int steerHeld_ = 0;
  int tiltHeld_ = 0;
};

// Taps the button on this rect's object, or on its first child that has one, when a finger
// could: the rect shown and the button interactable. False when nothing was pressed.
bool tapControl(engine::UiRect* rect);

}  // namespace game

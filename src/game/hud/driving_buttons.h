#pragma once
// A pedal widget: pressed and released by a finger (or its key), with the blink look that
// teaches a first-time player where the accelerator is. The scene binds its press and release
// to UIManager::Accelerator or UIManager::Brake.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace game {

class DrivingButtons : public engine::Component {
 public:
  static constexpr double kBlinkPeriod = 0.5;  // s per half blink of the first-run look

  // What a press hands the HUD's handler. The scene sets it per pedal: the accelerator is on
  // or off, while the brake pedal's press is a small negative value, a braking demand that
  // the car turns into reverse once stopped (a positive one would drive it forward).
  static constexpr float kAcceleratorPress = 1.0f;
  static constexpr float kBrakePress = -0.006f;
  float pressValue = kAcceleratorPress;
  bool isPressed = false;
  bool isAcce = false;
  bool isBrake = false;
  bool blinked = false;
  engine::Ref<engine::UiImage> myImage;

  void start() override;
  void update() override;
  void isDown();
  void isUp();

  bool blinking() const { return blinking_; }
  void setBlinking(bool on);
  // The player's press and release, as a finger or a key gives them: the pedal's own look and
  // the HUD's handler together.
  void pressByPlayer();
  void releaseByPlayer();
  // The game lets the pedal go (pause, loss): only the look, no handler.
  void letGo() { isPressed = false; }

 private:
  void callHud(float value);
  bool blinking_ = false;
  double blinkClock_ = 0;
};

}  // namespace game

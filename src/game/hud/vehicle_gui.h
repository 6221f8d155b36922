#pragma once
// A read-out of the car controller on the same object, for scenes that carry one: the speed, the
// gear (its number in green while moving forward, "R" in red while moving backward, "N" in white
// at rest), a tachometer needle and the boost reserve as a bar.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class RotatedImage;

class VehicleGUI : public engine::Component {
 public:
  static constexpr float kMovingSpeed = 1.0f;    // `speed` above which the car counts as moving
  static constexpr float kRPMPerDegree = 20.0f;  // needle degrees per rpm, inverted
  static constexpr float kNeedleRest = -175.0f;  // degrees at 0 rpm
  static constexpr float kNeedleLowest = -180.0f;
  static constexpr float kNeedleHighest = 90.0f;
  static constexpr float kBoostFull = 100.0f;  // the controller's full boost reserve

  engine::Ref<RotatedImage> tachometerNeedle;
  engine::Ref<engine::UiImage> barShiftGUI;  // filled from the left by the boost reserve
  engine::Ref<engine::UiText> speedText;
  engine::Ref<engine::UiText> GearText;
  int gearst = 0;
  float thisAngle = -150.0f;

  void update() override;
};

}  // namespace game

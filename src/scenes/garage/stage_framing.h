#pragma once
// The showroom camera's lens and aim, and the stage's place: whatever the aspect and the
// vehicle, the car stands in the middle of the space the menus leave free, as large as it fits.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace scenes::garage {

// Canvas units that the menus cover at each edge of the screen.
struct Menus {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class FrameTheStage : public engine::Component {
 public:
  static constexpr float kCanvasHeight = 600;  // canvas units, at any window size
  static constexpr float kMaxFov = 70;         // degrees
  static constexpr float kFillWidth = 0.92f;   // of the free width, for the car's length
  static constexpr float kFillHeight = 0.78f;  // of the free height, for the car's height
  static constexpr float kNearShare = 0.35f;
  static constexpr float kAimRaise =
      0.06f;  // of the free height, the car's middle above its middle   // of its length: the near
              // corner before its middle

  float baseFov = 28;  // degrees: the narrowest lens, for a car on a wide screen
  float tableTop = 0;  // m, the turntable's top in its own space
  Menus menus;
  engine::Ref<engine::Object> table;  // the turntable; the car on show is its child
  std::vector<engine::Ref<engine::Object>> followers;  // slide sideways with the table

  void lateUpdate() override;

  // The lens, in degrees, that fits `size` metres seen `depth` metres away into the share `fill`
  // of `free` canvas units; never narrower than `narrowest`.
  static float FitFov(float narrowest, float size, float depth, float free, float fill);

 private:
  void measureCar();
  engine::Ref<engine::Object> measured_;
  float length_ = 0, height_ = 0;  // m, of the car on show
};

}  // namespace scenes::garage

#pragma once
// The garage's turntable, driven from its main camera: a sideways drag spins the car and it keeps
// coasting after the finger lifts, slowing by about a tenth a second. Drags that begin in the
// bottom fifth of the screen, or on a control, belong to the controls. The deals preview uses
// the same turntable.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class MouseOrbitImproved : public engine::Component {
 public:
  static constexpr float kDragGain = 2.0f;        // spin speed per canvas unit dragged a frame
  static constexpr float kMaxSpin = 30.0f;        // |delta.x|
  static constexpr float kCoastFraction = 0.1f;   // of the speed lost per second without a finger
  static constexpr float kDegreesPerSpin = 6.0f;  // degrees a second per unit of delta.x
  static constexpr float kButtonsShare = 0.2f;    // the bottom share of the screen

  engine::Ref<engine::Object> garageBaseObject;  // the turntable; the car is its child
  bool canRotate = false;
  float x = 0;               // accumulated spin, degrees
  glm::vec2 delta{0};        // spin speed from the last drag
  glm::vec2 lastPos{0};      // pointer of the previous frame, canvas units
  glm::vec3 originalPos{0};  // the camera's local place and angles at start
  glm::vec3 originalRot{0};

  // The one in the loaded scenes (its turntable is where cars are shown), or null.
  static MouseOrbitImproved* Find(engine::World& world);

  void start() override;
  void update() override;
  void ResetPos();
  static float ClampAngle(float angle, float min, float max);
  // One frame's turn for the pointer state given: `pressed` went down this frame at `pointer`,
  // `held` is down and may drag, `touching` any finger is on the screen.
  void Step(bool pressed, bool held, bool touching, glm::vec2 pointer, float dt);

 private:
  void setUp();
  bool dragging_ = false;  // the press began where a drag may spin
};

}  // namespace game

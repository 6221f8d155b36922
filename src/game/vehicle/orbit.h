#pragma once
// A camera that a drag swings round the object tagged "Car", at a set distance, and that never
// lets a wall stand between itself and the car: a ray from the car toward the camera pulls the
// camera in to whatever it hits.
//
// The pointer is one finger (or the mouse's only button); the second and middle mouse buttons of
// a desktop, which would turn the car with the camera and toggle a saved distance, have no
// counterpart here.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class Orbit : public engine::Component {
 public:
  static constexpr const char* kPlayerTag = "Car";
  static constexpr float kDragScale = 0.02f;
  // Pointer axis per canvas unit moved: a drag across a tenth of the screen height is 6.
  static constexpr float kAxisPerCanvasUnit = 0.1f;

  engine::Ref<engine::Object> mainCamera;
  engine::Ref<engine::Object> player;
  float distance = 5.0f;  // m
  float x = 0;            // yaw, degrees
  float y = 0;            // pitch, degrees
  float xSpeed = 120.0f;
  float ySpeed = 120.0f;
  float distanceMin = 0.5f;  // m; not applied
  float distanceMax = 15.0f;
  bool click = false;
  float curDist = 0;

  void lateUpdate() override;
  // One frame of the orbit with this drag (pointer axes) while `held`.
  void Step(bool held, float axisX, float axisY);

 private:
  void keepInSight();
};

}  // namespace game

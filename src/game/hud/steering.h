#pragma once
// The on-screen steering wheel: a finger turns it about its centre, and let go it turns back to
// the centre. The level manager reads its angle every frame (GetAngle) in the wheel scheme.
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UiGraphic;
class UiRect;
struct PointerData;
}  // namespace engine

namespace game {

class Steering : public engine::Component {
 public:
  static constexpr float kDeadZone = 20.0f;       // canvas units around the centre
  static constexpr float kKeyTurnSpeed = 400.0f;  // degrees per second while a key is held

  engine::Ref<engine::UiGraphic> UI_Element;  // the wheel picture that takes the finger
  engine::Ref<engine::UiRect> rectT;
  glm::vec2 centerPoint{0};             // canvas units
  float maximumSteeringAngle = 200.0f;  // degrees either way
  float wheelReleasedSpeed = 200.0f;    // degrees per second back to the centre
  float wheelAngle = 0;                 // degrees, positive clockwise (to the right)
  float wheelPrevAngle = 0;             // degrees, pointer angle at the last event
  bool wheelBeingHeld = false;
  float rotateBy = 0;

  float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
  float GetAngle();

  void start() override;
  void onEnable() override;
  void update() override;

  // Finger events (the component registers them on UI_Element at its first frame).
  void press(glm::vec2 pointer);
  void drag(glm::vec2 pointer);
  void release(glm::vec2 pointer);
  // A steering key held: -1 left, +1 right, 0 none. It turns the wheel as a held finger would.
  void holdKey(int direction) { keyDirection_ = direction; }

 private:
  void registerEvents();
  void computeCenter();
  float pointerAngle(glm::vec2 pointer) const;
  void returnToCentre(float seconds);
  void turnByKey(float seconds);

  int keyDirection_ = 0;
};

}  // namespace game

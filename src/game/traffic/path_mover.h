#pragma once
// Moves its object along a path of points in a given time: a path car, a cyclist, a walker. The
// speed value is a time: the larger it is, the slower the object goes (the whole path takes that
// many seconds at the value it started with). A value of 0 holds it where it is. The object faces
// along the path and follows its heights.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/map/polyline.h"

namespace game {

class TireSpin;

class PathMover : public engine::Component {
 public:
  // Called each frame it moves with (steering -1..1, brake 0..1, throttle 0..1, upside down).
  using AIUpdate = std::function<void(float, float, float, bool)>;
  static constexpr float kSteerDegreesPerMetre = 10.0f;  // turning this sharply is full steer

  map::Polyline path;
  bool loop = false;
  bool autoStart = false;  // starts moving with the level, not when something starts it
  float speedValue = 10;   // seconds for the whole path at the starting pace
  AIUpdate onAIUpdate;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // Starts moving from the path's beginning, or warns when there is no path.
  void StartMove();
  void ChangeSpeed(float value);
  float speed() const { return speedValue; }
  bool moving() const { return moving_; }
  float along() const { return along_; }
  // Puts the object at the path's beginning, facing along it.
  void placeAtStart();

 private:
  void setRotating(bool rotate);
  void pose();

  std::vector<engine::Ref<TireSpin>> tires_;
  float startValue_ = 0;  // the value it started with: its pace sets metres per second
  float along_ = 0;
  float lastHeading_ = 0;
  bool moving_ = false;
};

}  // namespace game

#pragma once
// Small helpers around the level's camera rig: a trigger round the car that lowers and shortens
// the chase view while obstacles stand between camera and car, a volume that holds the rig
// while a wall touches the camera, a map or compass camera kept over the car, and the camera
// button's hint that stops by itself.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/vehicle/car_cameras.h"

namespace scenes::props {

class CameraDuck : public engine::Component {
 public:
  static constexpr double kSettleDelay = 0.05;  // s before the first steps
  static constexpr double kStepPeriod = 0.025;  // s between steps
  static constexpr int kSteps = 10;             // steps from the start to the goal
  static constexpr double kDuckHold = 1.5;      // s before another obstacle may duck again

  engine::Ref<game::CarCameras> cam;
  bool canChangeCam = true;
  int obstructors = 0;
  float duckDistance = 6;
  float duckHeight = 2.5f;
  float duckPitch = -1;
  float normDistance = 13.33f;
  float normHeight = 6.5f;
  float normPitch = -4.93f;

  void awake() override;
  void onEnable() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  using Field = float game::CarCameras::*;
  engine::Routine settle();
  engine::Routine stepToward(Field field, float to);
  void restartHeightAndPitch(float height, float pitch);
  engine::RoutineId heightStep_ = 0;
  engine::RoutineId pitchStep_ = 0;
};

class Chaser : public engine::Component {
 public:
  engine::Ref<game::CarCameras> cam;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

class CamFollw : public engine::Component {
 public:
  engine::Ref<engine::Object> _target;
  bool isCompass = false;
  void start() override;
  void lateUpdate() override;
};

class CamAutoStop : public engine::Component {
 public:
  static constexpr double kHintSeconds = 5.0;
  void awake() override;
  void start() override;
  void Stop();

 private:
  engine::Routine stopenim();
};

// A placeholder kept on camera objects of the scenes; it has no behaviour.
class CamEffect : public engine::Component {
 public:
  engine::Ref<engine::Object> cam;  // read by nothing
};

}  // namespace scenes::props

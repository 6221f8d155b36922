#pragma once
// The red light. An arming volume before the stop line is active only while the light shows red;
// crossing it arms the detector past the line, and entering the armed detector costs the
// traffic-signal penalty (again on every entry, until the detector is enabled afresh).
//
// RedLightArming ties both to the junction's visible light: the arming volume follows the arm's
// red, and the detector is enabled afresh whenever the red ends, so a car that waited at the
// line drives on at green for free.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class TrafficLight;

class TrafficDetector : public engine::Component {
 public:
  static constexpr int kNotificationSeconds = 1;
  bool detect = false;                   // this is the arming volume
  engine::Ref<engine::Object> detector;  // the detector it arms (its own or a parent's)
  bool isRed = false;                    // armed
  std::string reason;

  void awake() override;
  void onEnable() override { isRed = false; }
  void onTriggerEnter(engine::Collider& other) override;
  void ScreenshotEffect() {}
};

class RedLightArming : public engine::Component {
 public:
  std::string junction;  // the map's name of the signalled junction
  int arm = 0;           // the arm the judged traffic arrives on
  engine::Ref<engine::Object> arming;
  engine::Ref<engine::Object> detector;

  void start() override;
  void update() override;

 private:
  engine::Ref<TrafficLight> light_;
  bool wasRed_ = false;
};

}  // namespace game

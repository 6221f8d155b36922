#pragma once
// The guides to the current parking spot: the compass arrow riding on the car, the reverse
// pointer that points at a spot for 5 s, and the top-down map camera that follows the car.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class Compass : public engine::Component {
 public:
  static constexpr glm::vec3 kLocalPosition{0, 0.47f, 1.885f};  // m, on the car
  static constexpr float kLocalScale = 1.5f;
  static constexpr float kTurnRate = 5.0f;      // 1/s of the spherical blend
  static constexpr float kRisePerMetre = 0.1f;  // aim raised by a tenth of the distance
  // Near an aim that lies ahead, the arrow stands right in front of the banner and marker it
  // points at, so it gives way; it comes back a little farther out, so it does not flicker.
  static constexpr float kGiveWayMetres = 80.0f;
  static constexpr float kComeBackMetres = 90.0f;
  static constexpr float kGiveWayDegrees = 25.0f;  // either side of the car's heading
  static constexpr float kComeBackDegrees = 35.0f;

  engine::Ref<engine::UiText> distance;  // when set, the distance is measured
  float _distance = 0;                   // m, car to the current spot

  void start() override;
  void update() override;

 private:
  void show();
  void giveWayNear(const glm::vec3& aim);

  bool givingWay_ = false;
};

class DisplayPointer : public engine::Component {
 public:
  static constexpr double kPointSeconds = 5.0;

  engine::Ref<engine::Object> pointingArrows;
  engine::Ref<engine::Object> _object;
  bool lookat = false;

  DisplayPointer();
  void start() override;
  void update() override;
  void EnablePointer(engine::Object& target);

 private:
  engine::Routine directToward();
};

class Map : public engine::Component {
 public:
  engine::Ref<engine::Object> playerMark;
  engine::Ref<engine::Object> playerCam;
  engine::Ref<engine::Object> player;

  void start() override;
  void update() override;
};

}  // namespace game

#pragma once
// A car that follows a drawn path: it starts at a crawl and picks up pace, slows into bends,
// turns its front wheels and spins them with its speed (AIController). It pauses while the
// player's car stands in front of it (PathCarPause), sets off when the player's car arrives
// (PathCarStarter), and its wheels turn while it moves (TireSpin).
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/rules/zone_steps.h"

namespace engine {
class ClipAnimation;
class Object;
}  // namespace engine

namespace game {

class PathMover;

class AIController : public engine::Component {
 public:
  static constexpr const char* kWheelClip = "WheelRotate";
  static constexpr double kFirstControl = 2.0;  // s before the first control step
  static constexpr double kPaceStep = 0.05;     // s between pace-up steps

  float initialAccelerationMultiplier = 1;
  float acceleration = 0.4f;
  float brakePower = 0.4f;
  float differenceFactor = 3;
  float time = 10;  // the path's time at the fastest pace, s
  float timesPerSecond = 30;
  std::vector<engine::Ref<engine::Object>> wheels;  // the first two steer
  float highTime = 0;                               // the slowest path time in force
  std::vector<engine::Ref<engine::ClipAnimation>> wheelAnims;
  float lastHeading = 0, headingDif = 0;
  float correctionFactor = 1, correctedBearing = 1.5f;
  glm::vec3 lastPosition{0};
  float positionDif = 0;
  float wheelDir = 0, setWheelDir = 0, lastWheelDir = 0;
  engine::Ref<PathMover> carPath;

  AIController();
  void start() override;
  void AIControl();

 private:
  engine::Routine paceUp();
  void setPace(float value);
};

class PathCarPause : public engine::Component {
 public:
  static constexpr float kRestartValue = 5;  // the speed value it drives on at
  static constexpr double kRestartDelay = 1.0;
  static inline bool stopRotation = false;  // every path car's wheels stand

  engine::Ref<PathMover> mover;
  bool fixedRotation = false;

  void awake() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine restart();
  engine::RoutineId restart_ = 0;
  zone::Presence inside_;  // the player car's colliders in front
};

class PathCarStarter : public engine::Component {
 public:
  engine::Ref<PathMover> aicar;
  void onTriggerEnter(engine::Collider& other) override;
};

class TireSpin : public engine::Component {
 public:
  static constexpr float kRollingSpeed = 10;  // degrees per frame

  float speed = 2;  // degrees per frame
  bool rotate = false;
  bool isInparking = false;

  void awake() override;
  void update() override;
};

}  // namespace game

#include "driver/test_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app/game_host.h"
#include "driver/challenges.h"
#include "driver/give_way.h"
#include "driver/lamps.h"
#include "driver/level_plan.h"
#include "driver/path_follower.h"
#include "driver/road_users.h"
#include "driver/tasks_driving.h"
#include "driver/touch_panel.h"
#include "engine/scene/object.h"
#include "game/hud/steering.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/levels/current_level.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_control.h"
#include "level_view.h"
#include "scenes/assets.h"

namespace probe {

namespace {

using State = game::GameManager::AllGameStates;

constexpr float kWheelGripRadius = 0.7f;    // share of the wheel's radius the finger holds at
constexpr float kWheelReach = 150.0f;       // degrees either side of the top the finger may go
constexpr float kWheelStepDegrees = 60.0f;  // most the finger turns the wheel in one frame
constexpr double kGlanceSeconds = 0.2;      // s between looks for a message to answer
constexpr double kButtonCooldown = 0.4;     // s between taps on one button, as a person's
constexpr float kHalfWheelbase = 1.35f;     // m from the body's centre to the front axle
constexpr float kRestingSpeed = 0.3f;       // m/s below which the brake pedal is let go
constexpr float kReverseSpeed = 1.5f;       // m/s backing into a bay (the pedal allows ~4.5)
constexpr float kReverseStopShort = 0.3f;   // m short of the reverse path's end the rear stops
constexpr double kParkedHold = 1e6;         // s: held until the bay counts
constexpr const char* kWheel = "SteeringWheel";
constexpr const char* kAccelerator = "Accelerator";
constexpr const char* kBrake = "Brake";

constexpr double kBookingSeconds = 2.0;

bool stillDeciding() {
  const game::GameManager* manager = levelManager();
  return manager != nullptr && manager->currentGameState == State::GAMEWIN;
}

glm::vec2 ground(const glm::vec3& v) {
  return {v.x, v.z};
}

// The finger on the on-screen wheel. The wheel turns by the change of the finger's angle round
// its centre, so the finger is moved by what is still missing, read back every frame.
class WheelHand {
 public:
  explicit WheelHand(TouchPanel& panel) : panel_(panel) {}

  void turnTo(float wantedDegrees, float wheelDegrees) {
    std::optional<glm::vec2> centre = panel_.centreOf(kWheel);
    if (!centre) {
      return;
    }
    centre_ = *centre;
    radius_ = kWheelGripRadius * panel_.radiusOf(kWheel);
    float missing = std::clamp(wantedDegrees - wheelDegrees, -kWheelStepDegrees, kWheelStepDegrees);
    if (!held_) {
      fingerDegrees_ = 0;
      panel_.down(TouchPanel::kWheelFinger, at(fingerDegrees_));
      held_ = true;
      return;
    }
    float next = fingerDegrees_ + missing;
    if (std::fabs(next) > kWheelReach) {
      // Out of reach: let go and take hold again at the top, as a hand does.
      panel_.up(TouchPanel::kWheelFinger, at(fingerDegrees_));
      held_ = false;
      return;
    }
    fingerDegrees_ = next;
    panel_.move(TouchPanel::kWheelFinger, at(fingerDegrees_));
  }

  void letGo() {
    if (held_) {
      panel_.up(TouchPanel::kWheelFinger, at(fingerDegrees_));
      held_ = false;
    }
  }

 private:
  // Clockwise from the top; the window's y grows downward.
  glm::vec2 at(float degrees) const {
    float radians = glm::radians(degrees);
    return centre_ + radius_ * glm::vec2(std::sin(radians), -std::cos(radians));
  }

  TouchPanel& panel_;
  glm::vec2 centre_{0};
  float radius_ = 0;
  float fingerDegrees_ = 0;
  bool held_ = false;
};

// The finger on the pedals: on one of them, or lifted.
class PedalFoot {
 public:
  explicit PedalFoot(TouchPanel& panel) : panel_(panel) {}

  void press(const char* pedal) {
    if (pedal == on_) {
      return;
    }
    lift();
    if (pedal == nullptr) {
      return;
    }
    if (std::optional<glm::vec2> centre = panel_.centreOf(pedal)) {
      panel_.down(TouchPanel::kPedalFinger, *centre);
      where_ = *centre;
      on_ = pedal;
    }
  }

  void lift() {
    if (on_ != nullptr) {
      panel_.up(TouchPanel::kPedalFinger, where_);
      on_ = nullptr;
    }
  }

 private:
  TouchPanel& panel_;
  const char* on_ = nullptr;
  glm::vec2 where_{0};
};

class Drive {
 public:
  Drive(app::GameHost& game, const DriveOptions& options, LevelPlan plan)
      : game_(game),
        options_(options),
        plan_(std::move(plan)),
        follower_(plan_.path),
        panel_(game),
        wheel_(panel_),
        foot_(panel_) {}

  // One frame's decisions; false once the level has ended.
  bool step(double dt);
  DriveResult finish(double seconds);

 private:
  bool ended();
  bool answerMessages();
  // False while the driver is still getting ready.
  bool settleIn();
  void signal(float progress, const game::VehicleControl& car);
  // Forward along the route, or backward into the last bay once the route's stops are done.
  Controls decide(const CarView& front, const engine::Object& body, float dt);
  void pressPedals(const Controls& controls, float speed);
  void tapOnce(const char* button);

  app::GameHost& game_;
  DriveOptions options_;
  LevelPlan plan_;
  PathFollower follower_;
  std::optional<PathFollower> reverser_;
  TouchPanel panel_;
  WheelHand wheel_;
  PedalFoot foot_;
  double clock_ = 0;
  double lastTap_ = -1;
  double lastGlance_ = -1;
  double metres_ = 0;
  std::optional<glm::vec2> lastPosition_;
  int startLives_ = -1;
  int lowestLives_ = 0;
  int rulesBroken_ = 0;
  std::optional<State> outcome_;
};

bool Drive::ended() {
  const game::GameManager* manager = levelManager();
  if (manager == nullptr || manager->currentGameState == State::OTHER) {
    // The level has been booked and left: a win once the manager has moved on past it.
    if (!outcome_) {
      outcome_ = game::ZelGameConstants::run.Level_win_lose ? State::GAMEWIN : State::GAMELOSE;
    }
    return true;
  }
  if (manager->currentGameState == State::GAMEWIN || manager->currentGameState == State::GAMELOSE) {
    outcome_ = manager->currentGameState;
  }
  return outcome_.has_value();
}

void Drive::tapOnce(const char* button) {
  if (clock_ - lastTap_ < kButtonCooldown) {
    return;
  }
  if (panel_.press(button)) {
    lastTap_ = clock_;
  }
}

bool Drive::answerMessages() {
  // A glance at the screen every so often, as a driver's: looking for every button each frame
  // would cost more than the rest of the drive.
  if (clock_ - lastGlance_ < kGlanceSeconds) {
    return false;
  }
  lastGlance_ = clock_;
  // An instructor's message that asks for OK, and a revive offer the driver always declines.
  for (const char* button : {"OKOnFullNotification", "NoThanksOnRevive"}) {
    if (panel_.buttonAt(button)) {
      foot_.lift();
      wheel_.letGo();
      tapOnce(button);
      return true;
    }
  }
  return false;
}

bool Drive::settleIn() {
  // A careful driver buckles up before touching a pedal.
  game::UIManager* hud = game::UIManager::ui;
  if (!options_.lawful || hud == nullptr || hud->seatBeltOn) {
    return true;
  }
  tapOnce("SeatBelt");
  return false;
}

void Drive::signal(float progress, const game::VehicleControl& car) {
  if (const char* lamp = lampToTap(game_.world(), car)) {
    return tapOnce(lamp);
  }
  bool wantLeft = false;
  bool wantRight = false;
  for (const SignalledTurn& turn : plan_.turns) {
    if (progress >= turn.fromMetres && progress <= turn.toMetres) {
      (turn.right ? wantRight : wantLeft) = true;
    }
  }
  if (wantLeft != car.isLeftBlinkerOn) {
    tapOnce("LeftBlinker");
  } else if (wantRight != car.isRightBlinkerOn) {
    tapOnce("RightBlinker");
  }
}

bool Drive::step(double dt) {
  clock_ += dt;
  panel_.release();  // a tap's finger comes up the frame after it went down
  if (ended()) {
    foot_.lift();
    wheel_.letGo();
    return false;
  }
  game::GameManager* manager = levelManager();
  if (startLives_ < 0) {
    startLives_ = lowestLives_ = manager->currentDamage;
  }
  lowestLives_ = std::min(lowestLives_, manager->currentDamage);
  // The count is cleared when a win is booked, so it is read while the level runs.
  rulesBroken_ = std::max(rulesBroken_, game::ZelGameConstants::run.noOfRulesNotFollowed);
  if (answerMessages()) {
    return true;
  }
  if (!settleIn()) {
    return true;
  }
  game::VehicleControl* car = playerCar();
  if (car == nullptr) {
    return true;
  }
  engine::Object& body = car->object();
  glm::vec3 forward = body.forward();
  CarView view;
  view.position = ground(body.position() + forward * kHalfWheelbase);
  view.headingRadians = std::atan2(forward.x, forward.z);
  std::optional<CarReading> reading = readCar();
  view.speed = reading ? reading->metresPerSecond : 0;
  if (lastPosition_) {
    metres_ += glm::distance(*lastPosition_, view.position);
  }
  lastPosition_ = view.position;

  Controls controls = decide(view, body, static_cast<float>(dt));
  if (options_.lawful) {
    yieldToRoadUsers(roadUsersOf(game_.world()), view, controls);
    // A stop line or a bay; a light's stop lets the car by on green, where it gives way.
    const auto& stops = plan_.path.stops;
    const bool standsNext =
        follower_.stopsDone() < stops.size() && !stops[follower_.stopsDone()].mayPass;
    const float nextStop =
        standsNext ? stops[follower_.stopsDone()].atMetres : std::numeric_limits<float>::infinity();
    giveWayAtJunctions(game_.world(), plan_.entries, follower_.progressMetres(), nextStop, view,
                       controls);
  }
  if (const char* pay = options_.lawful ? waitAtTasks(game_.world(), view, controls) : nullptr)
    tapOnce(pay);
  if (options_.lawful) {
    signal(follower_.progressMetres(), *car);
  }
  pressPedals(controls, view.speed);
  float wheelDegrees = 0;
  float maximum = 0;
  if (game::UIManager* hud = game::UIManager::ui; hud != nullptr && hud->steering) {
    wheelDegrees = hud->steering->wheelAngle;
    maximum = hud->steering->maximumSteeringAngle;
  }
  wheel_.turnTo(controls.steer * maximum, wheelDegrees);
  return true;
}

Controls Drive::decide(const CarView& front, const engine::Object& body, float dt) {
  const bool routeDone = follower_.stopsDone() >= plan_.path.stops.size();
  if (!reverser_ && !(routeDone && !plan_.reversePath.empty())) {
    return follower_.decide(front, dt);
  }
  if (!reverser_) {
    PathPlan back;
    back.points = plan_.reversePath;
    back.cruise = kReverseSpeed;
    float length = 0;
    for (size_t i = 1; i < back.points.size(); ++i) {
      length += glm::distance(back.points[i - 1], back.points[i]);
    }
    back.stops.push_back({length - kReverseStopShort, static_cast<float>(kParkedHold)});
    reverser_.emplace(back);
  }
  // Seen from the rear axle, facing the way it travels; the wheels steer it the other way.
  glm::vec3 forward = body.forward();
  CarView rear;
  rear.position = ground(body.position() - forward * kHalfWheelbase);
  rear.headingRadians = front.headingRadians + glm::pi<float>();
  rear.speed = -front.speed;
  Controls controls = reverser_->decide(rear, dt);
  controls.steer = -controls.steer;
  controls.reverse = true;
  return controls;
}

void Drive::pressPedals(const Controls& controls, float speed) {
  if (controls.reverse) {
    // The brake pedal held backs the car; the accelerator stops it rolling back.
    const bool stopping = controls.brake && -speed > kRestingSpeed;
    foot_.press(controls.accelerate ? kBrake : stopping ? kAccelerator : nullptr);
    return;
  }
  // Held at rest, the brake pedal would reverse the car; a stopped car holds itself.
  bool braking = controls.brake && speed > kRestingSpeed;
  foot_.press(controls.accelerate ? kAccelerator : braking ? kBrake : nullptr);
}

DriveResult Drive::finish(double seconds) {
  panel_.release();
  foot_.lift();
  wheel_.letGo();
  DriveResult result;
  State state = outcome_.value_or(State::OTHER);
  result.result = state == State::GAMEWIN ? "won" : state == State::GAMELOSE ? "lost" : "timeout";
  result.stars = state == State::GAMEWIN ? game::ZelGameConstants::run.currentStarCount : 0;
  result.rulesBroken = std::max(rulesBroken_, game::ZelGameConstants::run.noOfRulesNotFollowed);
  result.collisions = startLives_ < 0 ? 0 : std::max(0, startLives_ - lowestLives_);
  result.seconds = seconds;
  result.metres = metres_;
  return result;
}

}  // namespace

TestDriver::TestDriver(app::GameHost& game, std::function<void()> stepFrame, double framesPerSecond)
    : game_(game), stepFrame_(std::move(stepFrame)), frameSeconds_(1.0 / framesPerSecond) {}

DriveResult TestDriver::drive(const DriveOptions& options) {
  const game::levels::LevelLayout* layout = game::levels::currentLevel();
  if (layout == nullptr || levelManager() == nullptr) {
    throw std::runtime_error("no level is running");
  }
  const auto& map = game::levels::townMap(scenes::assets().root);
  // The driver looks at the signal heads of the junction it comes to, as a person does.
  LightAt lights = [this](const std::string& junction, int arm) {
    const game::TrafficLight* light = game::TrafficLight::find(game_.world(), junction);
    return light == nullptr ? game::SignalState::Green : light->stateOf(arm);
  };
  LevelPlan plan = planLevel(*layout, map, lights, options.lawful);
  if (std::optional<float> nose = noseAhead()) {
    plan = forNose(std::move(plan), *nose);
  }
  plan = forWeather(std::move(plan), options.lawful);
  Drive drive(game_, options, forRivals(forHandOvers(std::move(plan), *layout), *layout));
  double seconds = 0;
  while (seconds < options.maxSeconds && drive.step(frameSeconds_)) {
    stepFrame_();
    seconds += frameSeconds_;
  }
  // A win is booked (stars, coins) on the frames after it is decided.
  for (double booked = 0; booked < kBookingSeconds && stillDeciding(); booked += frameSeconds_) {
    stepFrame_();
  }
  return drive.finish(seconds);
}

}  // namespace probe

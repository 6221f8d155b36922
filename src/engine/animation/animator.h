#pragma once
// Moves between named states as its parameters change, blending the states' clips.
//
// Each update: the current state's clip advances, then the first transition whose conditions
// hold starts (triggers it tests are used up), then the pose is written. Starting a transition
// makes its target the current state at once: the old state's exit and the new state's enter
// callbacks run then, while the pose blends over the transition's time. A blend runs to its end
// before the next transition is tried. Events of the current state's clip call the named action
// on this object.
//
// Like clips, the animator runs on scaled time unless set to unscaled time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  using StateCallback = std::function<void()>;

  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Enters the named state now, or blends into it over `blendSeconds`. False if unknown.
  bool play(std::string_view stateName, double blendSeconds = 0);
  const std::string& currentState() const { return current_; }
  bool isInTransition() const { return blendSeconds_ > 0; }
  double stateTime() const { return player_.elapsed(); }  // seconds in the current state
  double normalizedTime() const { return player_.normalizedTime(); }

  // Parameters. Setting one the controller does not declare adds it.
  void setBool(std::string_view name, bool value);
  void setInt(std::string_view name, int value);
  void setFloat(std::string_view name, float value);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getBool(std::string_view name) const;
  int getInt(std::string_view name) const;
  float getFloat(std::string_view name) const;

  void onStateEnter(std::string stateName, StateCallback callback);
  void onStateExit(std::string stateName, StateCallback callback);

  void setSpeed(float speed) { speed_ = speed; }  // >= 0; 1 as authored
  void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  void awake() override;
  void update() override;

 private:
  struct Parameter {
    ParameterType type;
    float value;
  };
  void set(std::string_view name, ParameterType type, float value);
  float value(std::string_view name) const;
  bool holds(const Condition& condition) const;
  const Transition* ready() const;
  void begin(const Transition& transition);
  void enter(const AnimatorState& state, double blendSeconds);
  void writePose();
  void callback(const std::map<std::string, std::vector<StateCallback>, std::less<>>& callbacks,
                const std::string& state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::map<std::string, std::vector<StateCallback>, std::less<>> enterCallbacks_;
  std::map<std::string, std::vector<StateCallback>, std::less<>> exitCallbacks_;
  std::string current_;
  ClipPlayer player_;
  ClipPlayer previous_;  // the state blending out
  double blendSeconds_ = 0;
  double blended_ = 0;
  float speed_ = 1.0f;
  float stateSpeed_ = 1.0f;
  float previousSpeed_ = 1.0f;
  bool unscaledTime_ = false;
  bool awake_ = false;
  Pose from_, to_, mixed_;
};

}  // namespace engine

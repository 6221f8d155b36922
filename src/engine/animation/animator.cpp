/*
 * Plays a controller's states on an object, with one clip at a time or two while blending. A state
 * is entered only through enter(), whether awake(), setController(), play() or a transition asks
 * for it. Each update() advances the clips, writes the pose, takes at most one transition and
 * sends the events passed on the way. player_ holds the current state's clip and previous_ the one
 * fading out; blendSeconds_ above 0 marks a blend in progress.
 */
#include "engine/animation/animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/animation/clip_animation.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // seconds: frame times summed are never exact
}

// Drops the old state without running its exit callbacks; callbacks registered by state name stay
// for the new controller.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  current_.clear();
  player_.stop();
  previous_.stop();
  blendSeconds_ = 0;
  if (controller_ == nullptr) {
    return;
  }
  for (const ParameterDeclaration& declared : controller_->parameters) {
    parameters_.insert_or_assign(declared.name, Parameter{declared.type, declared.initial});
  }
  // Given after the animator woke, it enters the first state now.
  if (awake_ && !controller_->states.empty()) {
    enter(controller_->states.front(), 0);
  }
}

void Animator::awake() {
  awake_ = true;
  // A state already entered through play() before waking is kept.
  if (controller_ != nullptr && current_.empty() && !controller_->states.empty()) {
    enter(controller_->states.front(), 0);
  }
}

// Ignores conditions and exit times, and restarts the state if it is the current one. An unknown
// name changes nothing.
bool Animator::play(std::string_view stateName, double blendSeconds) {
  const AnimatorState* state = controller_ ? controller_->findState(stateName) : nullptr;
  if (state == nullptr) {
    spdlog::warn("animator on '{}': no state '{}'", object().name(), stateName);
    return false;
  }
  enter(*state, blendSeconds);
  return true;
}

// ---- states and transitions ----

void Animator::onStateEnter(std::string stateName, StateCallback callback) {
  enterCallbacks_[std::move(stateName)].push_back(std::move(callback));
}

void Animator::onStateExit(std::string stateName, StateCallback callback) {
  exitCallbacks_[std::move(stateName)].push_back(std::move(callback));
}

void Animator::callback(
    const std::map<std::string, std::vector<StateCallback>, std::less<>>& callbacks,
    const std::string& state) const {
  auto found = callbacks.find(state);
  if (found == callbacks.end()) {
    return;
  }
  std::vector<StateCallback> copies = found->second;  // a callback may add more
  for (const StateCallback& each : copies) {
    each();
  }
}

// Transitions from any state, marked by an empty `from`, are tried before those of the current
// state, and within each group the first listed wins. One leading to the current state is skipped
// in the first group, or it could restart that state on every update. A missing target never
// passes, which lets begin() dereference its lookup.
const Transition* Animator::ready() const {
  auto passes = [&](const Transition& transition) {
    if (transition.exitTime && player_.normalizedTime() < *transition.exitTime) {
      return false;
    }
    for (const Condition& condition : transition.conditions) {
      if (!holds(condition)) {
        return false;
      }
    }
    return controller_->findState(transition.to) != nullptr;
  };
  for (bool anyState : {true, false}) {
    for (const Transition& transition : controller_->transitions) {
      bool applies = anyState ? transition.from.empty() && transition.to != current_
                              : transition.from == current_;
      if (applies && passes(transition)) {
        return &transition;
      }
    }
  }
  return nullptr;
}

void Animator::begin(const Transition& transition) {
  // Triggers are cleared before enter(), so the callbacks it runs already see them used.
  for (const Condition& condition : transition.conditions) {
    auto found = parameters_.find(condition.parameter);
    if (found != parameters_.end() && found->second.type == ParameterType::Trigger) {
      found->second.value = 0;  // a trigger is used up by the transition it fires
    }
  }
  enter(*controller_->findState(transition.to), transition.blendSeconds);
}

void Animator::enter(const AnimatorState& state, double blendSeconds) {
  std::string left = current_;
  bool blend = blendSeconds > 0 && !left.empty();
  if (blend) {
    // Has to precede player_.start(). If a blend was still running, its outgoing clip is dropped
    // and the fade starts from the newer one.
    previous_ = player_;
    previousSpeed_ = stateSpeed_;
  } else {
    previous_.stop();
  }
  blendSeconds_ = blend ? blendSeconds : 0;
  blended_ = 0;
  current_ = state.name;
  stateSpeed_ = state.speed;
  player_.start(state.clip);
  writePose();
  // Everything is in place before the callbacks, which may well enter another state.
  if (!left.empty()) {
    callback(exitCallbacks_, left);
  }
  callback(enterCallbacks_, state.name);
}

void Animator::writePose() {
  const AnimationClipPtr& now = player_.clip();
  if (blendSeconds_ <= 0) {
    if (now != nullptr) {
      now->apply(object(), player_.clipTime());
    }
    return;
  }
  from_.clear();
  to_.clear();
  if (const AnimationClipPtr& before = previous_.clip()) {
    samplePose(*before, object(), previous_.clipTime(), from_);
  }
  if (now != nullptr) {
    samplePose(*now, object(), player_.clipTime(), to_);
  }
  // At 0.1 s into a 0.4 s blend the weight passed is 0.25.
  blendPoses(from_, to_, static_cast<float>(blended_ / blendSeconds_), mixed_);
  applyPose(mixed_);
}

void Animator::update() {
  if (controller_ == nullptr || current_.empty()) {
    return;
  }
  const Time& time = world().time();
  double seconds = (unscaledTime_ ? time.unscaledDeltaTime : time.deltaTime) * speed_;
  AnimationClipPtr clip = player_.clip();  // held while its events are sent
  std::vector<const AnimationEvent*> fired;
  player_.advance(seconds * stateSpeed_, fired);
  if (blendSeconds_ > 0) {
    std::vector<const AnimationEvent*> fading;  // a state blending out sends no events
    previous_.advance(seconds * previousSpeed_, fading);
    // The blend runs on animator time without the state's speed, so a slow state does not stretch
    // its own fade.
    blended_ = std::min(blended_ + seconds, blendSeconds_);
  }
  writePose();
  if (blendSeconds_ > 0 && blended_ >= blendSeconds_ - kTimeEpsilon) {
    blendSeconds_ = 0;
    previous_.stop();
  }
  // While blending no transition is looked at, so this update leaves any trigger set meanwhile for
  // after the blend.
  if (blendSeconds_ <= 0) {
    if (const Transition* transition = ready()) {
      begin(*transition);
    }
  }
  // Sent last, so events passed this frame still go out when a transition has just left their
  // state, after its exit and enter callbacks.
  sendEvents(*this, fired);
}

}  // namespace engine

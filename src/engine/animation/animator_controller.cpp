/*
 * Builds and searches the plain tables an animator works from. The builder calls append to vectors
 * and return a reference, so conditions and an exit time can be chained onto the transition just
 * added. Names are stored as given, with no check that they exist or differ.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace engine {

Transition& Transition::when(std::string parameter, Compare compare, float threshold) {
  conditions.push_back(Condition{std::move(parameter), compare, threshold});
  return *this;
}

Transition& Transition::after(double normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}

// The reference points into the vector and lasts until the next state is added.
AnimatorState& AnimatorController::state(std::string name, AnimationClipPtr clip, float speed) {
  states.push_back(AnimatorState{std::move(name), std::move(clip), speed});
  return states.back();
}

AnimatorController& AnimatorController::parameter(std::string name, ParameterType type,
                                                  float initial) {
  parameters.push_back(ParameterDeclaration{std::move(name), type, initial});
  return *this;
}

Transition& AnimatorController::transition(std::string from, std::string to, double blendSeconds) {
  transitions.push_back(Transition{std::move(from), std::move(to), blendSeconds});
  return transitions.back();
}

// When names repeat, the state added first is found. The pointer is good until the list of states
// changes.
const AnimatorState* AnimatorController::findState(std::string_view name) const {
  auto found = std::find_if(states.begin(), states.end(),
                            [&](const AnimatorState& state) { return state.name == name; });
  return found != states.end() ? &*found : nullptr;
}

}  // namespace engine

#pragma once
// What an animator can do: its states, the parameters it reads, and the transitions between
// states. Plain data, shared by every animator that uses it.
//
//   auto walker = std::make_shared<AnimatorController>();
//   walker->state("Idle", idleClip);
//   walker->state("Walk", walkClip);
//   walker->parameter("speed", ParameterType::Float);
//   walker->transition("Idle", "Walk", 0.2).when("speed", Compare::Greater, 0.1f);
//   walker->transition("", "Wave", 0.1).when("wave", Compare::If);  // from any state
//   walker->transition("Wave", "Idle", 0.2).after(1.0);             // once the wave is done
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class ParameterType { Bool, Int, Float, Trigger };

// If and IfNot test bools and triggers; the others compare numbers with the threshold.
enum class Compare { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  std::string parameter;
  Compare compare = Compare::If;
  float threshold = 0;
};

struct Transition {
  std::string from;  // empty: from any state but the target
  std::string to;
  double blendSeconds = 0;
  std::vector<Condition> conditions;  // all must hold
  std::optional<double> exitTime;     // also wait until this much of the clip has played (1: all)

  Transition& when(std::string parameter, Compare compare, float threshold = 0);
  Transition& after(double normalizedTime);
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;  // may be empty: a state with no motion of its own
  float speed = 1.0f;
};

struct ParameterDeclaration {
  std::string name;
  ParameterType type;
  float initial = 0;  // bools and triggers: 0 or 1
};

struct AnimatorController {
  std::vector<AnimatorState> states;  // the first is entered on awake
  std::vector<ParameterDeclaration> parameters;
  std::vector<Transition> transitions;  // tried in order; any-state ones first

  AnimatorState& state(std::string name, AnimationClipPtr clip = nullptr, float speed = 1.0f);
  AnimatorController& parameter(std::string name, ParameterType type, float initial = 0);
  // The reference lasts until the next transition is added.
  Transition& transition(std::string from, std::string to, double blendSeconds = 0);

  const AnimatorState* findState(std::string_view name) const;
};

}  // namespace engine

// The parameters an animator's transitions test.
#include "engine/animation/animator.h"

#include <cmath>

namespace engine {

// Adds the parameter, or overwrites both its type and its value, so the last setter called decides
// the type. Every type is kept as a float, with bools and triggers as 0 or 1.
void Animator::set(std::string_view name, ParameterType type, float value) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) {
    parameters_.emplace(std::string(name), Parameter{type, value});
    return;
  }
  found->second = Parameter{type, value};
}

float Animator::value(std::string_view name) const {
  auto found = parameters_.find(name);
  return found != parameters_.end() ? found->second.value : 0.0f;
}

void Animator::setBool(std::string_view name, bool value) {
  set(name, ParameterType::Bool, value ? 1.0f : 0.0f);
}

void Animator::setInt(std::string_view name, int value) {
  set(name, ParameterType::Int, static_cast<float>(value));
}

void Animator::setFloat(std::string_view name, float value) {
  set(name, ParameterType::Float, value);
}

void Animator::setTrigger(std::string_view name) {
  set(name, ParameterType::Trigger, 1.0f);
}

// The parameter stays in the map at 0, so an IfNot condition on it holds afterwards.
void Animator::resetTrigger(std::string_view name) {
  set(name, ParameterType::Trigger, 0.0f);
}

bool Animator::getBool(std::string_view name) const {
  return value(name) != 0.0f;
}

int Animator::getInt(std::string_view name) const {
  // Rounds to the nearest whole number: a float parameter of 2.6 reads as 3, where a plain cast
  // would give 2.
  return static_cast<int>(std::lround(value(name)));
}

float Animator::getFloat(std::string_view name) const {
  return value(name);
}

bool Animator::holds(const Condition& condition) const {
  auto found = parameters_.find(condition.parameter);
  // A parameter neither declared nor set fails every comparison, IfNot included, although value()
  // would read it as 0.
  if (found == parameters_.end()) {
    return false;
  }
  float value = found->second.value;
  switch (condition.compare) {
    case Compare::If:
      return value != 0.0f;
    case Compare::IfNot:
      return value == 0.0f;
    case Compare::Greater:
      return value > condition.threshold;
    case Compare::Less:
      return value < condition.threshold;
    case Compare::Equals:
      // Exact comparison, which suits small whole numbers. A float summed from steps of 0.1 may
      // never equal 1.
      return value == condition.threshold;
    case Compare::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

}  // namespace engine

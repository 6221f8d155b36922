/*
 * Derives each arm's signal from level time alone: the time is wrapped into one cycle and the
 * phases are walked until the one containing it is found. Since no phase counter is kept, any
 * moment can be queried, which secondsToChange() uses to look ahead. On start and on every update,
 * show() applies the current states to the lamps and then to the objects tied to a red arm.
 */
#include "game/traffic/traffic_light.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

namespace {

bool inPhase(const TrafficLight::Phase& phase, int arm) {
  return std::find(phase.greenArms.begin(), phase.greenArms.end(), arm) != phase.greenArms.end();
}

// Touches the object only when its state differs, so calling this every frame causes no repeated
// activation.
void setLit(const engine::Ref<engine::Object>& lamp, bool lit) {
  if (engine::Object* object = lamp.get()) {
    if (object->activeSelf() != lit) {
      object->setActive(lit);
    }
  }
}

}  // namespace

double TrafficLight::cycleSeconds() const {
  double total = 0;
  for (const Phase& phase : phases) {
    // Each phase carries its own amber and all-red: green times of 20 and 10 s with 3 s amber and
    // 1 s all-red give 24 + 14 = 38 s.
    total += phase.seconds + amberSeconds + allRedSeconds;
  }
  return total;
}

SignalState TrafficLight::stateAt(int arm, double seconds) const {
  const double cycle = cycleSeconds();
  if (arm < 0 || arm >= static_cast<int>(armRoads.size()) || cycle <= 0) {
    return SignalState::Red;
  }
  double t = std::fmod(seconds, cycle);
  // fmod keeps the sign of its input, so a negative offset needs lifting: -5 s in a 38 s cycle
  // becomes 33 s.
  if (t < 0) {
    t += cycle;
  }
  for (const Phase& phase : phases) {
    const double span = phase.seconds + amberSeconds + allRedSeconds;
    if (t < span) {
      // With 20 s green, 3 s amber and 1 s all-red, an arm of this phase is green at 19 s, amber
      // at 21 s and red at 23.5 s.
      if (!inPhase(phase, arm) || t >= phase.seconds + amberSeconds) {
        return SignalState::Red;
      }
      return t < phase.seconds ? SignalState::Green : SignalState::Amber;
    }
    t -= span;
  }
  return SignalState::Red;
}

SignalState TrafficLight::stateOf(int arm) const {
  return stateAt(arm, now());
}

SignalState TrafficLight::stateOf(std::string_view road) const {
  SignalState best = SignalState::Red;
  for (std::size_t i = 0; i < armRoads.size(); ++i) {
    if (armRoads[i] != road) {
      continue;
    }
    const SignalState state = stateOf(static_cast<int>(i));
    if (state == SignalState::Green) {
      return state;
    }
    if (state == SignalState::Amber) {
      // The search goes on after an amber, because a later arm on the same road may be green.
      best = state;
    }
  }
  return best;
}

int TrafficLight::armOf(std::string_view road) const {
  for (std::size_t i = 0; i < armRoads.size(); ++i) {
    if (armRoads[i] == road) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Samples forward in small steps, so the answer can be up to about one step late. An arm that
// never changes gets the whole cycle length.
double TrafficLight::secondsToChange(int arm) const {
  constexpr double kStep = 0.05;  // seconds; finer than any phase
  const double cycle = cycleSeconds();
  const double start = now();
  const SignalState current = stateAt(arm, start);
  for (double t = kStep; t <= cycle; t += kStep) {
    if (stateAt(arm, start + t) != current) {
      return t;
    }
  }
  return cycle;
}

void TrafficLight::activeWhileRed(int arm, engine::Ref<engine::Object> object) {
  whileRed_.push_back({arm, std::move(object)});
  // Applied at once, so the object is right before the next update.
  setLit(whileRed_.back().object, stateOf(arm) == SignalState::Red);
}

TrafficLight* TrafficLight::find(const engine::World& world, std::string_view junction) {
  for (TrafficLight* light : world.findComponents<TrafficLight>()) {
    if (light->junction == junction) {
      return light;
    }
  }
  return nullptr;
}

double TrafficLight::now() const {
  return world().time().timeSinceLevelLoad + offsetSeconds;
}

void TrafficLight::start() {
  shown_.clear();
  show();
}

void TrafficLight::update() {
  show();
}

void TrafficLight::show() {
  const std::size_t arms = armRoads.size();
  shown_.resize(arms, SignalState::Red);
  for (std::size_t i = 0; i < arms; ++i) {
    const SignalState state = stateOf(static_cast<int>(i));
    if (i < lamps.size()) {
      setLit(lamps[i].red, state == SignalState::Red);
      setLit(lamps[i].amber, state == SignalState::Amber);
      setLit(lamps[i].green, state == SignalState::Green);
    }
    // Recorded for the loop below, which must therefore come second.
    shown_[i] = state;
  }
  for (const Watched& watched : whileRed_) {
    // An arm out of range counts as red, as in stateAt(), so its object stays active.
    const bool known = watched.arm >= 0 && watched.arm < static_cast<int>(arms);
    const bool red = !known || shown_[static_cast<std::size_t>(watched.arm)] == SignalState::Red;
    setLit(watched.object, red);
  }
}

}  // namespace game

/*
 * Connects a behaviour to the world that runs it. Enabling, delayed calls and routines are passed
 * to the World found through the owning object, so they need a component that is already attached.
 * Named actions are stored and run here, from the component's own map.
 */
#include "engine/scene/component.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
  return object_->world();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  // The flag changes before the world is told, so anything it runs in response already reads the
  // new state.
  enabled_ = enabled;
  world().enabledChanged(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
  // The null test lets this be asked before Object::attach has set the owner; the answer is then
  // false.
  return enabled_ && object_ != nullptr && !object_->destroyed() && object_->activeInHierarchy();
}

void Component::action(std::string name, Action handler) {
  actions_.insert_or_assign(std::move(name), std::move(handler));
}

bool Component::hasAction(std::string_view name) const {
  return actions_.contains(name);
}

// False means no such action exists, which Object::sendMessage uses to tell whether anyone handled
// the message.
bool Component::call(std::string_view name, std::string_view argument) {
  auto it = actions_.find(name);
  if (it == actions_.end()) {
    return false;
  }
  Action handler = it->second;  // a copy: the handler may replace its own entry
  handler(argument);
  return true;
}

void Component::invoke(std::string_view name, double delaySeconds) {
  world().invoke(*this, name, delaySeconds, 0);
}

void Component::invokeRepeating(std::string_view name, double delaySeconds, double periodSeconds) {
  world().invoke(*this, name, delaySeconds, periodSeconds);
}

void Component::cancelInvoke(std::string_view name) {
  world().cancelInvoke(*this, name);
}

void Component::cancelInvoke() {
  world().cancelInvoke(*this, {});
}

bool Component::isInvoking(std::string_view name) const {
  return world().isInvoking(*this, name);
}

RoutineId Component::startRoutine(Routine routine) {
  return world().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
  world().stopRoutine(id);
}

void Component::stopAllRoutines() {
  world().stopRoutines(*this);
}

}  // namespace engine

/*
 * Flips a flag on a tap, shows or hides the checkmark, and has setIsOn turn off the rest of the
 * group before it reports its own change.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/world.h"

namespace engine {

std::string Toggle::actionName() const {
  if (handler.empty()) {
    return {};
  }
  return argument.empty() ? handler : handler + ":" + argument;
}

void Toggle::start() {
  Selectable::start();
  showCheckmark();
}

void Toggle::showCheckmark() {
  if (Object* mark = checkmark.get()) {
    mark->setActive(on_);
  }
}

void Toggle::clicked(const PointerData&) {
  if (on_ && group && !group->allowSwitchOff) {
    return;  // a radio button stays on until another is chosen
  }
  setIsOn(!on_);
}

void Toggle::setIsOn(bool on, bool notify) {
  if (on_ == on) {
    return;
  }
  on_ = on;
  showCheckmark();
  // The others are turned off with on false, so their nested calls skip this block and go no
  // deeper. Their notifications come before this toggle's own.
  if (on && group) {
    for (Toggle* other : world().findComponents<Toggle>(true)) {
      if (other != this && other->group == group) {
        other->setIsOn(false, notify);
      }
    }
  }
  if (!notify) {
    return;
  }
  if (onChanged) {
    std::function<void(bool)> copy = onChanged;
    copy(on);
  }
  if (argument.empty()) {
    callHandler(handler, target, on ? "1" : "0");
  } else if (on) {
    callHandler(handler, target, argument);
  }
}

}  // namespace engine

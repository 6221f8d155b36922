#include "engine/ui/button.h"

namespace engine {

std::string Button::actionName() const {
  if (handler.empty()) {
    return {};
  }
  return argument.empty() ? handler : handler + ":" + argument;
}

void Button::press() {
  if (onClick) {
    std::function<void()> copy = onClick;  // the click may rebuild this button
    copy();
    return;
  }
  callHandler(handler, target, argument);
}

}  // namespace engine

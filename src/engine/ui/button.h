#pragma once
// A button names its handler: a tap calls `handler` with `argument` on the target component,
// or on its own object's components when it has no target. The probe taps it by that name,
// "Handler" or "Handler:argument".
#include <functional>
#include <string>

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  std::string handler;
  std::string argument;
  Ref<Component> target;
  // Set by code that builds widgets at run time; when set, it runs in place of the handler.
  std::function<void()> onClick;

  std::string actionName() const override;
  // What a tap does, without the tap.
  void press();

 protected:
  void clicked(const PointerData&) override { press(); }
};

}  // namespace engine

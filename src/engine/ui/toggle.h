#pragma once
// An on/off switch. Toggles that share a group behave as radio buttons: turning one on turns the
// others off. A change calls `handler` with "1" or "0" (or, for a toggle with an argument,
// with the argument when it turns on), on the target or on its own object.
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // may a tap turn the only one that is on off?
};

class Toggle : public Selectable {
 public:
  std::string handler;
  std::string argument;
  Ref<Component> target;
  Ref<ToggleGroup> group;
  Ref<Object> checkmark;  // shown while on
  std::function<void(bool)> onChanged;

  bool isOn() const { return on_; }
  void setIsOn(bool on, bool notify = true);
  std::string actionName() const override;
  void start() override;

 protected:
  void clicked(const PointerData&) override;

 private:
  void showCheckmark();
  bool on_ = false;
};

}  // namespace engine

#pragma once
// The settings toggle of the anti-lock brakes option: shows the stored choice and stores a
// change, telling analytics which screen it came from.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Toggle;
}

namespace game {

class ABSToggle : public engine::Component {
 public:
  engine::Ref<engine::Toggle> absToggle;
  std::string Screenname;

  void onEnable() override;
  void onDisable() override;
  void ToggleABS();

 private:
  bool listening_ = false;
};

}  // namespace game

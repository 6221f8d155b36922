#pragma once
// Makes a blinker lamp flash while its object is switched on: the controller only switches the
// lamp on and off, the flashing is the lamp's own.
#include "engine/scene/component.h"

namespace game {

class LampFlash : public engine::Component {
 public:
  static constexpr double kPeriod = 1.0;  // s, one on and one off
  static constexpr double kLitShare = 0.5;

  void onEnable() override;
  void update() override;

 private:
  double since_ = 0;
};

}  // namespace game

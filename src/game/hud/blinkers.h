#pragma once
// A turn-signal button: on, it lights its indicator, puts the other side out, switches the
// car's blinker and tick on, and goes off by itself 8 s later.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class Blinkers : public engine::Component {
 public:
  enum class BlinkerType { Left = 0, Right = 1 };
  static constexpr double kAutoOffSeconds = 8.0;

  BlinkerType myType = BlinkerType::Left;
  engine::Ref<Blinkers> otherBlinker;
  engine::Ref<engine::Object> myChild;  // the lit indicator
  bool blinkerOn = false;

  Blinkers();
  void StartBlinker();
  void StopBlinker();
  void UpdateBlinker() {}

 private:
  void switchCar(bool on);
};

}  // namespace game

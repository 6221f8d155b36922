#pragma once
// The traffic-range switch: key W lets traffic be placed up to 180 m from the player's car, key
// S only up to 80 m, to compare a crowded near town with a wide one. It works on the traffic
// system of its own object, taken at its first frame, or else on the running level's.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {
class TrafficSystem;
}

namespace game::devtools {

class DynamicRange : public engine::Component {
 public:
  static constexpr float kWideRange = 180.0f;   // m, key W
  static constexpr float kNarrowRange = 80.0f;  // m, key S
  static constexpr const char* kWideKey = "W";
  static constexpr const char* kNarrowKey = "S";

  engine::Ref<TrafficSystem> tst;

  void start() override;
  void update() override;
  // One frame's keys.
  void step(bool wideKey, bool narrowKey);
};

}  // namespace game::devtools

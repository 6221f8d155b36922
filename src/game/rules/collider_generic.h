#pragma once
// A place to keep away from: the space beside a cyclist, or a school bus's stop. Every entry
// costs a road-sign penalty; it counts no rule. A school-bus stop goes away a while after the
// player sets off (the bus does not leave while the player still reads the page before the
// level), and at once when the car has driven through it.
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace game {

class ColliderGeneric : public engine::Component {
 public:
  static constexpr int kSelfDestroySeconds = 10;

  // Settings made in the level scene.
  int selfDestroyTime = kSelfDestroySeconds;
  bool isCycling = false;

  ColliderGeneric();
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void DisableObj();

 private:
  engine::Routine hideAfterSetOff();
};

}  // namespace game

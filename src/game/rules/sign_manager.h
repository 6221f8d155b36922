#pragma once
// Per-level adjustments of the sign set shared by many lessons, and the marker of sign objects.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

// In lesson 89 the stop sign's zone of the shared set is taken away.
class SignManager : public engine::Component {
 public:
  static constexpr int kLevelWithoutStop = 89;
  engine::Ref<engine::Object> stopCollider;
  void start() override;
};

// Marks an object as a road sign; it has no behaviour.
class RoadSigns : public engine::Component {};

}  // namespace game

#pragma once
// A scene button's restart of the scene in play: the active scene loaded again, alone.
#include "engine/scene/component.h"

namespace game {

class ResetLevel : public engine::Component {
 public:
  void awake() override;
  void Reset();
};

}  // namespace game

#pragma once
// Opens the first lesson from a test scene, so that a level-by-level tool placed beside it
// starts in a real level of the lessons' mode.
#include "engine/scene/component.h"

namespace game::devtools {

class TestSceneStart : public engine::Component {
 public:
  int firstLevel = 1;

  void start() override;
};

}  // namespace game::devtools

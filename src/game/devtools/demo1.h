#pragma once
// The colour-picker demo: every frame its picture takes the colour picked on the wheel, and its
// first text child spells the colour out as "R ...", "G ...", "B ..." lines, 0 to 255.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {
class ColorPicker;
}

namespace game::devtools {

class Demo1 : public engine::Component {
 public:
  engine::Ref<ColorPicker> cPicker;  // set in the scene

  void update() override;

  static std::string ChannelText(const glm::vec4& colour);
};

}  // namespace game::devtools

#pragma once
// Marks the object that hears: usually the camera. The last one enabled wins.
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine

#pragma once
// The title screen: sets the graphics quality for the device, logs the start, and waits for a
// tap that leads to the home screen, or on the first run to the choice of instructor.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class Intro : public engine::Component {
 public:
  static constexpr int kLowMemoryMegabytes = 1024;  // below this the game draws at quality 0
  static constexpr int kGarageCars = 49;            // the unlock pop-up flags, one per car

  engine::Ref<engine::Object> CharacterSelectPanel;

  void awake() override;
  void start() override;

  void TapToContinue();
  void ShowCharacterSelectPanel();
  void CharacterSelectContinue();

  // The quality level for a device of this much memory.
  static int qualityFor(int memoryMegabytes);
};

}  // namespace game

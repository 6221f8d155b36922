#pragma once
// The choice of instructor, on the title screen's first run and in the settings overlay.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class SelectInstructor : public engine::Component {
 public:
  static constexpr std::array<const char*, 4> kInstructors = {"Katie", "Owen", "Beckie", "Lucas"};

  std::vector<engine::Ref<engine::Object>> Chosen_CharacterTick;  // in the order above

  void awake() override;
  void start() override;
  void SelectCharacter(int TickNo);

 private:
  void showTick(int index);
};

}  // namespace game

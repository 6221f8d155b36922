#pragma once
// The hand-side panel shown inside a paused level: the steering wheel on the right ("drive" 1)
// or on the left (2). Continuing resumes the level and hides the panel.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ControlSelect : public engine::Component {
 public:
  engine::Ref<engine::Button> LHC, RHC;

  void awake() override;
  void start() override;

  void SelectLHC();
  void SelectRHC();
  void OnContinue();

 private:
  void choose(int drive);
};

}  // namespace game

#pragma once
// The end screen's cross-promotion picture: when the screen opens it shows the next cached
// promotion in turn (GameOver::LoadVimo) and a tap opens that promotion's link. With nothing
// cached in this run the picture stays hidden.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UiImage;
}

namespace game {

class EndScreenPromo : public engine::Component {
 public:
  engine::Ref<engine::UiImage> picture;  // set in the scene

  void awake() override;
  void start() override;
  // The tap: opens the shown promotion's link (http or https only).
  void OpenVimo();
};

}  // namespace game

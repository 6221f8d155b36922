#pragma once
// An area the car should keep out of. The first entry shows the area's warning with the stern
// face and hides its related objects; bumping its solid edge shows that the area is closed. A
// signal-dodge area instead counts a violation on every entry and can end the level.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class RestrictedArea : public engine::Component {
 public:
  static constexpr int kDodgeNotificationSeconds = 1;

  // Settings made in the level scene.
  std::string msg;  // in the player's language
  std::vector<engine::Ref<engine::Object>> relatedObj;
  bool signalDodge = false;

  // Run-time state.
  bool msgDisplayed = false;

  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
  static std::string ClosedText();
};

}  // namespace game

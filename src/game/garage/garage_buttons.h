#pragma once
// The garage entry button of a menu: a random car picture, and the new-car badge while the
// new-car marker is set.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace game {

class GarageButtons : public engine::Component {
 public:
  static constexpr int kCarPictures = 5;    // "1" to "5"
  static constexpr int kBadgeUpToCar = 30;  // the badge shows up to this unlocked car
  static constexpr float kBadgeScale = 0.4125f;
  static constexpr float kBadgeSize = 96;  // canvas units, before the scale

  engine::Ref<engine::UiImage> carImage;
  engine::Ref<engine::Object> SpawnerBlip;
  std::string NewCarSprite = "exclamationMark";

  void onEnable() override;
  void start() override;
  // The picture path of a resource picture's name.
  static std::string GetSpriteFromResources(const std::string& name);
  void HideBlips();

 private:
  void badgeRule(bool askManager);
  void makeBadge();
};

}  // namespace game

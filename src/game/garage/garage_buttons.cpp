/*
 * Dresses the menu button that leads to the garage. The badge rule runs on each enable and once
 * more from start; SpawnerBlip remembers the badge between those calls, so at most one is made
 * while it exists.
 */
#include "game/garage/garage_buttons.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/garage/car_level_unlocks.h"
#include "game/state/game_constants.h"

namespace game {

namespace {
constexpr glm::vec2 kTopRight{1, 0};  // anchor: the button's top right corner
}

std::string GarageButtons::GetSpriteFromResources(const std::string& name) {
  // The badge has a file name of its own; any other name is a car number, so "3" gives
  // "garage/car_3".
  if (name == "exclamationMark") {
    return "garage/badge";
  }
  return "garage/car_" + name;
}

void GarageButtons::onEnable() {
  badgeRule(true);
}

void GarageButtons::start() {
  const int drawn = world().random().range(1, kCarPictures + 1);
  if (carImage) {
    carImage->spritePath = GetSpriteFromResources(std::to_string(drawn));
    carImage->preserveAspect = true;
  }
  // A press keeps the picture's own colours; the parent's button takes the same look.
  if (auto* own = object().get<engine::Button>()) {
    own->look.pressedTint = glm::vec4(1);
    if (engine::Object* parent = object().parent()) {
      if (auto* outer = parent->get<engine::Button>()) {
        outer->look = own->look;
      }
    }
  }
  badgeRule(false);
}

void GarageButtons::badgeRule(bool askManager) {
  if (!GameConstants::ShowNewxCarBlip.get()) {
    HideBlips();
    return;
  }
  // With askManager false the car limit is not consulted, and the marker alone decides. Otherwise
  // a latest car of 30 still passes and 31 does not.
  const bool early =
      !askManager || CarAndLevelUnlockManager::GetLatestUnlockedCar2() <= kBadgeUpToCar;
  if (early && !SpawnerBlip) {
    makeBadge();
  }
}

void GarageButtons::makeBadge() {
  engine::Object& badge = world().create("SpawnerBlip", &object());
  auto& frame = badge.add<engine::UiRect>();
  // 96 units at a scale of 0.4125 show as 39.6 canvas units.
  frame.place(kTopRight, {0, 0}, {kBadgeSize, kBadgeSize});
  frame.scale = kBadgeScale;
  auto& picture = badge.add<engine::UiImage>();
  picture.spritePath = GetSpriteFromResources(NewCarSprite);
  // Lets presses on the badge reach the button beneath it.
  picture.raycastTarget = false;
  SpawnerBlip = &badge;
}

void GarageButtons::HideBlips() {
  // Hidden, not destroyed, so the reference stays set and badgeRule makes no second one.
  if (SpawnerBlip) {
    SpawnerBlip->setActive(false);
  }
}

}  // namespace game

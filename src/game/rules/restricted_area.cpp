// Areas to keep out of: a warning on the first entry, or a counted violation for a signal dodge.
#include "game/rules/restricted_area.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"

namespace game {

namespace {

// Without a HUD nothing is shown. An empty face leaves the current picture in place.
void showWarning(const std::string& text, const std::string& face) {
  UIManager* hud = UIManager::ui;
  if (hud == nullptr) {
    return;
  }
  hud->ShowNotificationPanel(text, false);
  if (!face.empty()) {
    hud::setPicture(hud->instructorFace, face);
  }
}

}  // namespace

std::string RestrictedArea::ClosedText() {
  return AdShow::AdFanYi("该区域禁止进入。抱歉", "That Area Is Restricted.Sorry");
}

// The signal-dodge branch returns before the latch, so it neither reads nor sets msgDisplayed, and
// each further entry adds to the count.
void RestrictedArea::onTriggerEnter(engine::Collider& other) {
  GameManager* gm = zone::manager();
  if (!zone::isPlayerCar(other) || gm == nullptr) {
    return;
  }
  if (signalDodge) {
    GameConstants::run.signaldemage += 1;
    gm->notificationTime = kDodgeNotificationSeconds;
    zone::Redraw();
    zone::LoseCheck();
    return;
  }
  if (msgDisplayed) {
    return;
  }
  // Nothing in this class clears the latch, so later entries stop at the check above.
  msgDisplayed = true;
  for (auto& related : relatedObj) {
    if (related) {
      related->setActive(false);
    }
  }
  gm->notificationTime = zone::kNotificationSeconds;
  // The face is looked up before showWarning can test for a missing HUD, so this argument needs
  // its own null check. With no HUD, the related objects are still hidden and the time is still
  // set.
  showWarning(msg, UIManager::ui != nullptr ? UIManager::ui->angryFace : std::string());
}

void RestrictedArea::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider == nullptr || !zone::isPlayerCar(*collision.collider)) {
    return;
  }
  showWarning(ClosedText(), UIManager::ui != nullptr ? UIManager::ui->happyFace : std::string());
}

}  // namespace game

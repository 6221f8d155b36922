// Lines not to be crossed: the first crossing costs a road-sign penalty, then the zone goes.
#include "game/rules/double_line.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

DoubleLine::DoubleLine() = default;

void DoubleLine::awake() {
  reason = AdShow::AdFanYi("越过了双黄线！", "Double line crossed!");
  stayInLaneText = AdShow::AdFanYi("此处不允许变道！", "You are not allowed to change lanes here!");
  donotDriveOnShoulderText = AdShow::AdFanYi("不要在路肩上行驶！", "Do not drive on Shoulder!");
  laneDividerReason = AdShow::AdFanYi("不要越过道路分隔带！", "Do not cross road divider!");
  hints = zone::NightHintTexts::make();
}

// Returns a reference to one of this object's own strings, so it lasts only as long as the zone
// does. The order is a priority: on level 94 with isDividerSign and isStayInLane both set, the
// divider text wins; on level 80 the same settings give the stay-in-lane text.
const std::string& DoubleLine::chooseReason(int level) const {
  const bool dividerLesson =
      (level == kDividerLevel2 && isDividerSign2) ||
      ((level == kDividerLevelA || level == kDividerLevelB) && isDividerSign);
  if (dividerLesson) {
    return laneDividerReason;
  }
  if (isStayInLane) {
    return stayInLaneText;
  }
  if (isDontDriveOnShoulder) {
    return donotDriveOnShoulderText;
  }
  return reason;
}

void DoubleLine::onTriggerEnter(engine::Collider& other) {
  GameManager* gm = zone::manager();
  if (!zone::isPlayerCar(other) || damageDone || gm == nullptr) {
    return;
  }
  zone::Flag(zone::kNotificationSeconds);
  if (zone::hudRuns()) {
    zone::Redraw();
  }
  if (gm->isFreeMode) {
    return;  // stays armed: free drive only flags
  }
  const int penalty = zone::RoadSignPenalty();
  zone::Charge(penalty);
  // Only the count and the message depend on the HUD; the charge above is made regardless.
  if (zone::hudRuns()) {
    zone::Count();
    zone::PopUp(-penalty, chooseReason(gm->thisLevelNumber));
  }
  // Blocks a second charge from another collider of the car. ResetDamage clears this flag but does
  // not switch the object back on.
  damageDone = true;
  zone::Tally(penalty);
  if (ZelGameConstants::run.curMode == ZelEnums::ChapterMode::NIGHT) {
    gm->notificationTime = zone::kNotificationSeconds;
    zone::NightHints(hints);
  }
  object().setActive(false);
  // Clamp stands first in the condition so that it runs even without a UI; the coin text is
  // rewritten only when it returns true.
  if (zone::Clamp() && UIManager::ui != nullptr && UIManager::ui->coinsText) {
    UIManager::ui->coinsText->text = std::to_string(ScoreManager::GetCoinBalance());
  }
}

}  // namespace game

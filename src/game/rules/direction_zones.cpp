// U-turn and wrong-way warnings, and the arming of turn restrictions.
#include "game/rules/direction_zones.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"

namespace game {

namespace {

// Compared with currentDamage, which counts lives left despite its name: causeDamage lowers it by
// one. kFourLives is compared with maxDamage instead.
constexpr int kFullLives = 3;
constexpr int kFourLives = 4;

}  // namespace

void UTurn::start() {
  GameManager* gm = zone::manager();
  if (gm == nullptr) {
    return;
  }
  msg1 = gm->CompanionSelect.justin
             ? AdShow::AdFanYi("错过限速标志，你会失去一条命。",
                               "When you miss the speed limit sign, you lose a life.")
             : AdShow::AdFanYi("小心！你会把车弄坏的。", "Careful! You’ll ruin the car.");
  msg2 = AdShow::AdFanYi("小心！你只剩最后一条命了。", "Careful! You’re down to last life.");
}

void UTurn::onTriggerEnter(engine::Collider& other) {
  GameManager* gm = zone::manager();
  // Side markers share this component, so they must drop out before anything is flagged.
  if (isCorrectSide || isWrongSide || !zone::isPlayerCar(other) || gm == nullptr) {
    return;
  }
  zone::Flag();
  if (gm->currentDamage == kFullLives || gm->maxDamage == kFourLives) {
    zone::Say(msg1, false);
  }
  if (gm->currentDamage == 1) {
    zone::Say(msg2, true);
  } else if (gm->currentDamage == 2) {
    zone::Say(msg1, false);
  }
  // Lives are taken before the redraw and the lose check, so both work from the final count.
  if (instantDeath) {
    zone::LoseAllLives();
  }
  zone::Redraw();
  zone::LoseCheck();
}

void WrongSide::onTriggerEnter(engine::Collider& other) {
  GameManager* gm = zone::manager();
  // Set only by a wrong-way entry, so entering correctly first does not use up the one warning.
  if (isMsgShowed || !zone::isPlayerCar(other) || gm == nullptr) {
    return;
  }
  // The car's rotation in the zone's frame, read with w >= 0: y < 0 is a heading between 180
  // and 360 degrees there, the right side.
  glm::quat relative = glm::inverse(frame) * other.object().rotation();
  // A quaternion and its negative are the same rotation, so the sign of y means something only
  // once w is fixed. A heading of 270 degrees has w = -0.71 and y = 0.71; negated, y is -0.71 and
  // the car passes. A heading of 90 degrees has y = 0.71 and is warned.
  if (relative.w < 0) {
    relative = -relative;
  }
  if (relative.y < 0) {
    return;
  }
  isMsgShowed = true;
  gm->notificationTime = kNotificationSeconds;
  zone::Say(msg, true);
}

void WrongSide::causeDamage() {
  GameManager* gm = zone::manager();
  if (gm == nullptr) {
    return;
  }
  gm->currentDamage -= 1;
  zone::Redraw();
  zone::LoseCheck();
}

void TurnRestriction::onTriggerEnter(engine::Collider& other) {
  if (isExitArea || !zone::isPlayerCar(other)) {
    return;
  }
  isActive = true;
  // The zone to show is optional; the detector is armed either way.
  if (oneWay) {
    oneWay->setActive(true);
  }
}

void TurnRestriction::onTriggerExit(engine::Collider& other) {
  if (!isExitArea || !zone::isPlayerCar(other)) {
    return;
  }
  // The exit area is a child with its own component, so the flag to clear is the parent's, not its
  // own. The oneWay object is left as it is.
  if (engine::Object* parent = object().parent()) {
    if (auto* detector = parent->get<TurnRestriction>()) {
      detector->isActive = false;
    }
  }
}

}  // namespace game

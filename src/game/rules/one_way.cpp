// Entry restrictions: the first wrongful entry costs a road-sign penalty with the reason the
// zone's flags choose, unless the car is on the lawful approach.
#include "game/rules/one_way.h"

#include <array>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/rules/armed_detector.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"
#include "game/vehicle/custom_player_controller.h"

namespace game {

namespace {

// Looks on the car itself, then among its children. The result may be null, so callers must test
// it.
CustomPlayerController* playerController() {
  GameManager* gm = zone::manager();
  if (gm == nullptr || !gm->myCar) {
    return nullptr;
  }
  engine::Object& car = gm->myCar->object();
  auto* own = car.get<CustomPlayerController>();
  return own != nullptr ? own : car.getInChildren<CustomPlayerController>();
}

}  // namespace

void OneWay::awake() {
  hints = zone::NightHintTexts::make();
}

OneWay* OneWay::parentZone() const {
  engine::Object* parent = object().parent();
  return parent != nullptr ? parent->get<OneWay>() : nullptr;
}

// A marker only flags its parent zone and then stops at the next test. The zone itself goes on
// unless it is flagged or has already charged, so the marker must overlap the zone: the car has to
// be in the marker still when it enters.
void OneWay::onTriggerEnter(engine::Collider& other) {
  if (!zone::isPlayerCar(other)) {
    return;
  }
  if (isTrigger) {
    if (OneWay* zone = parentZone()) {
      zone->isTriggered = true;
    }
  }
  if (isTriggered || isTrigger || rewarded) {
    return;
  }
  GameManager* gm = zone::manager();
  if (gm == nullptr) {
    return;
  }
  CustomPlayerController* controller = playerController();
  // A turn restriction never sets this, so it can charge again on a later entry; other zones are
  // done after their first.
  if (!isTurnRestriction) {
    rewarded = true;
  }
  gm->ignoredRule = true;
  const bool armed = myTurnDetector && myTurnDetector->isActive;
  if (!isTurnRestriction || armed) {
    Damage();
  }
  GameConstants::run.signaldemage += 1;
  if (controller != nullptr) {
    controller->noDamage = true;
  }
}

// Leaving the marker withdraws the permission from the parent, and leaving the zone clears the
// zone's own, so each new entry needs a fresh approach.
void OneWay::onTriggerExit(engine::Collider& other) {
  if (!zone::isPlayerCar(other)) {
    return;
  }
  if (isTrigger) {
    if (OneWay* zone = parentZone()) {
      zone->isTriggered = false;
    }
  } else {
    isTriggered = false;
  }
}

// Free mode skips the penalty, the hints and the pop-up, but instantGameOver still takes the
// lives. The penalty is charged as a positive number and shown negated: 50 appears as -50.
void OneWay::Damage() {
  GameManager* gm = zone::manager();
  if (gm == nullptr) {
    return;
  }
  gm->notificationTime = zone::kNotificationSeconds;
  if (!gm->isFreeMode) {
    const int penalty = zone::RoadSignPenalty();
    zone::Charge(penalty);
    zone::Tally(penalty);
    zone::NightHints(hints);
    zone::Clamp();
    zone::Count();
    zone::PopUp(-penalty, Reason());
    // Comes after the pop-up. Switching off the parent takes this zone out of play along with it.
    if (usesGeneralReason()) {
      if (engine::Object* parent = object().parent()) {
        parent->setActive(false);
      }
    }
  }
  // The lives must be gone before the redraw and the loss check, which would otherwise work with
  // the old count.
  if (instantGameOver) {
    zone::LoseAllLives();
  }
  zone::Redraw();
  zone::LoseCheck();
}

// Mirrors the list in Reason(): a flag added there must be added here too, or its zone would also
// switch off its parent. isStopSign is the one that must be set, because a clear one is a reason
// in itself.
bool OneWay::usesGeneralReason() const {
  return !isCentralLane && !isTurnRestriction && !isDoNotPass && !isNoUTurn && !isTurnOnlyLane &&
         !isCenterOnlyLane && !keepRight && isStopSign && !isNoLeftTurnAcrossTracks &&
         !isDontDriveonTracks;
}

std::string OneWay::Reason() const {
  struct Choice {
    bool holds;
    const char* chinese;
    const char* english;
  };
  // The first flag that holds chooses; a zone that is no stop-sign entry restricts entry.
  const std::array<Choice, 10> choices{{
      {isCentralLane, "未遵守中央车道限制！", "Central lane restrictions not followed!"},
      {isTurnRestriction, "未遵守转弯限制！", "Turn restrictions not followed!"},
      {isDoNotPass, "此路段禁止超车！", "Overtaking not allowed on this road!"},
      {isNoUTurn, "此处禁止掉头！", "U-Turn not allowed here!"},
      {isTurnOnlyLane, "未遵守转弯专用车道！", "Turn only lane not followed!"},
      {isCenterOnlyLane, "只能走中间车道！", "Center Lane only!"},
      {keepRight, "未遵守靠右行驶！", "Keep right not followed!"},
      {!isStopSign, "此路禁止驶入！", "Entry restricted on this road!"},
      {isNoLeftTurnAcrossTracks, "禁止跨越轨道左转！", "No Left Turn Across Tracks!"},
      {isDontDriveonTracks, "不要在轨道上行驶！", "Don't Drive on Tracks!"},
  }};
  // Order matters when several flags are set: isNoUTurn wins over a clear isStopSign, while the
  // two track reasons are reached only with isStopSign set.
  for (const Choice& choice : choices) {
    if (choice.holds) {
      return AdShow::AdFanYi(choice.chinese, choice.english);
    }
  }
  return AdShow::AdFanYi("未遵守路标！", "Road Sign not followed!");
}

}  // namespace game

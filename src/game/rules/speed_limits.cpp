// The limit zones: each pass of a latched zone is judged once; the step zones judge every step.
#include "game/rules/speed_limits.h"

#include "engine/physics/collider.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

// The charge the lower-limit and window zones make: with a HUD it counts and shows.
void chargeAndShow(int penalty, const std::string& text) {
  // The charge and the flag do not depend on a HUD, while the count and the pop-up do. The pop-up
  // takes the change in coins, hence the negated penalty.
  zone::Charge(penalty);
  zone::Clamp();
  if (zone::hudRuns()) {
    zone::Count();
    zone::PopUp(-penalty, text);
  }
  zone::Flag();
}

// The step zones' charge: no latch, no redraw, no lose check.
void chargeEveryStep(const std::string& text, const zone::NightHintTexts& hints) {
  const int penalty = zone::RoadSignPenalty();
  chargeAndShow(penalty, text);
  zone::NightHints(hints);
}

// Callers rely on the manager check: SpeedLimits dereferences zone::manager() after it without
// testing again.
bool judged(const engine::Collider& other) {
  return zone::isPlayerCar(other) && zone::manager() != nullptr;
}

}  // namespace

void LatchedSpeedZone::onTriggerEnter(engine::Collider& other) {
  if (zone::isPlayerCar(other)) {
    presence_.arrive();
  }
}

// With two colliders inside, the first to leave gets false from leave() and the latch holds; the
// second ends the pass and allows a new judgement.
void LatchedSpeedZone::onTriggerExit(engine::Collider& other) {
  if (zone::isPlayerCar(other) && presence_.leave()) {
    damageReceived = false;
  }
}

bool LatchedSpeedZone::judgeable(const engine::Collider& other) const {
  return judged(other) && !damageReceived;
}

// Expects the caller to have checked judgeable(). Setting damageReceived makes that check fail on
// the following stay calls, so one pass is charged once.
void LatchedSpeedZone::judgeBelowOrOutside(const std::string& text,
                                           const zone::NightHintTexts& hints) {
  chargeAndShow(zone::RoadSignPenalty(), text);
  damageReceived = true;
  if (zone::hudRuns()) {
    zone::Redraw();
  }
  zone::NightHints(hints);
  zone::LoseCheck();
}

void SpeedLimits::awake() {
  reason = AdShow::AdFanYi("超过限速！", "Speed limit exceeded!");
  schoolLimitText = AdShow::AdFanYi("未遵守限速！", "Speed limit not followed!");
}

// With a limit of 50, a reading of 38 gives 49.4 and passes; 39 gives 50.7 and is judged.
void SpeedLimits::onTriggerStay(engine::Collider& other) {
  if (!judgeable(other) || !zone::aboveMph(zone::playerSpeed(), speedLimit)) {
    return;
  }
  if (!zone::manager()->isFreeMode) {
    damageReceived = true;
    const int penalty = zone::RoadSignPenalty();
    zone::Charge(penalty);
    zone::Clamp();
    zone::Tally(penalty);
    zone::Count();
    zone::PopUp(-penalty, isSchoolSpeedLimit ? schoolLimitText : reason);
    zone::Flag();
  }
  // Free mode skips the block above, so the latch is set here as well; without it the redraw and
  // lose check would repeat on every stay call.
  damageReceived = true;
  zone::Redraw();
  zone::LoseCheck();
}

void MinSpeedLimit::awake() {
  reason = AdShow::AdFanYi("保持最低限速！", "Maintain the minimum speed limit!");
  hints = zone::NightHintTexts::make();
}

// A standing car reads 0 and counts as too slow for any positive limit. Exactly at the limit is
// accepted.
void MinSpeedLimit::onTriggerStay(engine::Collider& other) {
  const float mph = zone::playerSpeed() * zone::kMphPerSpeed;
  if (!judgeable(other) || mph >= static_cast<float>(speedLimit)) {
    return;
  }
  std::string text = reason;
  // slowTraffic wins when both flags are set.
  if (slowTraffic) {
    text = AdShow::AdFanYi("慢车靠右行驶！", "Slow traffic keep right!");
  } else if (isDontBlockRoad) {
    text = AdShow::AdFanYi("不要堵塞路口！", "Don't block the box!");
  }
  judgeBelowOrOutside(text, hints);
}

void MinMaxSpeedLimit::awake() {
  reason = AdShow::AdFanYi("不要违反限速！", "Don't break the speed limit!");
  hints = zone::NightHintTexts::make();
}

void MinMaxSpeedLimit::onTriggerStay(engine::Collider& other) {
  // With the default window of 30 to 80, readings from 15 to 40 pass, both ends included.
  const float v = zone::playerSpeed() * kWindowFactor;
  const bool outside =
      v < static_cast<float>(minSpeedLimit) || v > static_cast<float>(maxSpeedLimit);
  if (!judgeable(other) || !outside) {
    return;
  }
  const std::string text =
      isDontBlockRoad ? AdShow::AdFanYi("不要堵塞道路！", "Don't block the road!") : reason;
  judgeBelowOrOutside(text, hints);
}

void MultipleSpeedLimit::awake() {
  // Both are upper limits, so the words say to keep below them.
  dayReason = AdShow::AdFanYi("遵守白天限速！", "Keep to the day speed limit!");
  nightReason = AdShow::AdFanYi("遵守夜间限速！", "Keep to the night speed limit!");
  hints = zone::NightHintTexts::make();
}

// Reads the texts that awake() made, so it must run after it. The mode is looked up once; a later
// change of curMode leaves the limit as it is.
void MultipleSpeedLimit::start() {
  const bool night = ZelGameConstants::run.curMode == ZelEnums::ChapterMode::NIGHT;
  speedLimit = night ? nightSpeedLimit : daySpeedLimit;
  reason = night ? nightReason : dayReason;
}

void SteppedSpeedZone::onTriggerStay(engine::Collider& other) {
  // take() stands last because it uses up the step: a call that fails an earlier test must not
  // spend it. With two colliders inside, the first call charges and the second is refused until
  // fixedUpdate() opens the gate again.
  if (judged(other) && zone::aboveMph(zone::playerSpeed(), speedLimit) && step_.take()) {
    chargeEveryStep(reason, hints);
  }
}

void BridgeSpeedLimit::awake() {
  reason = AdShow::AdFanYi("遵守桥上限速！！", "Keep to the bridge speed limit!");
  hints = zone::NightHintTexts::make();
}

}  // namespace game

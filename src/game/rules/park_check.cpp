/*
 * Passes the trigger events of the player's car to the MainParker above it, and turns the first
 * rival's entry into a delayed loss.
 */
#include "game/rules/park_check.h"

#include <spdlog/spdlog.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/rules/main_parker.h"

namespace game {

void ParkCheck::awake() {
  mp_ = object().getInParent<MainParker>();
  action("RivalWins", [this](std::string_view) {
    if (mp_) {
      mp_->AIwin();
    }
  });
}

void ParkCheck::start() {
  // The count is shared by all triggers and outlives a scene, so it has to be cleared for a new
  // level.
  count = 0;
}

void ParkCheck::onTriggerEnter(engine::Collider& other) {
  if (!mp_) {
    return;
  }
  const std::string& tag = other.object().tag();
  if (tag == kCarTag) {
    if (!r_) {
      r_ = other.attachedRigidbody();
    }
    mp_->CarEntered(r_.get());
    return;
  }
  if (tag == kRivalTag && checkForAi) {
    count += 1;
    spdlog::info("entered AI:{}", count);
    // Only the first entry across all watching triggers schedules the loss; later ones just raise
    // the count.
    if (count == 1) {
      invoke("RivalWins", kRivalWinDelay);
    }
  }
}

void ParkCheck::onTriggerStay(engine::Collider& other) {
  if (mp_ && other.object().tag() == kCarTag && !mp_->_checkpoint) {
    mp_->SingleColliderPark();
  }
}

void ParkCheck::onTriggerExit(engine::Collider& other) {
  if (mp_ && other.object().tag() == kCarTag) {
    mp_->CarLeft();
  }
}

}  // namespace game

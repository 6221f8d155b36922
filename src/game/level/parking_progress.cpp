// Parking progress: the spots of a level are reached in order; the last one wins the level.
#include <spdlog/spdlog.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/rules/main_parker.h"
#include "game/state/game_data.h"

namespace game {

// A spot counts as done once its component is disabled. Indexes outside the list and empty entries
// read as not done, so callers may ask about a neighbour without checking the range.
bool GameManager::spotDone(int index) const {
  const auto at = static_cast<std::size_t>(index);
  if (index < 0 || at >= allParkings.size() || !allParkings[at]) {
    return false;
  }
  return !allParkings[at]->enabled();
}

// Only the component is switched off here; the spot's object stays active until the advance to the
// next spot hides it.
void GameManager::retire(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (index >= 0 && at < allParkings.size() && allParkings[at]) {
    allParkings[at]->setEnabled(false);
  }
}

void GameManager::Parked(int parkingNumber, const std::string& message, bool isCheckpoint) {
  // The spot number and the compass lookup are updated in every state, while progress below needs
  // a level in play.
  currentParkingNumber = parkingNumber;
  if (!tempCompass) {
    tempCompass = world().find("Compass");
  }
  if (currentGameState != AllGameStates::INGAME) {
    return;
  }
  // A parking spot is accepted only when the car is slower than kStoppedSpeed, and a missing body
  // counts as not stopped. Checkpoints ignore this and can be passed at speed.
  const bool stopped = myCarRigidbody && glm::length(myCarRigidbody->velocity()) < kStoppedSpeed;
  if (isCheckpoint) {
    acceptCheckpoint(parkingNumber, message);
  } else if (stopped) {
    acceptParking(parkingNumber, message);
  }
  winIfAllDone();
}

void GameManager::acceptParking(int n, const std::string& message) {
  HudLink* hud = levelHud();
  // Spots retire strictly in order: spot 2 is refused until spot 1 is disabled, and spot 0 has no
  // predecessor to wait for.
  if (n == 0 || spotDone(n - 1)) {
    retire(n);
    if (hud != nullptr) {
      hud->ShowGoodText();
    }
  }
  if (!message.empty() && hud != nullptr) {
    hud->ShowNotificationPanel(message, true);
  }
  const int next = n + 1;
  // With three spots, finishing spot 0 advances to 1, but finishing spot 2 gives next = 3, which
  // is out of range, so nothing advances and winIfAllDone ends the level.
  if (next < static_cast<int>(allParkings.size()) && spotDone(n) && !spotDone(next)) {
    advanceTo(next, true);
    allParkings[static_cast<std::size_t>(n)]->object().setActive(false);
  }
}

void GameManager::acceptCheckpoint(int n, const std::string& message) {
  spdlog::info("isCheckpoint");
  restartCompass();
  if (n == 0 || spotDone(n - 1)) {
    retire(n);
  }
  if (multiParkingLevel && switchCar) {
    switchCar->sendMessage("Switch");
  }
  if (!message.empty()) {
    if (HudLink* hud = levelHud()) {
      hud->ShowNotificationPanel(message, true);
    }
  }
  const int next = n + 1;
  // The next spot is shown before this one's object is hidden, as for parking, but without the
  // full hand-over.
  if (next < static_cast<int>(allParkings.size()) && spotDone(n) && !spotDone(next)) {
    advanceTo(next, false);
    allParkings[static_cast<std::size_t>(n)]->object().setActive(false);
  }
}

// Shows spot `next` as the one to reach. A parking spot's advance also restarts the compass,
// hands a time trial to its next car and points the reverse pointer.
void GameManager::advanceTo(int next, bool fullHandOver) {
  // Indexes directly, so the caller must have checked the range first, as both callers do.
  MainParker& spot = *allParkings[static_cast<std::size_t>(next)];
  moveArrowTo(spot);
  spot.object().setActive(true);
  currentParkingspot = &spot.object();
  if (!fullHandOver) {
    return;
  }
  restartCompass();
  if (isTimetrial) {
    successCount += 1;
    if (tt) {
      tt->sendMessage("carchanging", std::to_string(successCount));
    }
  }
  temp_ref_obj = spot.refrence_for_compass;
  if (spot.showReversePointer) {
    // The spot's own compass reference is preferred as the pointer's target, with the spot itself
    // as the fallback.
    engine::Object* target = temp_ref_obj.get();
    if (target == nullptr) {
      spdlog::info("No tranform object has been found for compass");
      target = &spot.object();
    }
    displayPointer(*target);
  }
}

void GameManager::winIfAllDone() {
  for (const auto& spot : allParkings) {
    // One enabled spot is enough to hold back the win. Empty entries are skipped, so they never
    // block it, and a list without spots counts as all done.
    if (spot && spot->enabled()) {
      return;
    }
  }
  if (HudLink* hud = levelHud()) {
    hud->HideGoodText();
  }
  GameData::run.levelWon = true;
  spdlog::info("canWin");
  // The result is recorded in GameData as well as here, and the changed state makes the next
  // update run the win step instead of the driving step.
  currentGameState = AllGameStates::GAMEWIN;
  run.levelEnd = true;
}

}  // namespace game

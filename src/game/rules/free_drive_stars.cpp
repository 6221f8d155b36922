/*
 * Keeps stars appearing around the player's car in free drive and pays for the ones it collects.
 * The spawner follows the car, lists the star zones inside its trigger and, on a repeating timer,
 * places a star near a random one. The star body sinks until the ground is close and only then
 * shows itself; a trigger on its child pays the coins when the car touches it. The amount reaches
 * the read-out through Zel::FreeDriveCoinValue, so that must be set before the animation is asked
 * for.
 */
#include "game/rules/free_drive_stars.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Zel = ZelGameConstants;
constexpr float kYawToParent = -90.0f;  // degrees: the spawner's parent is turned from the car
constexpr float kSpawnAbove = 1.0f;     // m above the zone's point

bool isStarZone(const engine::Collider& c) {
  return c.object().tag() == StarSpawner::kZoneTag;
}

}  // namespace

// A setting of 0 gives 1.0 s, a setting of 5 gives 5.0 s.
double StarSpawner::respawnInterval() {
  return std::max(kShortestInterval, static_cast<double>(Zel::starRespawnTime.get()));
}

void StarSpawner::start() {
  // Read once: a setting that changes later does not alter the repeat already running. The first
  // star is due after one full interval.
  const double interval = respawnInterval();
  action("SpawnRandomStar", [this](std::string_view) { SpawnRandomStar(); });
  invokeRepeating("SpawnRandomStar", interval, interval);
}

void StarSpawner::update() {
  if (!target) {
    GameManager* gm = GameManager::gameManager;
    if (gm != nullptr && gm->myCar) {
      target = &gm->myCar->object();
    }
    return;
  }
  engine::Object* parent = object().parent();
  if (parent == nullptr) {
    return;
  }
  parent->setPosition(target->position());
  const glm::vec3 angles = target->eulerAngles();
  // Pitch and roll are copied, yaw is shifted: a car at yaw 90 puts the parent at 0.
  parent->setEulerAngles({angles.x, angles.y + kYawToParent, angles.z});
}

void StarSpawner::onTriggerEnter(engine::Collider& other) {
  if (!isStarZone(other)) {
    return;
  }
  engine::Object* zone = &other.object();
  // A zone listed twice would have twice the chance in the draw.
  for (const auto& known : stars) {
    if (known.get() == zone) {
      return;
    }
  }
  stars.emplace_back(zone);
}

void StarSpawner::onTriggerExit(engine::Collider& other) {
  if (!isStarZone(other)) {
    return;
  }
  engine::Object* zone = &other.object();
  std::erase_if(stars,
                [zone](const engine::Ref<engine::Object>& s) { return !s || s.get() == zone; });
}

void StarSpawner::SpawnRandomStar() {
  // Zones that no longer exist go first, so the index drawn below lands on a live one.
  std::erase_if(stars, [](const engine::Ref<engine::Object>& s) { return !s; });
  if (stars.empty() || !starToSpawn) {
    return;
  }
  auto& random = world().random();
  engine::Object* zone =
      stars[static_cast<std::size_t>(random.range(0, static_cast<int>(stars.size())))].get();
  if (zone == lastStarSpawner.get()) {
    return;  // never the same zone twice running
  }
  lastStarSpawner = zone;
  // A slot is free when it is empty or its star is destroyed. With all three taken the loop runs
  // out and this turn makes no star.
  for (auto& slot : spawnedStars) {
    if (slot && !slot->destroyed()) {
      continue;
    }
    const glm::vec3 at = zone->position();
    const glm::vec3 point{at.x + random.range(-range, range), at.y + kSpawnAbove,
                          at.z + random.range(-range, range)};
    engine::Object* star = starToSpawn(point);
    slot = star;
    return;
  }
}

void StarObj::awake() {
  if (myStar) {
    myStar->setActive(false);
  }
}

// Probes the ground on every physics step rather than once: without a hit within
// starSpawnHeightFromGround the star sinks by speed times step time (1 m/s over 0.02 s is 0.02 m)
// and stays hidden. If the ground under a floating star goes away, it hides and sinks again.
void StarObj::fixedUpdate() {
  const glm::vec3 down = -object().up();
  const auto hit = engine::Physics::raycast(object().position(), down, starSpawnHeightFromGround);
  if (!hit) {
    const float step = static_cast<float>(moveSpeed * world().time().deltaTime);
    object().setPosition(object().position() + down * step);
  }
  if (myStar) {
    myStar->setActive(hit.has_value());
  }
}

void StarObj::DestroyThisStar() {
  world().destroy(&object());
}

void StarPickup::start() {
  engine::Object* body = object().parent();
  if (body != nullptr) {
    // The lifetime counts from here, so the time spent sinking is part of it. A setting of 0 or
    // less still leaves 1 s.
    world().destroy(body, std::max(1, Zel::starSelfDestructTime.get()));
  }
}

int StarPickup::drawCoins(engine::World& world) {
  // An inverted or empty range from the server pays its lower bound.
  return world.random().range(Zel::freeDriveStartCoins.get(), Zel::freeDriveEndCoins.get());
}

void StarPickup::onTriggerEnter(engine::Collider& other) {
  if (taken_ || other.object().tag() != "Car") {
    return;
  }
  // Set before anything is paid, so a second collider of the car cannot collect the same star
  // again.
  taken_ = true;
  GameManager* gm = GameManager::gameManager;
  if (gm != nullptr) {
    gm->starCollectedInFreeDrive += 1;
  }
  GameConstants::collectedStars.set(GameConstants::collectedStars.get() + 1);
  engine::Object* body = object().parent() != nullptr ? object().parent() : &object();
  world().destroy(body);
  // Hides the star at once; the rest of this method still uses the component after the destroy
  // request.
  body->setActive(false);
  const int coins = drawCoins(world());
  Zel::FreeDriveCoinValue.set(coins);
  ScoreManager::AddCoins(coins);
  // Saved after both the star count and the coins have changed, so one save covers the two.
  Prefs::save();
  if (FreeDriveCoin::instance != nullptr) {
    FreeDriveCoin::instance->PlayCoinAnimation();
  }
  if (gm != nullptr) {
    gm->totalCoinEarned += coins;
  }
}

void FreeDriveCoin::awake() {
  if (instance == nullptr) {
    instance = this;
  }
  if (myText) {
    myText->setActive(false);
  }
  action("HideCoins", [this](std::string_view) {
    if (myText) {
      myText->setActive(false);
    }
  });
}

void FreeDriveCoin::onDestroy() {
  // Only the registered read-out clears the pointer; destroying a second one leaves the first in
  // use.
  if (instance == this) {
    instance = nullptr;
  }
}

void FreeDriveCoin::PlayCoinAnimation() {
  if (!myText) {
    return;
  }
  const std::string amount = std::to_string(Zel::FreeDriveCoinValue.get());
  if (auto* text = myText->get<engine::UiText>()) {
    text->text = AdShow::AdFanYi("+" + amount + " 金币", "+" + amount + " coins");
  }
  myText->setActive(true);
  if (myAnimator) {
    myAnimator->setTrigger("FreeDriveCoinTake");
  }
  // Restarts the countdown: a second star 1.5 s after the first keeps the text up until 3.5 s,
  // where the old call would hide it at 2 s.
  cancelInvoke("HideCoins");
  invoke("HideCoins", kShowSeconds);
}

}  // namespace game

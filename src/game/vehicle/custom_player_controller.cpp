/*
 * Turns the car's collisions and trigger contacts into lost lives, warnings and the end of the
 * level. Lives are kept in the game manager's currentDamage, which counts down, so zero or less
 * means the level is lost. A collision first passes ignored(), then two gates, canTakeDamage and
 * readyToCollide, each closed for a cooldown and tied to a delayed call by name. Only then does it
 * reach hitPedestrian and countCrash. Triggers take a separate path that skips those gates and
 * handles slow zones and pedestrians.
 */
#include "game/vehicle/custom_player_controller.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/rules/main_parker.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

constexpr const char* kStreetTag = "Street";
constexpr const char* kPedestrianTag = "Pedestrian";
constexpr const char* kWalkingPedestrianTag = "Pedestrian_mobile";
constexpr const char* kTrafficTag = "ai";
constexpr const char* kSlowTag = "slow";
constexpr int kFreeLessons = 2;  // the first lessons never take lives
constexpr int kFirstWarningLives = 3;
constexpr int kFourLives = 4;

// True only in PRAVEL mode for levels 1 and 2; without a game manager no lesson is free.
bool freeLesson() {
  const GameManager* manager = GameManager::gameManager;
  return ZelGameConstants::run.curMode == ZelEnums::ChapterMode::PRAVEL && manager != nullptr &&
         manager->thisLevelNumber >= 1 && manager->thisLevelNumber <= kFreeLessons;
}

void notify(const std::string& text) {
  const VehicleHudLinks& hud = vehicleHud();
  if (hud.showNotificationPanel) {
    hud.showNotificationPanel(text);
  }
}

// Calling an empty std::function throws, so hooks the HUD has not set are skipped.
void runHook(const std::function<void()>& hook) {
  if (hook) {
    hook();
  }
}

}  // namespace

// The delayed invoke calls below use these names, so the strings must match.
void CustomPlayerController::awake() {
  action("CanTakeDamage", [this](std::string_view) { CanTakeDamage(); });
  action("Collide", [this](std::string_view) { Collide(); });
}

void CustomPlayerController::start() {
  myVehicle = object().get<VehicleControl>();
  const GameManager* manager = GameManager::gameManager;
  // Without a manager both warning texts stay as they were.
  if (manager == nullptr) {
    return;
  }
  if (manager->CompanionSelect.justin) {
    msg1 = AdShow::AdFanYi("小心！这会损坏车子。", "Watch out! That causes damage to the car.");
    msg2 = AdShow::AdFanYi("再撞一次我们就得重新开始了！",
                           "One more crash and we’ll have to start over!");
  } else {
    msg1 = AdShow::AdFanYi("小心！你会把车弄坏的。", "Careful! You’ll ruin the car.");
    msg2 = AdShow::AdFanYi("天哪！再撞一次你就得重新开始了。",
                           "Gosh! Another hit and you’ll have to start over.");
  }
}

void CustomPlayerController::update() {
#ifdef KB_DEV_BUILD
  // Built only with KB_DEV_BUILD: pressing O puts the car at the current parking spot. In other
  // builds update() does nothing.
  const engine::Input* input = world().system<engine::Input>();
  GameManager* manager = GameManager::gameManager;
  if (input == nullptr || manager == nullptr || !input->keyDown("O")) {
    return;
  }
  int spot = manager->currentParkingNumber;
  if (spot >= 0 && spot < static_cast<int>(manager->allParkings.size())) {
    if (MainParker* parker = manager->allParkings[static_cast<std::size_t>(spot)].get()) {
      object().setPosition(parker->object().position());
    }
  }
#endif
}

// A null object is ruled out here first, which lets onCollisionEnter and hitPedestrian use
// collision.object unchecked. A missing manager does not count as ignored; the caller tests for
// that itself.
bool CustomPlayerController::ignored(const engine::Collision& collision) const {
  if (collision.object == nullptr || collision.object->tag() == kStreetTag || freeLesson()) {
    return true;
  }
  const GameManager* manager = GameManager::gameManager;
  return manager != nullptr && manager->currentGameState != GameManager::AllGameStates::INGAME;
}

void CustomPlayerController::onCollisionEnter(const engine::Collision& collision) {
  if (ignored(collision)) {
    return;
  }
  GameManager* manager = GameManager::gameManager;
  if (manager != nullptr) {
    manager->ignoredRule = false;
  }
  if (!canTakeDamage) {
    return;
  }
  // The cooldown starts even if the contact costs nothing further down, for example while
  // readyToCollide is still false.
  canTakeDamage = false;
  invoke("CanTakeDamage", kDamageCooldown);
  if (!readyToCollide || manager == nullptr) {
    return;
  }
  // Runs before the let-off below because it clears noDamage: a pedestrian hit is thus never
  // forgiven.
  hitPedestrian(collision);
  // With the setting at 1, every second crash is let off: the first counts and sets noDamage, the
  // next only clears it, and the third counts again. A crash let off also skips the Collide
  // cooldown.
  if (noDamage && ZelGameConstants::IsInGameDoubleDamageOn.get() == 1) {
    noDamage = false;
    return;
  }
  countCrash();
  // Tests for zero or less because a pedestrian hit sets 0 and countCrash then takes it to -1.
  if (manager->currentDamage <= 0 && !GameConstants::run.isReviveOn) {
    manager->currentGameState = GameManager::AllGameStates::GAMELOSE;
  }
  readyToCollide = false;
  invoke("Collide", kCollideCooldown);
  if (collision.object->tag() == kTrafficTag) {
    manager->gotHitwithAi = true;
  }
}

bool CustomPlayerController::hitPedestrian(const engine::Collision& collision) {
  const std::string& tag = collision.object->tag();
  engine::Object* figure = nullptr;
  if (tag == kPedestrianTag) {
    figure = collision.object;
  } else if (tag == kWalkingPedestrianTag) {
    engine::Object* parent = collision.object->parent();
    // The collider of a walking pedestrian sits below the figure, so the grandparent is hidden, or
    // the parent if there is nothing above it. Without a parent nothing is hidden, but the hit
    // still counts.
    figure = parent != nullptr && parent->parent() != nullptr ? parent->parent() : parent;
  } else {
    return false;
  }
  // Used without a null check: onCollisionEnter has already returned if there is no manager.
  GameManager::gameManager->currentDamage = 0;
  noDamage = false;
  if (figure != nullptr) {
    figure->setActive(false);
  }
  ZelGameConstants::run.gameOverByPedestrian = true;
  stopAtCurrentSpot();
  return true;
}

// Halts the car and turns it to face as the current spot does, leaving its position alone. The
// manager must exist. For spot 0 or an index past the list nothing happens, so the car is not
// halted either.
void CustomPlayerController::stopAtCurrentSpot() {
  GameManager* manager = GameManager::gameManager;
  int spot = manager->currentParkingNumber;
  if (spot < 1 || spot >= static_cast<int>(manager->allParkings.size())) {
    return;
  }
  if (engine::RigidBody* body = object().get<engine::RigidBody>()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
  if (MainParker* parker = manager->allParkings[static_cast<std::size_t>(spot)].get()) {
    object().setRotation(parker->object().rotation());
  }
}

// currentDamage counts lives left and goes down, while citydamage counts crashes and goes up. The
// life is taken before warn(), which picks its text by the lives that remain.
void CustomPlayerController::countCrash() {
  GameManager* manager = GameManager::gameManager;
  manager->currentDamage -= 1;
  GameConstants::run.citydamage += 1;
  manager->notificationTime = kWarningNotificationSeconds;
  noDamage = true;
  warn();
  const VehicleHudLinks& hud = vehicleHud();
  runHook(hud.updateDamage);
  runHook(hud.updateCharacter);
  manager->ignoredRule = false;
}

void CustomPlayerController::warn() {
  // A stored "Level5" above zero turns the warnings off.
  if (Prefs::store().getInt("Level5", 0) > 0) {
    return;
  }
  const GameManager* manager = GameManager::gameManager;
  // With three lives left msg1 is shown, with two msg1, with one msg2. If maxDamage is four, msg1
  // goes out on every crash, so on the last life msg2 follows it.
  if (manager->currentDamage == kFirstWarningLives || manager->maxDamage == kFourLives) {
    notify(msg1);
  }
  if (manager->currentDamage == 1) {
    notify(msg2);
  } else if (manager->currentDamage == 2) {
    notify(msg1);
  }
}

void CustomPlayerController::onTriggerEnter(engine::Collider& other) {
  const std::string& tag = other.object().tag();
  // Comes before the early return below, so slow zones also work in the first scene and while
  // "First Time" is 1.
  if (tag == kSlowTag && myVehicle) {
    myVehicle->speedMultiplier = kSlowMultiplier;
  }
  bool firstScene = world().registry().buildIndex(world().activeScene()) == 0;
  if (firstScene || Prefs::store().getInt("First Time", 0) == 1) {
    return;
  }
  runHook(vehicleHud().showBrakeButton);
  blinked = true;
  GameManager* manager = GameManager::gameManager;
  // Unlike a collision, this leaves the game state and the figure as they are and only sets the
  // lives to zero, raises the flag and halts the car.
  if (tag == kPedestrianTag && manager != nullptr) {
    manager->currentDamage = 0;
    ZelGameConstants::run.gameOverByPedestrian = true;
    stopAtCurrentSpot();
  }
}

void CustomPlayerController::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() == kSlowTag && myVehicle) {
    // Goes back to 1, not to whatever the multiplier was before the zone.
    myVehicle->speedMultiplier = 1;
  }
}

}  // namespace game

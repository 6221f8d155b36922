/*
 * Adds and removes parts of the town as the car drives through trigger volumes.
 * SeamlessLevelManager picks its scenes by flags, while CityGate takes the names to load and
 * unload from its own fields. Both register named actions in awake and run them through call or a
 * delayed invoke. Before adding a scene they mostly look for its root object or ask whether it is
 * loaded, so that repeated contacts do not stack copies.
 */
#include "scenes/props/streaming.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/state/game_constants.h"
#include "scenes/town/town_components.h"

namespace scenes::props {

namespace {

constexpr const char* kCarTag = "Car";
constexpr const char* kCityRoot = "City";
constexpr const char* kRoadSignsRoot = "RoadSigns";
constexpr const char* kTunnelRoot = "TB_Tunnel_Part";

bool isCar(const engine::Collider& other) {
  return other.object().tag() == kCarTag;
}

// Adds `scene` once a frame has passed, unless an object of that scene's root already exists.
engine::Routine addUnlessPresent(engine::World& world, std::string root, std::string scene,
                                 double wait) {
  // The root object stands for the whole scene, so its name here must match the one inside the
  // scene.
  if (world.find(root) == nullptr) {
    world.loadScene(scene, engine::LoadMode::Additive);
  }
  co_await engine::WaitSeconds{wait};
}

}  // namespace

void SeamlessLevelManager::awake() {
  action("LoadCity", [this](std::string_view) {
    startRoutine(addUnlessPresent(world(), kCityRoot, kCityScene, kLoadWait));
  });
  action("LoadRoadSigns", [this](std::string_view) {
    startRoutine(addUnlessPresent(world(), kRoadSignsRoot, kRoadSignsScene, kLoadWait));
  });
  action("DestroyCity", [this](std::string_view) {
    world().unloadScene(kCityScene);
    // Several colliders of one car may each have queued this action; the first run clears the
    // rest.
    cancelInvoke("DestroyCity");
  });
  action("DestroyRoadSigns", [this](std::string_view) {
    world().unloadScene(kRoadSignsScene);
    cancelInvoke("DestroyRoadSigns");
  });
}

void SeamlessLevelManager::start() {
  if (world().find(kTunnelRoot) == nullptr) {
    world().loadScene(kTunnelScene, engine::LoadMode::Additive);
  }
}

void SeamlessLevelManager::onTriggerEnter(engine::Collider& other) {
  if (!isCar(other)) {
    return;
  }
  if (isFade) {
    // The pose is recorded before the loads, while the car and camera can still be read. A fade
    // trigger returns here and ignores the four flags below.
    recordCar(other);
    world().loadScene(kCityScene);
    world().loadScene(kFadeScene, engine::LoadMode::Additive);
    return;
  }
  if (createCity) {
    call("LoadCity");
  }
  if (createRoadSigns) {
    call("LoadRoadSigns");
  }
  if (destroyCity) {
    // Loading starts at once but removal waits, which gives the car time to leave the old part.
    invoke("DestroyCity", kDestroyDelay);
  }
  if (destroyRoadSigns) {
    invoke("DestroyRoadSigns", kDestroyDelay);
  }
}

// Keeps the car's and the camera's pose for a city scene that carries the drive on.
void SeamlessLevelManager::recordCar(engine::Collider& other) {
  game::GameConstants* constants = game::GameConstants::run.constants;
  if (constants == nullptr) {
    return;
  }
  const engine::Object* parent = other.object().parent();
  // Climbs two levels at most: the grandparent if there is one, else the parent, else the
  // collider's own object.
  const engine::Object* root = parent && parent->parent() ? parent->parent() : parent;
  if (root == nullptr) {
    root = &other.object();
  }
  constants->keepPlayerStats = true;
  constants->playerPos = root->position();
  constants->playerRot = root->eulerAngles();
  // Without a camera, or without a body on the root below, the stored values stay as they were
  // although keepPlayerStats is set.
  if (const engine::Object* camera = town::viewerCamera(world())) {
    constants->cameraPos = camera->position();
    constants->cameraRot = camera->eulerAngles();
  }
  if (const auto* body = root->get<engine::RigidBody>()) {
    constants->playerVelocity = body->velocity();
  }
}

void CityGate::awake() {
  action("LoadCity", [this](std::string_view) { LoadCity(); });
  action("StartAnime", [this](std::string_view) { StartAnime(); });
  action("StopAnime", [this](std::string_view) { StopAnime(); });
}

void CityGate::start() {
  game::GameManager* manager = game::GameManager::gameManager;
  if (manager == nullptr) {
    return;
  }
  msg1 = manager->CompanionSelect.justin
             ? "Watch it! You\u2019ll lose a life if you don\u2019t follow the road sign."
             : texts[0];
  msg2 = "Careful! You\u2019re down to last life.";
}

void CityGate::update() {
  const auto* input = world().system<engine::Input>();
  // Needs exactly kShortcutFingers touches, and works once per gate because tunnelLoaded is then
  // set.
  if (input != nullptr && !tunnelLoaded &&
      static_cast<int>(input->touches().size()) == kShortcutFingers) {
    LoadCity();
    tunnelLoaded = true;
  }
}

void CityGate::onTriggerEnter(engine::Collider& other) {
  if (!isCar(other)) {
    return;
  }
  invoke("LoadCity", kLoadDelay);
  // The overlay is booked only if there is something new to load; LoadCity is booked on every
  // entry and may still have a scene to unload.
  if (!levelToLoad.empty() && !GetLoadedSceneByName(levelToLoad)) {
    invoke("StartAnime", kOverlayDelay);
  }
}

void CityGate::onTriggerExit(engine::Collider& other) {
  if (!isCar(other)) {
    return;
  }
  const engine::Object* parent = object().parent();
  // A gate marked isTrigger clears the flag on its parent's gate, if the parent has one; otherwise
  // the gate clears its own.
  CityGate* owner = isTrigger && parent ? parent->get<CityGate>() : this;
  if (owner != nullptr) {
    owner->isTriggered = false;
  }
}

void CityGate::LoadCity() {
  if (!levelToUnload.empty() && GetLoadedSceneByName(levelToUnload)) {
    world().unloadScene(levelToUnload);
  }
  // Tested again here because the scene may have been loaded during the delay. An empty name means
  // there is nothing to do.
  if (!levelToLoad.empty() && !GetLoadedSceneByName(levelToLoad)) {
    world().loadScene(levelToLoad, engine::LoadMode::Additive);
  }
}

bool CityGate::GetLoadedSceneByName(const std::string& name) const {
  return world().isSceneLoaded(name);
}

void CityGate::StartAnime() {
  // A second contact finds the overlay already loaded and does not add another.
  if (!GetLoadedSceneByName(kLoaderScene)) {
    world().loadScene(kLoaderScene, engine::LoadMode::Additive);
  }
  invoke("StopAnime", kOverlayLength);
}

void CityGate::StopAnime() {
  if (GetLoadedSceneByName(kLoaderScene)) {
    world().loadScene(kLoaderScene, engine::LoadMode::Additive);
  }
}

}  // namespace scenes::props

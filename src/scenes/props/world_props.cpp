/*
 * Holds small level decorations that work independently, each reacting to its own start, update or
 * trigger call. The one link between them is the parked cars: ParkedCarsContainer publishes itself
 * through a static pointer, and GenerateRandomCars reads its model list once in start, so the
 * container must be awake and filled by then. Where a needed part is absent, the components leave
 * their object as it was.
 */
#include "scenes/props/world_props.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/level/persistent_services.h"
#include "scenes/town/town_components.h"

namespace scenes::props {

namespace {

constexpr const char* kCarTag = "Car";
const glm::vec3 kHintBoxCentre{0, 0.6f, 0.4f};  // metres: the board's trigger, set on creation

void showFirstChild(engine::Object& object, bool shown) {
  if (!object.children().empty()) {
    object.children().front()->setActive(shown);
  }
}

}  // namespace

void TowardsCam::awake() {
  if (auto* box = object().get<engine::BoxCollider>()) {
    box->setCenter(kHintBoxCentre);
  }
}

void TowardsCam::update() {
  const engine::Object* camera = town::viewerCamera(world());
  if (camera == nullptr) {
    return;
  }
  const glm::vec3 along = camera->position() - object().position();
  // With the camera at the board's own position there is no direction to turn to, so the rotation
  // is left alone.
  if (glm::length(along) < 1e-4f) {
    return;
  }
  // At 500 a second the blend reaches 1 on any frame of 2 ms or longer, so at 60 frames a second
  // the board faces the camera at once.
  const float blend = std::min(1.0f, static_cast<float>(world().time().deltaTime) * kTurnRate);
  object().setRotation(glm::slerp(object().rotation(), engine::lookRotation(along), blend));
  // Upright whatever the camera's pitch: only the turn about y (and any roll) is kept.
  glm::vec3 euler = object().localEulerAngles();
  euler.x = 0;
  object().setLocalEulerAngles(euler);
}

void TowardsCam::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() == kCarTag) {
    // Only the child is switched off; the board's own object stays active, and its exit handler
    // shows the child again.
    showFirstChild(object(), false);
  }
}

void TowardsCam::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() == kCarTag) {
    showFirstChild(object(), true);
  }
}

void AnimatedTextures::start() {
  auto* renderer = object().get<engine::MeshRenderer>();
  if (renderer == nullptr || renderer->parts.empty() || !renderer->parts.front().material) {
    return;
  }
  own_ = std::make_shared<engine::Material>(*renderer->parts.front().material);
  // The renderer and own_ point to the same copy, so offsets written in update show up in the
  // drawing. If start returned early, own_ stays null and update does nothing.
  renderer->parts.front().material = own_;
}

void AnimatedTextures::update() {
  if (!own_) {
    return;
  }
  // The texture repeats, so only the fraction matters; keeping the offset small keeps it exact.
  const double seconds = world().time().time;
  own_->uvOffset = {std::fmod(uvAnimationSpeedX * seconds, 1.0),
                    std::fmod(uvAnimationSpeedY * seconds, 1.0)};
}

void RotateObject::update() {
  const float degrees =
      static_cast<float>(world().time().deltaTime) * static_cast<float>(spinSpeed);
  auto& local = object().local();
  // Multiplying on the right turns the object about its own z axis, however it is tilted; on the
  // left it would turn about the parent's.
  local.rotation = local.rotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

void StartStopParticles::start() {
  particles = world().findComponent<WeatherParticles>();
}

ParkedCarsContainer::~ParkedCarsContainer() {
  engine::releaseKeptSingle(*this, instance);
}

void ParkedCarsContainer::awake() {
  engine::claimKeptSingle(*this, instance);
}

void GenerateRandomCars::start() {
  engine::Object* placeholder = myCar.get();
  ParkedCarsContainer* container = ParkedCarsContainer::instance;
  // These checks come before the destroy, so a spot without models keeps its placeholder.
  if (placeholder == nullptr || container == nullptr || container->allCars.empty() ||
      object().scene() == nullptr) {
    return;
  }
  world().destroy(placeholder);
  // The pick is used directly as an index, so it relies on range leaving out its upper end: five
  // models must give 0 to 4.
  const int pick = world().random().range(0, static_cast<int>(container->allCars.size()));
  engine::Object& car =
      container->allCars[static_cast<std::size_t>(pick)](*object().scene(), object());
  // Whatever placement the model's builder chose is reset, so the car stands at this object's
  // origin with no turn of its own.
  car.setParent(&object(), false);
  car.local().position = glm::vec3(0);
  car.local().rotation = glm::quat(1, 0, 0, 0);
  myCar = &car;
}

void AdjustPosition::start() {
  object().setPosition(object().position() + glm::vec3(0, posy, 0));
}

void MaterialHack::start() {
  // The level's decals are drawn as meshes: there is no projector to take the material.
  spdlog::warn("No projector found. Error: {} has no projector", object().name());
  auto* renderer = object().get<engine::MeshRenderer>();
  if (renderer == nullptr) {
    spdlog::warn("No mesh renderer found. Error: {} has no mesh renderer", object().name());
    return;
  }
  for (engine::MeshPart& part : renderer->parts) {
    part.material = m;
  }
}

void DisableOnTOuch::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kCarTag) {
    return;
  }
  if (auto* renderer = object().get<engine::MeshRenderer>()) {
    renderer->setEnabled(false);
  }
}

void freeDriveRoadsignsDisable::start() {
  const game::GameManager* manager = game::GameManager::gameManager;
  // The mode is read once, so it must be set before this start runs; without a manager the signs
  // stay.
  if (manager != nullptr && manager->isFreeMode) {
    object().setActive(false);
  }
}

void tempCar::start() {
  world().destroy(&object(), kLifeSeconds);
}

}  // namespace scenes::props

/*
 * Builds a car model through the level's instantiateCar link and prepares it for display: pose
 * first, then physics and sound, then the turntable. Each step after the build is optional, so a
 * missing spawn point, body, sound or turntable just leaves that step out.
 */
#include "game/garage/showroom_car.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/garage/turntable.h"
#include "game/level/level_links.h"

namespace game {

engine::Object* placeShowroomCar(engine::World& world, engine::Scene& scene,
                                 const std::string& name, const engine::Object* spawn) {
  auto& make = levelLinks().instantiateCar;
  // With no builder linked the result is null, the same answer as for a name without a model.
  engine::Object* model = make ? make(scene, name) : nullptr;
  if (model == nullptr) {
    return nullptr;
  }
  if (spawn != nullptr) {
    model->setPosition(spawn->position());
    model->setRotation(spawn->rotation());
  }
  // A showroom car stands still and silent: no gravity, no engine hum.
  if (auto* body = model->get<engine::RigidBody>()) {
    body->setKinematic(true);
  }
  if (auto* hum = model->get<engine::AudioSource>()) {
    hum->stop();
  }
  if (MouseOrbitImproved* orbit = MouseOrbitImproved::Find(world)) {
    model->setParent(orbit->garageBaseObject.get(), true);
  }
  return model;
}

}  // namespace game

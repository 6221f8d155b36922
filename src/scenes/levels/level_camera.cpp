// The level's main camera: it starts behind the car's slot and the chase rig takes it from there.
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/garage/car_catalogue.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/car_cameras.h"
#include "scenes/levels/level_build.h"

namespace scenes::levels {

namespace {
constexpr float kFieldOfView = 60.0f;  // degrees, vertical

// Buses, minibuses and monster trucks swing in higher at the level's start.
bool bigVehicleChosen() {
  const game::CarDynamicData* catalogue = game::CarDynamicData::carDynamicData;
  const auto* record =
      catalogue != nullptr ? catalogue->FindCar(game::ZelGameConstants::CurrentCar.get()) : nullptr;
  if (record == nullptr) {
    return false;
  }
  using Type = game::CarCameras::VehicleTypes;
  switch (game::CarCameras::TypeFromName(record->CarType)) {
    case Type::BUS:
    case Type::MINI_BUS:
    case Type::NEW_BUS:
    case Type::NEW_MINI_BUS:
    case Type::MONSTER_CAR:
      return true;
    default:
      return false;
  }
}

}  // namespace

void buildCamera(engine::Scene& scene) {
  engine::Object& camera = scene.create("Main Camera");
  camera.setTag("MainCamera");
  auto& lens = camera.add<engine::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.cullingMask &= ~(1u << kMapOnlyLayer);
  camera.add<engine::AudioListener>();
  camera.add<game::CarCameras>().isBigVehicle = bigVehicleChosen();
}

}  // namespace scenes::levels

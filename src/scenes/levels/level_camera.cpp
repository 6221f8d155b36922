// The level's main camera: it starts behind the car's slot and the chase rig takes it from there.
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/vehicle/car_cameras.h"
#include "scenes/levels/level_build.h"

namespace scenes::levels {

namespace {
constexpr float kFieldOfView = 60.0f;  // degrees, vertical
}  // namespace

void buildCamera(engine::Scene& scene) {
  engine::Object& camera = scene.create("Main Camera");
  camera.setTag("MainCamera");
  auto& lens = camera.add<engine::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.cullingMask &= ~(1u << kMapOnlyLayer);
  camera.add<engine::AudioListener>();
  camera.add<game::CarCameras>();
}

}  // namespace scenes::levels

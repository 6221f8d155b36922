// The level's main camera: it starts behind the car's slot and the chase rig takes it from there.
// Beside it ride the camera helpers: the duck's volume on the chase view's line of sight, which
// lowers and shortens the view while a building or the tunnel stands in it, and the chaser's
// ball round the camera, which holds the chase table while the camera touches the town's rim.
#include "engine/audio/audio_listener.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/garage/car_catalogue.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/car_cameras.h"
#include "scenes/levels/chase_span.h"
#include "scenes/levels/level_build.h"
#include "scenes/props/camera_helpers.h"

namespace scenes::levels {

namespace {
constexpr float kFieldOfView = 60.0f;  // degrees, vertical
// The duck's volume round the normal view's line of sight: deep enough to meet the tunnel's roof
// where the normal camera would stand within a metre of it, and wide enough for the view's near
// plane; the town's buildings stand back from their streets behind the pavements, so in ordinary
// streets it stays clear. It begins clear of the car's own body.
constexpr float kSpanWidth = 3.0f;      // m, across the line of sight
constexpr float kSpanThickness = 2.5f;  // m, up and down across it
constexpr float kSpanGap = 3.5f;        // m behind the car's middle where the span begins
constexpr float kBigSpanGap = 5.5f;     // m, the same behind a coach or a monster truck
// The chaser's ball: about the camera's near plane and a little room round it.
constexpr float kTouchRadius = 0.5f;  // m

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

// A kinematic body, so that the trigger on it meets the town's fixed solids as it moves.
void carryTrigger(engine::Object& holder) {
  auto& body = holder.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
}

void buildDuckSpan(engine::Scene& scene, game::CarCameras& rig) {
  engine::Object& holder = scene.create("Camera Duck");
  carryTrigger(holder);
  auto& duck = holder.add<props::CameraDuck>();
  auto& span = holder.add<ChaseSpan>();
  span.rig = &rig;
  span.distance = duck.normDistance;
  span.height = duck.normHeight;
  span.lookHeight = duck.normHeight + duck.normPitch;  // the rig looks at height plus pitch
  span.nearGap = rig.isBigVehicle ? kBigSpanGap : kSpanGap;
  auto& box = holder.add<engine::BoxCollider>();
  box.setSize({kSpanWidth, kSpanThickness, span.length()});
  box.setTrigger(true);
  box.setEnabled(false);  // until it is on the line of sight
}

void buildCameraTouch(engine::Scene& scene, game::CarCameras& rig) {
  engine::Object& holder = scene.create("Camera Chaser");
  carryTrigger(holder);
  holder.add<props::Chaser>();
  holder.add<CameraTouch>().rig = &rig;
  auto& ball = holder.add<engine::SphereCollider>();
  ball.setRadius(kTouchRadius);
  ball.setTrigger(true);
  ball.setEnabled(false);  // until it is on the camera
}

}  // namespace

void buildCamera(engine::Scene& scene) {
  engine::Object& camera = scene.create("Main Camera");
  camera.setTag("MainCamera");
  auto& lens = camera.add<engine::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.cullingMask &= ~(1u << kMapOnlyLayer);
  camera.add<engine::AudioListener>();
  auto& rig = camera.add<game::CarCameras>();
  rig.isBigVehicle = bigVehicleChosen();
  buildDuckSpan(scene, rig);
  buildCameraTouch(scene, rig);
}

}  // namespace scenes::levels

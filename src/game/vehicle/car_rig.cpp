/*
 * Creates the object tree and components of one car in two branches under a single root:
 * placeholder parts in a "Body" and "Wheels" pair, and the real model under "Model" with a "Body"
 * and "Wheels" of its own. The helpers share one CarRig, and each stores the objects it makes
 * there for later steps to read. The order in buildCarRig therefore matters: the tree has to stand
 * before the controller and the car component are set up, because those take the steering wheel,
 * lamps and camera points from it. Lookups go by child name, so a name changed in one helper must
 * change in the others too.
 */
#include "game/vehicle/car_rig.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/custom_player_controller.h"
#include "game/vehicle/player_car_integration.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_link.h"

namespace game {

namespace {

// The order is tied to the places array in modelWheels, which is read with the same index: right
// before left, front before back.
constexpr const char* kWheelNames[] = {"FrontRight", "FrontLeft", "BackRight", "BackLeft"};
// Ordered by side first, unlike the wheels, and matched index by index with the places array in
// modelBody.
constexpr const char* kBlinkerNames[] = {"front left", "rear left", "front right", "rear right"};
constexpr float kCabinShare = 0.8f;  // of the body's width, for the cabin's collider

engine::Object& child(engine::Scene& scene, engine::Object& parent, const char* name,
                      const glm::vec3& position = glm::vec3(0.0f)) {
  engine::Object& made = scene.create(name, &parent);
  made.local().position = position;
  return made;
}

// Lamp positions are given for the right side, at positive x, and the left one is the same point
// with x negated: (0.7, 0.6, 2.1) becomes (-0.7, 0.6, 2.1).
glm::vec3 mirrored(const glm::vec3& right) {
  return {-right.x, right.y, right.z};
}

// Placeholders the assembly replaces or removes, as every template car carries them.
void templateParts(engine::Scene& scene, engine::Object& root, const CarModel& model, CarRig& rig) {
  engine::Object& body = child(scene, root, "Body");
  child(scene, body, "Reverse_Lights");
  child(scene, body, "Tail_Lights");
  child(scene, body, "Blinkers");
  rig.headlights = &child(scene, body, "Headlights");
  rig.dipper = &child(scene, body, "dipper headlights");
  rig.shadow = &child(scene, body, "Shadow");
  // High and dipped beams get lamps at the same two points, so both groups need the same "Right"
  // and "Left" children.
  for (engine::Object* lamps : {rig.headlights, rig.dipper}) {
    child(scene, *lamps, "Right", model.lamps.head);
    child(scene, *lamps, "Left", mirrored(model.lamps.head));
  }
  child(scene, root, "Wheels");
}

void bodyColliders(engine::Scene& scene, engine::Object& body, const CarBodyShape& shape) {
  engine::Object& lower = child(scene, body, "BodyCollider");
  lower.setTag(kCarColliderTag);
  engine::BoxCollider& box = lower.add<engine::BoxCollider>();
  // The lower box runs from the clearance up to the belt line. With a clearance of 0.2 and a belt
  // line of 0.9 it is 0.7 high and centred at 0.55. The belt line must lie above the clearance, or
  // the height comes out zero or negative.
  float lowerHeight = shape.beltLine - shape.clearance;
  box.setSize({shape.width, lowerHeight, shape.length});
  box.setCenter({0, shape.clearance + lowerHeight / 2, 0});

  // Untagged: the rule triggers count the car's tagged colliders, and a spot wants exactly one.
  engine::Object& upper = child(scene, body, "CabinCollider");
  engine::BoxCollider& cabin = upper.add<engine::BoxCollider>();
  float cabinHeight = shape.height - shape.beltLine;
  float cabinLength = shape.length - shape.noseLength - shape.tailLength;
  // The body is centred on z = 0 with the nose at +length / 2, so the cabin's middle is found by
  // stepping back from the nose. For a length of 4.4, a nose of 1.2 and a tail of 0.8, the cabin
  // is 2.4 long with its middle at 2.2 - 1.2 - 1.2 = -0.2, so it spans 1.0 to -1.4.
  float cabinMiddle = shape.length / 2 - shape.noseLength - cabinLength / 2;
  cabin.setSize({shape.width * kCabinShare, cabinHeight, cabinLength});
  cabin.setCenter({0, shape.beltLine + cabinHeight / 2, cabinMiddle});
}

void modelBody(engine::Scene& scene, engine::Object& plain, const CarModel& model, CarRig& rig) {
  engine::Object& body = child(scene, plain, "Body");
  rig.body = &body;
  bodyColliders(scene, body, model.body);
  // Has to follow bodyColliders, which creates the child looked up here.
  rig.collider = body.findChild("BodyCollider");
  const CarLampData& lamps = model.lamps;
  rig.reverseLights = &child(scene, body, "Reverse_Lights");
  child(scene, *rig.reverseLights, "Right", lamps.reverse);
  child(scene, *rig.reverseLights, "Left", mirrored(lamps.reverse));
  rig.tailLights = &child(scene, body, "Tail_Lights");
  child(scene, *rig.tailLights, "Right", lamps.tail);
  child(scene, *rig.tailLights, "Left", mirrored(lamps.tail));
  engine::Object& blinkers = child(scene, body, "Blinkers");
  // Left lamps come first, to line up with kBlinkerNames; the rig's blinkers list keeps the same
  // order.
  const glm::vec3 places[] = {mirrored(lamps.frontBlinker), mirrored(lamps.rearBlinker),
                              lamps.frontBlinker, lamps.rearBlinker};
  for (std::size_t i = 0; i < std::size(kBlinkerNames); ++i) {
    rig.blinkers.push_back(&child(scene, blinkers, kBlinkerNames[i], places[i]));
  }
  rig.interior = &child(scene, body, "Interior");
  // The wheel hangs 0.3 below and 0.42 ahead of the inside camera point. "Interior" is created at
  // the body's origin, so a point given in body space can be used unchanged here, and the wheel is
  // hidden and shown together with the interior.
  rig.steeringWheel = &child(scene, *rig.interior, "SteeringWheel",
                             model.interiorPoint + glm::vec3(0, -0.3f, 0.42f));
  // setUpCars finds these two points again by name.
  child(scene, body, "InteriorPoint", model.interiorPoint);
  child(scene, body, "InteriorPoint2", model.interiorPoint2);
}

void modelWheels(engine::Scene& scene, engine::Object& plain, const CarModel& model, CarRig& rig) {
  engine::Object& wheels = child(scene, plain, "Wheels");
  const CarWheelData& data = model.wheels;
  const glm::vec3 places[] = {{data.halfTrack, data.mountHeight, data.frontAxle},
                              {-data.halfTrack, data.mountHeight, data.frontAxle},
                              {data.halfTrack, data.mountHeight, data.rearAxle},
                              {-data.halfTrack, data.mountHeight, data.rearAxle}};
  for (std::size_t i = 0; i < rig.wheels.size(); ++i) {
    rig.wheels[i] = &child(scene, wheels, kWheelNames[i], places[i]);
  }
}

// Needs templateParts and modelBody to have run: it reads the steering wheel and headlights from
// the rig and uses the placeholder lamp groups without a null check.
void setUpController(VehicleControl& control, const CarModel& model, CarRig& rig) {
  const CarWheelData& wheels = model.wheels;
  control.carWheels.setting = {wheels.radius, wheels.weight, wheels.suspension};
  control.carWheels.wheels.frontWheelDrive = model.frontWheelDrive;
  control.carWheels.wheels.backWheelDrive = model.backWheelDrive;
  CarSetting& setting = control.carSetting;
  setting.springs = wheels.spring;
  setting.dampers = wheels.damper;
  setting.brakePower = model.brakePower;
  setting.shiftCentre = model.centreOfMass;
  setting.maxSteerAngle = model.maxSteerAngle;
  setting.gears = model.gears;
  setting.carSteer = rig.steeringWheel;
  control.headLights = {rig.headlights};
  control.dipperLights = rig.dipper;
  // One slot each, as the template has them; the assembly puts the model's lamps in slot 0.
  engine::Object* templateBody = rig.root->findChild("Body");
  control.reverseLights = {templateBody->findChild("Reverse_Lights")};
  control.brakeLightsObj = {templateBody->findChild("Tail_Lights")};
}

void setUpCars(Cars& cars, const CarModel& model, CarRig& rig) {
  cars.carName = model.name;
  // rig.body is the model's own body, not the placeholder of the same name; only the model's has
  // the camera points.
  cars.interiorPoint = rig.body->findChild("InteriorPoint");
  cars.interiorPoint2 = rig.body->findChild("InteriorPoint2");
  cars.interior = rig.interior;
  cars.steeringWheel = rig.steeringWheel;
  cars.camFOV = model.camFOV;
}

}  // namespace

// The returned rig holds plain pointers into the scene and owns nothing, so it is only good for as
// long as those objects exist.
CarRig buildCarRig(engine::Scene& scene, const CarModel& model, engine::Object* parent) {
  CarRig rig;
  engine::Object& root = scene.create(model.name, parent);
  rig.root = &root;
  templateParts(scene, root, model, rig);
  engine::Object& plain = child(scene, root, "Model");
  modelBody(scene, plain, model, rig);
  modelWheels(scene, plain, model, rig);

  engine::RigidBody& body = root.add<engine::RigidBody>();
  body.setMass(model.mass);
  // The same centre of mass also goes to the controller as shiftCentre, so both start from one
  // value.
  body.setCenterOfMass(model.centreOfMass);
  engine::AudioSource& engineSound = root.add<engine::AudioSource>();
  engineSound.setLoop(true);
  engineSound.setSpatialBlend(1);
  PlayerCarIntegration& integration = root.add<PlayerCarIntegration>();
  // Hands over the whole "Model" branch, not just its body, so the wheels go with it.
  integration.newCar = &plain;
  setUpController(root.add<VehicleControl>(), model, rig);
  setUpCars(root.add<Cars>(), model, rig);
  root.add<CustomPlayerController>();
  root.add<VehicleLink>();
  return rig;
}

}  // namespace game

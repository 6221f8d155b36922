#pragma once
// Builds a playable car's objects from its model data: the template car (a root with its rigid
// body, controller, car component, damage and placeholder parts) and, inside it, the plain model
// (body with its collider, lamps and blinkers, and four wheels), which the car's assembly moves
// into the template when the car wakes.
//
// The physical car lives here, beside the behaviour that drives it, so that the driving tests
// run the very car a level spawns; the scenes add its looks (meshes, paint, lamps, sounds) to the
// parts returned, inside the same build scope:
//
//   engine::World::BuildScope scope(world);
//   game::CarRig rig = game::buildCarRig(scene, model);
//   dress(rig, model);  // meshes and lights; the assembly runs when the scope ends
#include <array>
#include <vector>

#include "engine/scene/ref.h"
#include "game/vehicle/car_model.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

struct CarRig {
  engine::Object* root = nullptr;           // named after the model; the controller sits here
  engine::Object* body = nullptr;           // the plain model's "Body": paint goes on it
  engine::Object* collider = nullptr;       // the body's collider, tagged "Car"
  std::array<engine::Object*, 4> wheels{};  // front right, front left, back right, back left
  engine::Object* headlights = nullptr;     // high beam: spot lights go here
  engine::Object* dipper = nullptr;         // dipped beam
  engine::Object* tailLights = nullptr;     // the brake lamps
  engine::Object* reverseLights = nullptr;
  std::vector<engine::Object*> blinkers;  // "front left", "rear left", "front right", ...
  engine::Object* interior = nullptr;     // shown only from inside
  engine::Object* steeringWheel = nullptr;
  engine::Object* shadow = nullptr;
};

// Tags and names that other parts of the game look for.
inline constexpr const char* kCarColliderTag = "Car";

CarRig buildCarRig(engine::Scene& scene, const CarModel& model, engine::Object* parent = nullptr);

}  // namespace game

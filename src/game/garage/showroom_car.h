#pragma once
// A car shown in a showroom: built by name, stood on its spawn point, held still and silent,
// and put on the turntable the drag turns, when the scene has one.
#include <string>

namespace engine {
class Object;
class Scene;
class World;
}  // namespace engine

namespace game {

// Null when there is no model for `name`.
engine::Object* placeShowroomCar(engine::World& world, engine::Scene& scene,
                                 const std::string& name, const engine::Object* spawn);

}  // namespace game

#pragma once
// Builds a car by its catalogue name, as "CarsPrefab/" + name would: the physical car from its
// model data with its looks, lamps and sounds. A name without a model of its own gets the
// default car's model (and keeps its own name, so its stored colours still apply); a name that
// is no catalogue car at all gets the default car outright.
#include <string_view>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::models {

engine::Object* buildCar(engine::Scene& scene, std::string_view carName,
                         engine::Object* parent = nullptr);

// Lets the level manager spawn cars through buildCar.
void connectCarModels();

}  // namespace scenes::models

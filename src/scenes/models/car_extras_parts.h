#pragma once
// What the add-on builders share: one mesh builder per material, and the shapes the add-ons
// are placed against.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "game/vehicle/car_model.h"

namespace scenes::models::extras {

struct Builders {
  engine::MeshBuilder paint, trim, chrome, canvas, dark, tyre, rim;
  engine::MeshBuilder red, blue, accent, flame;
};

inline glm::mat4 at(const glm::vec3& position) {
  return glm::translate(glm::mat4(1.0f), position);
}

// The height of the ground under the wheel centres when the car stands at rest.
float axleHeight(const game::CarModel& model);
// A wheel with its tyre and rim about `centre`, its axle along `axle` (x or z).
void looseWheel(Builders& b, const game::CarModel& model, const glm::mat4& centre, float radius);

// Roof and body add-ons.
void lightBar(Builders& b, const game::CarModel& model, bool allRed);
void spoiler(Builders& b, const game::CarModel& model);
void whaleTail(Builders& b, const game::CarModel& model);
void fins(Builders& b, const game::CarModel& model);
void hoodScoop(Builders& b, const game::CarModel& model);
void roofRack(Builders& b, const game::CarModel& model);
void spareWheel(Builders& b, const game::CarModel& model);
void bullBar(Builders& b, const game::CarModel& model);
void neon(Builders& b, const game::CarModel& model, bool under);
void skirts(Builders& b, const game::CarModel& model);
void targa(Builders& b, const game::CarModel& model);
void deckBand(Builders& b, const game::CarModel& model);
void stopArm(Builders& b, const game::CarModel& model);
void roofBand(Builders& b, const game::CarModel& model);
void destinationSign(Builders& b, const game::CarModel& model);

// Cargo, chassis and the odd ones.
void cargo(Builders& b, const game::CarModel& model);
void ladder(Builders& b, const game::CarModel& model);
void shutters(Builders& b, const game::CarModel& model);
void awning(Builders& b, const game::CarModel& model);
void exhaustStacks(Builders& b, const game::CarModel& model);
void fenders(Builders& b, const game::CarModel& model);
void monsterChassis(Builders& b, const game::CarModel& model);
void roofWheels(Builders& b, const game::CarModel& model);
void sofa(Builders& b, const game::CarModel& model);
void rockets(Builders& b, const game::CarModel& model);

}  // namespace scenes::models::extras

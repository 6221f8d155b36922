#include "scenes/models/car_far_body.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "engine/render/mesh_builder.h"
#include "scenes/models/car_body.h"

namespace scenes::models {

namespace {

constexpr float kRoofThickness = 0.05f;  // m of painted roof over the glass
constexpr float kSharp = 10.0f;          // degrees: profile corners stay creased

// Profiles are drawn in (z, y) and pushed along x: this turns the outline's x onto the car's z.
glm::mat4 sideways() {
  return glm::rotate(glm::mat4(1), glm::radians(-90.0f), glm::vec3(0, 1, 0));
}

}  // namespace

FarBodyMeshes buildFarBody(const game::CarModel& model) {
  const game::CarBodyShape& shape = model.body;
  const CabinStations at = cabinStations(shape);
  const float half = shape.length / 2;
  const float low = shape.clearance;
  // Bumper to bumper along the belt line: the tail, the deck, the hood falling to the nose.
  const std::vector<glm::vec2> body{{-half, low},
                                    {half, low},
                                    {half, bodyTop(shape, half) * 0.85f},
                                    {at.windscreenFoot, bodyTop(shape, at.windscreenFoot)},
                                    {at.rearFoot, bodyTop(shape, at.rearFoot)},
                                    {-half, bodyTop(shape, -half)}};
  const float roof = cabinTop(shape, (at.windscreenTop + at.roofEnd) / 2);
  const float sill = shape.beltLine - 0.02f;
  const std::vector<glm::vec2> cabin{{at.rearFoot, sill},
                                     {at.windscreenFoot, sill},
                                     {at.windscreenTop, roof - kRoofThickness},
                                     {at.roofEnd, roof - kRoofThickness}};
  const std::vector<glm::vec2> top{{at.roofEnd, roof - kRoofThickness},
                                   {at.windscreenTop, roof - kRoofThickness},
                                   {at.windscreenTop, roof},
                                   {at.roofEnd, roof}};
  const float mid = (at.windscreenFoot + at.rearFoot) / 2;
  const float bodyWidth = 2 * bodyHalfWidth(shape, 0);
  const float cabinWidth = 2 * cabinFootHalfWidth(shape, mid);
  engine::MeshBuilder paint;
  paint.setTransform(sideways());
  paint.extrude(body, bodyWidth, true, kSharp);
  paint.extrude(top, cabinWidth - 2 * shape.roofInset, true, kSharp);
  engine::MeshBuilder glass;
  glass.setTransform(sideways());
  glass.extrude(cabin, cabinWidth - shape.roofInset, true, kSharp);
  return {paint.build(), glass.build()};
}

}  // namespace scenes::models

#pragma once
// A car as it is seen from a block away: the side profile of its body and of its glasshouse,
// each pushed out to its width, in a few dozen triangles. It stands in for the full body beyond
// a hundred metres or so, where the lofted panels, trim and lenses are a pixel or less.
#include "engine/render/mesh.h"
#include "game/vehicle/car_model.h"

namespace scenes::models {

struct FarBodyMeshes {
  engine::MeshPtr paint;  // lower body and roof
  engine::MeshPtr glass;  // the glasshouse below the roof
};

FarBodyMeshes buildFarBody(const game::CarModel& model);

}  // namespace scenes::models

#pragma once
// The add-ons that set one kind of car apart from another, each named in the model's data:
// light bars, wings and fins, fenders and running boards, beds, boxes and tippers, ladders,
// awnings, racks, spare wheels, neon, rockets and the odd sofa. Each material's pieces come as
// one mesh, so that a car's add-ons cost a handful of draws.
#include "engine/render/mesh.h"
#include "game/vehicle/car_model.h"

namespace scenes::models {

struct ExtraMeshes {
  engine::MeshPtr paint;      // takes the body's colour variant
  engine::MeshPtr trim;       // black plastic and rubber
  engine::MeshPtr chrome;     // bright metal
  engine::MeshPtr canvas;     // white, coloured by its vertices: awnings, signs, loads
  engine::MeshPtr dark;       // bed liners and openings
  engine::MeshPtr tyre, rim;  // spare and upside-down wheels
  engine::MeshPtr beaconRed;  // lit lenses of a light bar
  engine::MeshPtr beaconBlue;
  engine::MeshPtr accentGlow;  // neon and light strips in the model's accent colour
  engine::MeshPtr flame;       // rocket exhaust
};

// Meshes are empty (no triangles) where the model has none of that material.
ExtraMeshes buildExtras(const game::CarModel& model);

}  // namespace scenes::models

#pragma once
// The smaller parts of a car's look, made from its data: bumpers, grille, sills and mirrors in
// trim, chrome details, lamp lenses, wheels with tyres and rims and the cabin's pillars.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "game/vehicle/car_model.h"

namespace scenes::models {

struct TrimMeshes {
  engine::MeshPtr trim;       // black plastic and rubber: bumpers, grille, sills, pillars
  engine::MeshPtr chrome;     // bright metal
  engine::MeshPtr headLens;   // clear lamp glass, unlit
  engine::MeshPtr tailLens;   // red lamp glass, unlit
  engine::MeshPtr amberLens;  // blinker glass, unlit
  engine::MeshPtr mirrors;    // painted mirror shells
  engine::MeshPtr pillars;    // the glasshouse's frame, seen from inside too
};

struct WheelMeshes {
  engine::MeshPtr tyre;
  engine::MeshPtr rim;
};

TrimMeshes buildTrim(const game::CarModel& model);
// A wheel about its own centre, axle along x; `outward` is +1 for the right-hand side.
WheelMeshes buildWheel(const game::CarModel& model, float outward);

}  // namespace scenes::models

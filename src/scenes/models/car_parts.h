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
// A lamp's place brought out to the body's end when the data sets it inside the paint, so that
// its lens and its glow show.
glm::vec3 lampOnSkin(const game::CarModel& model, const glm::vec3& place);
// The sizes of the lenses, which the lit glows cover.
glm::vec3 tailLensSize(const game::CarModel& model);
inline constexpr glm::vec3 kBlinkerLensSize{0.14f, 0.08f, 0.05f};
inline constexpr glm::vec3 kReverseLensSize{0.12f, 0.06f, 0.04f};
// A wheel about its own centre, axle along x; `outward` is +1 for the right-hand side.
WheelMeshes buildWheel(const game::CarModel& model, float outward);

}  // namespace scenes::models

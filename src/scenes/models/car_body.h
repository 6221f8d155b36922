#pragma once
// A car body's surfaces made from its shape data: the lower body lofted through rounded
// cross-sections (hood, flanks with wheel arches, deck), the glasshouse on top with a painted
// roof, and the stripes. Each surface is its own mesh so that each takes its own material.
#include "engine/render/mesh.h"
#include "game/vehicle/car_model.h"

namespace scenes::models {

struct BodyMeshes {
  engine::MeshPtr paint;    // lower body and roof
  engine::MeshPtr glass;    // windscreen, side and rear windows; empty when it has none
  engine::MeshPtr stripes;  // stripes over hood, roof and deck and bands along the flanks;
                            // empty when the model has none
};

// Where the glasshouse meets the body, along z (m from the car's origin).
struct CabinStations {
  float windscreenFoot, windscreenTop, roofEnd, rearFoot;
};

CabinStations cabinStations(const game::CarBodyShape& shape);
// The body's top line (hood, cabin sill, deck) and its half width at a station.
float bodyTop(const game::CarBodyShape& shape, float z);
float bodyHalfWidth(const game::CarBodyShape& shape, float z);
// Half the glasshouse's width at its foot, at a station.
float cabinFootHalfWidth(const game::CarBodyShape& shape, float z);
// How far out the flank reaches at a height and station, on one side.
float flankAt(const game::CarModel& model, float y, float z);
// The roof line of the glasshouse at a station.
float cabinTop(const game::CarBodyShape& shape, float z);

BodyMeshes buildBody(const game::CarModel& model);
// The top of the body ahead of the windscreen, as the inside views see it: the hood and the
// crowns of the front fenders, tucked just inside the paint so the two never fight.
engine::MeshPtr buildBonnet(const game::CarModel& model);
// The roof's lining seen from inside, facing down; empty for an open car.
engine::MeshPtr buildHeadliner(const game::CarModel& model);

}  // namespace scenes::models

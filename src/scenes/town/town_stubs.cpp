#include "scenes/town/town_build.h"

namespace scenes::town {
void addStreetFurniture(TownKit&, TileMeshes&) {}
void addJunctionSigns(TownKit&, TileMeshes&) {}
void addSignals(TownKit&, TileMeshes&) {}
void addHorizon(TownKit&) {}
}  // namespace scenes::town

#pragma once
// The steps that derive the town kit from the map, in the order they run. Each adds meshes to
// the tiles and collider data to the kit.
#include "scenes/town/tile_meshes.h"
#include "scenes/town/town_kit.h"

namespace scenes::town {

void addRoadSurfaces(TownKit& kit, TileMeshes& tiles);
void addTerrain(TownKit& kit, TileMeshes& tiles);
void addBuildings(TownKit& kit, TileMeshes& tiles);
void addStreetFurniture(TownKit& kit, TileMeshes& tiles);
void addJunctionSigns(TownKit& kit, TileMeshes& tiles);
void addSignals(TownKit& kit, TileMeshes& tiles);
void addFeatures(TownKit& kit, TileMeshes& tiles);
void addHorizon(TownKit& kit);

}  // namespace scenes::town

#pragma once
// The town's textures, painted in code once per run. Walls carry their windows, so a building
// stays a box of a dozen triangles; each wall texture has an emission mask in which about half
// the windows are lit at night.
#include "engine/render/image.h"

namespace scenes::town {

// Wall textures cover kFacadeBays bays by kFacadeStoreys storeys; v = 0 is the top storey.
inline constexpr int kFacadeBays = 4;
inline constexpr int kFacadeStoreys = 4;

enum class WallStyle { House, Shop, Office, Brick, Shed };

struct WallTextures {
  engine::ImagePtr colour;
  engine::ImagePtr lit;  // emission mask
};

const WallTextures& wallTextures(WallStyle style);
const WallTextures& shopFrontTextures();  // one bay, one storey: glass, door, fascia
const WallTextures& garageDoorTextures();

engine::ImagePtr asphaltTexture();
engine::ImagePtr pavementTexture();
engine::ImagePtr grassTexture();
engine::ImagePtr terrainTexture();
engine::ImagePtr waterTexture();
engine::ImagePtr gravelTexture();
engine::ImagePtr roofTileTexture();
engine::ImagePtr flatRoofTexture();
engine::ImagePtr leavesTexture();
engine::ImagePtr awningTexture();
engine::ImagePtr lampPoolTexture();    // a soft round pool of light, alpha and colour
engine::ImagePtr tunnelTileTexture();  // glazed wall tiles, 4 by 4 to a repeat

}  // namespace scenes::town

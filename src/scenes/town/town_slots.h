#pragma once
// The looks a town mesh can have. Meshes are built once and tagged with a slot; each hour of the
// day maps the slots to its own materials (windows glow at night, lamps light up at dusk).
#include <cstddef>

namespace scenes::town {

enum class Slot : int {
  Asphalt,
  Concrete,  // kerbs, bridge decks, tunnel walls
  Pavement,
  Grass,
  Terrain,  // open ground, coloured per vertex
  Water,
  PaintWhite,
  PaintYellow,
  HouseWall,
  ShopWall,
  OfficeWall,
  BrickWall,
  ShedWall,
  ShopFront,
  GarageDoors,
  FlatRoof,
  TiledRoof,
  Trim,  // parapets, sills, awning frames, fences: painted, tinted per vertex
  Awning,
  Metal,  // poles, rails, hydrant bodies: painted, tinted per vertex
  Trunk,
  Leaves,
  Hedge,
  LampGlass,
  SignFaces,
  SignBack,
  SignalHousing,
  LensOff,
  LensRed,
  LensAmber,
  LensGreen,
  Gravel,
  Rail,
  Hills,       // the distant ring, hazed by hand
  Skyline,     // far towers on the horizon
  TreeLine,    // the dark band of woods in front of the distant hills
  TunnelWall,  // glazed tiles that its lamps keep bright by day and night
  TunnelLamp,  // always lit
  TunnelGlow,  // the light its lamps throw on the road, by day and night
  BoothGlass,  // toll booth windows: clear by day, lit from inside after dark
  Count,
};

inline constexpr std::size_t kSlotCount = static_cast<std::size_t>(Slot::Count);

inline constexpr std::size_t index(Slot slot) {
  return static_cast<std::size_t>(slot);
}

}  // namespace scenes::town

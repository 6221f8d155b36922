// The buildings of every block, by the kind of area the map gives it: terraced shops with
// awnings, office towers downtown, houses with front gardens, the school, the fire house and the
// sheds of the works. Each building is a few textured boxes and a collider.
#include <algorithm>
#include <cmath>

#include "scenes/town/block_plots.h"
#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_build.h"

namespace scenes::town {

namespace {

using game::map::AreaKind;

void addLot(TownKit& kit, TileMeshes& tiles, const game::map::Area& area, unsigned seed) {
  Block block(kit.map, area);
  BuildingSink sink{kit, tiles};
  switch (area.kind) {
    case AreaKind::Shops:
      shopRow(sink, block, seed);
      break;
    case AreaKind::Offices:
      officeBlock(sink, block, seed);
      break;
    case AreaKind::Houses:
      houseStreet(sink, block, seed);
      break;
    case AreaKind::School:
      school(sink, block, seed);
      break;
    case AreaKind::FireHouse:
      fireHouse(sink, block, seed);
      break;
    case AreaKind::Industry:
      works(sink, block, seed);
      break;
    case AreaKind::Park:
      park(sink, block, seed, false);
      break;
    case AreaKind::Woods:
      park(sink, block, seed, true);
      break;
    case AreaKind::CarPark:
      carParkEdge(sink, block, seed);
      break;
    case AreaKind::Lot:
      houseStreet(sink, block, seed);
      break;
    default:
      break;
  }
}

}  // namespace

void addBuildings(TownKit& kit, TileMeshes& tiles) {
  unsigned seed = 1;
  for (const auto& area : kit.map.areas()) {
    addLot(kit, tiles, area, seed++ * 7919u);
  }
}

}  // namespace scenes::town

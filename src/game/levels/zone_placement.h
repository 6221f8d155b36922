#pragma once
// Where one rule line's zone stands: its trigger volumes, its sign and its paint.
#include "game/levels/level_layout.h"

namespace game::levels {

// Throws PlaceError when the line names what the map does not have.
PlacedZone placeZone(const map::MapModel& map, const RuleLine& line, const ZoneKind& kind);

}  // namespace game::levels

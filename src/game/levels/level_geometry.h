#pragma once
// Measures of the map that a level's placements share: which way a heading word runs along a
// road, how far across the road a kind of zone reaches, and where a road's pieces lie outside
// its junctions.
#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

#include "game/levels/zone_kinds.h"
#include "game/map/map_model.h"

namespace game::levels {

// Thrown by the placements; the loader adds the file's name.
struct PlaceError {
  std::string reason;
};

// True when `heading` ("forward", "backward", "north", "east", "south", "west") runs along the
// road's point order at `along`.
bool headsForward(const map::Road& road, float along, const std::string& heading);

// The band across a road piece that a zone covers, as signed offsets right of the road's forward
// direction (low < high), for the traffic that runs `forward` or against the point order.
std::pair<float, float> acrossBand(const map::MapModel& map, int segment, Across across,
                                   bool forward);

// The kerb-side edge right of the traffic that runs `forward` (or against the point order).
float kerbOffset(const map::CrossSection& section, bool forward);

// A stretch of one road piece outside junctions, in metres along the road's centre line.
struct OpenStretch {
  int segment = map::kNone;
  float from = 0;
  float to = 0;
};

// The stretches of road between `from` and `to` (metres from its first point) that lie
// outside junctions.
std::vector<OpenStretch> openStretches(const map::MapModel& map, int road, float from, float to);
// The piece of road at `along`, or kNone inside a junction.
int segmentAt(const map::MapModel& map, int road, float along);

}  // namespace game::levels

#pragma once
// Everything the map model holds, as plain vectors the builders fill in turn.
#include <string>
#include <vector>

#include "game/map/map_types.h"

namespace game::map {

struct MapData {
  std::string source;  // file name, for messages
  std::vector<SpeedClass> speedClasses;
  std::vector<Node> nodes;
  std::vector<Road> roads;
  std::vector<Segment> segments;
  std::vector<Lane> lanes;
  std::vector<Junction> junctions;
  std::vector<Turn> turns;
  std::vector<StopLine> stopLines;
  std::vector<Crossing> crossings;
  std::vector<Area> areas;
  std::vector<Bay> bays;
  std::vector<Zone> zones;
  std::vector<Feature> features;
};

}  // namespace game::map

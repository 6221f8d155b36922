#pragma once
// The readers of the file's sections after roads: junction drafts, areas, bays, zones, features.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/map/json_fields.h"
#include "game/map/map_draft.h"

namespace game::map {

std::vector<JunctionDraft> readJunctionDrafts(const JsonFields& root,
                                              const std::unordered_map<std::string, int>& nodes);
// Areas, bays (single, in rows, or along a road's parking strip), zones and features.
void readPlaces(const JsonFields& root, MapData& data);

// The road of that name, refusing the file when there is none.
int roadNamed(const JsonFields& f, const MapData& data, const std::string& name);

}  // namespace game::map

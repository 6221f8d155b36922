#pragma once
// The steps that turn what the file says into the derived network, in the order they run.
// Each refuses the file with a MapError when the data cannot make a drivable town.
#include "game/map/map_draft.h"

namespace game::map {

// Junction records, road pieces between junctions and the arms where they meet.
void splitRoads(MapDraft& draft);
// Controls, crossings and signal phases onto the arms they name.
void applyJunctionRules(const MapDraft& draft, MapData& data);
// Corners, mouths, stop positions and the paved outline of every junction.
void shapeJunctions(MapData& data);
// Lanes of every piece, and the arriving and leaving lanes of every arm.
void buildLanes(MapData& data);
// Lane-to-lane turns through every junction, with the file's forbidden turns marked.
void buildTurns(const MapDraft& draft, MapData& data);
// Stop lines and crossing rectangles of every approach.
void markJunctions(MapData& data);
// Bays checked against each other and joined to the lanes they are entered from.
void linkBays(MapData& data);

// True when the arm matches a selector of the file ("Elm St" or "Elm St/N").
bool armMatches(const Arm& arm, const ArmSelector& selector);

}  // namespace game::map

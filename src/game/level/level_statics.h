#pragma once
// The level folder's shared run-time state back to its first values, for a new run in the same
// process: the level manager's statics, the last level's record, the links to car and HUD, and
// the rival count of the parking triggers.
namespace game {

void resetLevelStatics();

}  // namespace game

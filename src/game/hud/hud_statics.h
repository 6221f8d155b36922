#pragma once
// The HUD folder's shared run-time state back to its first values, for a new run in the same
// process: no running HUD, no pause flag, no pop-up log, links unconnected, no one-off coins
// paid.
namespace game {

void resetHudStatics();

}  // namespace game

#pragma once
// The menus' shared run-time state back to its first values, for a new run in the same process.
namespace game {

void resetScreenStatics();

}  // namespace game

#pragma once
// The task scenes a level line can place, as zone kinds with their models:
//   {"zone": "barrier_arm", "x": X, "z": Z, "width": W, "length": L, "angle": A,
//    "autoOpen": true, "entry": true}
//   {"zone": "key", "x": X, "z": Z, "width": 3, "length": 3, "number": 1}
namespace scenes::tasks {

// Adds the kinds to the table; before the level files are read.
void registerTaskKinds();

}  // namespace scenes::tasks

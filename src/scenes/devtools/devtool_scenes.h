#pragma once
// The test scenes of the developer tools, registered in development builds only and never
// reached from the menus. Most hold one tool and open the first lesson for it:
//   "CarFallTest"       key T spawns every catalogue car in turn, level after level
//   "CarLevelTestAuto"  checks the spots of every level by itself
//   "CarLevelTest"      keys 0, 1 and L check the spots of one level and drop the car in them
//   "DynamicRange"      keys W and S widen and narrow the range traffic is placed in
//   "InterimTester"     the win screen's new-car offer numbers, once the read-out is shown
//   "PlayTest"          a button that swaps the player's car for the next catalogue car
// and three stand alone:
//   "Demo1"             the colour wheel and a swatch that spells out the picked colour
//   "ColorChanger"      a block whose colour moves on at each touch of four fingers
//   "Caltime"           logs the ideal-time score of a sample lesson
#include "engine/scene/scene.h"

namespace scenes::devtools {

void registerDevtoolScenes(engine::SceneRegistry& registry);

}  // namespace scenes::devtools

#pragma once
// The lawful driver at a level's task scenes: it stands short of a barrier arm that is down (a
// railway crossing while its train runs, an opening bridge while its leaves are up, a toll arm
// not yet paid, a car park barrier) and of gates that are shut, pays at the toll booth with its
// on-screen button, and keeps behind a bus pulling out of its stop. It only lifts off and brakes;
// the route's own steering stands.
#include "driver/path_follower.h"

namespace engine {
class World;
}

namespace probe {

// Brakes or lifts off for a closed task scene ahead of `car` (the front axle's view). Returns the
// on-screen button to tap (the toll's pay button), or nullptr.
const char* waitAtTasks(engine::World& world, const CarView& car, Controls& controls);

}  // namespace probe

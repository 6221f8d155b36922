#pragma once
// The lawful driver gives way at junctions as a person does: from a stop or yield sign to the
// traffic of the road it joins, turning left to the oncoming traffic that goes straight on or
// turns right, and always to a town car already crossing its way. It waits short of the line
// where its turn begins and never stops once it has begun the turn. It only lifts off and
// brakes; the route's own steering stands.
#include <vector>

#include "driver/path_follower.h"

namespace engine {
class World;
}

namespace probe {

// Where the route enters a junction: the map's turn it takes there and the metres along the
// driver's path where that turn begins.
struct JunctionEntry {
  int turn;
  float lineMetres;
};

// Lifts off or brakes while a town car has the right of way over the next junction entry ahead.
// `progressMetres` is the front axle's progress along the path, `nextStopMetres` where the path
// next asks the car to stand (a stop line): a stop short of the line is made first, and the car
// then gives way from there rather than pull off and stop again.
void giveWayAtJunctions(engine::World& world, const std::vector<JunctionEntry>& entries,
                        float progressMetres, float nextStopMetres, const CarView& car,
                        Controls& controls);

}  // namespace probe

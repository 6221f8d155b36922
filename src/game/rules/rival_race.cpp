// Spots that watch for the rival.
#include "game/rules/rival_race.h"

#include "engine/scene/world.h"
#include "game/rules/park_check.h"

namespace game {

void RivalRace::start() {
  for (ParkCheck* check : world().findComponents<ParkCheck>(true)) {
    check->checkForAi = true;
  }
}

}  // namespace game

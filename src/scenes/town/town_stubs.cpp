/*
 * Defines addHorizon with an empty body, so calling it adds nothing to the kit.
 */
#include "scenes/town/town_build.h"

namespace scenes::town {
void addHorizon(TownKit&) {}
}  // namespace scenes::town

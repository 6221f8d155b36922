#pragma once
// A sign face on a post: the face from the sign atlas, its grey back, and the post under it.
#include <glm/glm.hpp>

#include "scenes/town/building_kinds.h"
#include "scenes/town/sign_atlas.h"

namespace scenes::town {

// A face `rect` whose bottom edge is `bottom` metres over `foot`, facing `facing` (the way
// toward the drivers who read it), centred `aside` metres right of the post as seen by them.
void signFace(BuildingSink& sink, const glm::vec3& foot, const glm::vec2& facing,
              const SignRect& rect, float bottom, float aside = 0);
// A plain post `height` tall.
void post(BuildingSink& sink, const glm::vec3& foot, float height);

// Where a driver arriving on an arm finds its signs: on the kerb to the right, `back` metres
// out from the stop line. The foot is on the pavement; `facing` points toward the driver.
struct ArmSpot {
  glm::vec3 foot{0};
  glm::vec2 facing{0, 1};
};
ArmSpot armSpot(const TownKit& kit, const game::map::Junction& j, const game::map::Arm& arm,
                float back, float out = 0.7f);

}  // namespace scenes::town

#pragma once
// Backing into a bay that only counts when reversed into: the driver goes on past the bay along
// its lane, stops, and reverses along an arc into it. The arc is planned for the rear axle, which
// a reversing car steers by as a forward car steers by its front.
#include <glm/glm.hpp>
#include <vector>

namespace probe {

struct ReverseManoeuvre {
  std::vector<glm::vec2> forward;  // the route up to the lane beside the bay, then on past it
  float stopAtMetres = 0;          // along `forward`, where the front axle stands to reverse
  std::vector<glm::vec2> reverse;  // the rear axle's way back into the bay, in travel order
};

// `route` ends inside the bay whose middle is `bayCentre` and which a car entering forward faces
// along `bayHeadingDegrees` (0 faces +z, growing clockwise seen from above). Empty when the route
// never runs along a lane square to the bay.
ReverseManoeuvre planReverse(const std::vector<glm::vec2>& route, glm::vec2 bayCentre,
                             float bayHeadingDegrees, float wheelbase);

}  // namespace probe

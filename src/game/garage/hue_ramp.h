#pragma once
// The hue slider's ramp, shared by the garage and the deals preview: from red through green,
// blue and red again (0 to 4), fading to black at 4, then a grey rising to white at 5.
#include <optional>

#include <glm/glm.hpp>

namespace game {

// The colour (red, green, blue, channels 0 to 1) of slider value v; none below 0.
std::optional<glm::vec3> HueRamp(float v);

}  // namespace game

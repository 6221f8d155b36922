#pragma once
// Which lamps can light a box, so each draw is handed only those. A lamp's light fades with
// distance and towards the rim of its cone, and the lit shader lets it go altogether below a
// floor of its full strength: a box where the fading leaves less than the floor gets nothing
// from the lamp. A street lamp's cone down onto the road then reaches the pool under it, not
// every box in the ball round its cone.
#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/frame_scene.h"

namespace engine::gl {

struct LampReach {
  glm::vec4 ball{0.0f};  // centre and radius: the smallest ball round all it can light
  float floor = 0.0f;    // share of full strength below which the shader drops the light
};

LampReach lampReach(const SpotItem& spot);

// The share of its full strength the lamp's fading leaves at `point`, floor not taken off (the
// light's distance and cone terms, as the lit shader has them).
float lampFade(const SpotItem& spot, const glm::vec3& point);

// Whether some point of `box` may get more than the floor from the lamp. Never false where it
// does; true only near where it does.
bool lampReaches(const SpotItem& spot, const LampReach& reach, const Bounds& box);

}  // namespace engine::gl

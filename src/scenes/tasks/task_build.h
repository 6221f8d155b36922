#pragma once
// What the task scenes share when they stand their models up: the zone's volume, a model root
// on the road under it, plain vertex-painted materials, and animators that wait, disabled,
// until their trigger starts them.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game::levels {
struct RuleLine;
}

namespace scenes::tasks {

inline const glm::vec4 kYellow{0.96f, 0.85f, 0.0f, 1};
inline const glm::vec4 kRed{0.85f, 0.12f, 0.1f, 1};
inline const glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1};
inline const glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1};
inline const glm::vec4 kSteel{0.55f, 0.57f, 0.6f, 1};
inline const glm::vec4 kDark{0.16f, 0.17f, 0.19f, 1};

engine::MaterialPtr vertexPaint(float gloss, glm::vec3 glow = glm::vec3(0));
// A lamp that shines by itself (signal reds, tail lights).
engine::MaterialPtr lampPaint(glm::vec3 colour);

engine::Object& volumeOf(engine::Object& zone);
glm::vec3 volumeSize(engine::Object& volume);
// A model root on the road under the zone's volume: +z runs the way the line's traffic runs
// (a box's angle, a road point's heading), +x to its right.
engine::Object& modelRoot(engine::Object& zone, const game::levels::RuleLine& line,
                          const char* name);
// A number field of the line, or the fallback.
float lineNumber(const game::levels::RuleLine& line, const char* key, float fallback);

// A disabled animator on `object` whose first state plays `clip` once enabled; the other
// clips become states of their own names.
engine::Animator& waitingAnimator(engine::Object& object,
                                  const std::vector<engine::AnimationClipPtr>& clips);

// A barrier arm's pivot and post, the arm pointing to -x from the pivot; returns the pivot.
// Its rotation about z: 0 lies across the road, 85 stands up.
engine::Object& barrierArm(engine::Object& parent, const char* name, glm::vec3 post, float length,
                           float yaw);
// Makes `part` solid as it moves: a kinematic body that its animation carries, with a box in
// its own space. A car that drives into a closed arm, a gate, a train or a rising leaf hits it.
void solidWhileMoving(engine::Object& part, glm::vec3 centre, glm::vec3 size);

// A pair of red warning lamps on a post, named "LampA" and "LampB" under the returned object.
engine::Object& warningLamps(engine::Object& parent, const char* name, glm::vec3 at, float yaw);
// Keys that make the two lamps under `path` take turns, half a second each, from `from` to
// `to` seconds of the clip; both are dark after.
void addFlashes(engine::AnimationClip& clip, const std::string& path, double from, double to);
// Keys that lower the arm under `path` at `down` seconds and raise it at `up`.
void addArmSwings(engine::AnimationClip& clip, const std::string& path, double down, double up);
// An arm reaches from its post along -x; turned this far about its z axis it points up.
inline constexpr float kArmUpDegrees = -85.0f;

}  // namespace scenes::tasks

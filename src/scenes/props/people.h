#pragma once
// People for the pavements and crossings: a stylised figure (head, hair, torso, arms and legs
// on hip and shoulder pivots) in one of several outfits, with a looping walk cycle and an idle
// clip. Whoever moves a person along a path plays "Walk" and scales the clip's speed with the
// pace; a person who waits plays "Idle".
#include <string>

#include "engine/animation/animation_clip.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::props {

inline constexpr const char* kWalkClip = "Walk";
inline constexpr const char* kIdleClip = "Idle";
inline constexpr float kWalkPace = 1.35f;      // metres a second at clip speed 1
inline constexpr double kStrideSeconds = 1.0;  // one full cycle: two steps
inline constexpr int kOutfitCount = 8;

// The looping walk cycle and the idle clip every person shares.
engine::AnimationClipPtr walkClip();
engine::AnimationClipPtr idleClip();

// A person standing at the origin of `parent`, facing +z, walking from its first frame.
// `outfit` picks the clothes, skin and hair (any integer; it wraps).
engine::Object& buildPerson(engine::Scene& scene, engine::Object* parent, int outfit,
                            const std::string& name = "Pedestrian");

}  // namespace scenes::props

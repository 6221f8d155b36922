#pragma once
// A person as a jointed figure: hips, torso, head, arms and legs that swing from their joints,
// in one of several outfits, with an animator that stands ("Idle") or walks ("Walk") as the
// walk cycle's parameters say. A seated variant pedals instead of walking.
#include "engine/scene/scene.h"

namespace scenes::traffic {

inline constexpr int kPersonLooks = 6;
inline constexpr float kPersonHeight = 1.75f;  // m, feet to crown

enum class Pose { Walking, Cycling };

// The figure stands with its feet at the object's origin, facing +z. Returns the figure's root.
engine::Object& makePerson(engine::Scene& scene, engine::Object* parent, int look,
                           Pose pose = Pose::Walking);

}  // namespace scenes::traffic

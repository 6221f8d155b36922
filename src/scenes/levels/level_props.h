#pragma once
// What a level puts down on top of the town: signs on poles, road paint, the frame of a bay,
// a checkpoint's banner and the guidance arrow. Meshes and materials are made once and shared.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/levels/level_layout.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::levels {

inline constexpr float kPaintLift = 0.025f;  // m above the road, over the town's own paint

// A road sign: pole and plate, its face showing `picture` (under pictures/, no extension),
// standing at `post.base` and facing `post.facing`.
engine::Object& addSign(engine::Object& parent, const game::levels::SignPost& post,
                        const std::filesystem::path& assetRoot);
// Paint along a line or over an area.
void addPaint(engine::Object& parent, const game::levels::PaintLine& line);
// The yellow frame of a bay, drawn on the ground in the spot's own space.
void addBayFrame(engine::Object& spot, const glm::vec2& size);
// A checkpoint's banner over the road, carrying `words` on both faces, and its line across the
// road (white where the car must stop).
engine::Object& addCheckpointMarker(engine::Object& spot, float across, bool stop,
                                    const std::string& words);
// The arrow that hovers over the current spot.
engine::Object& addGuidanceArrow(engine::Scene& scene);

}  // namespace scenes::levels

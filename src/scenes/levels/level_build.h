#pragma once
// The parts of a level scene, each built by its own file from the level's layout.
#include <filesystem>

#include "engine/scene/scene.h"
#include "game/levels/level_layout.h"

namespace game {
class GameManager;
}

namespace scenes::levels {

// The spots in order, with their triggers and markers, handed to the manager.
void buildSpots(engine::Scene& scene, const game::levels::LevelLayout& layout,
                game::GameManager& manager);
// Every rule zone: its trigger volumes, behaviour, signs and paint.
void buildZones(engine::Scene& scene, const game::levels::LevelLayout& layout,
                const std::filesystem::path& assetRoot);
// The layer only the map camera draws: the car's mark on the map.
inline constexpr int kMapOnlyLayer = 30;

// The main camera with its chase rig and the listener.
void buildCamera(engine::Scene& scene);
// The compass that rides on the car and the map in a corner of the screen.
void buildGuides(engine::Scene& scene);
// The page before the level: what to do, and the signs the level judges.
void buildPages(engine::Scene& scene, const game::levels::LevelLayout& layout);

}  // namespace scenes::levels

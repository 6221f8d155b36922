#pragma once
// The in-level HUD scenes. "HUD" and "HUD free" are added on top of a level when its start
// button hands over; a level scene carries its own small HUD (the start button and the message
// panel) until then.
//
//   registry.add("HUD", [](engine::Scene& s) { scenes::buildHudScene(s, scenes::HudKind::Lesson);
//   }); registry.add("HUD free", [](engine::Scene& s) { scenes::buildHudScene(s,
//   scenes::HudKind::Free); });
//   // in a level's builder:
//   scenes::buildHudScene(levelScene, scenes::HudKind::LevelStart);
#include "engine/scene/scene.h"

namespace engine {
class Object;
}

namespace scenes {

enum class HudKind {
  Lesson,      // "HUD": lessons, challenges, night and seasons
  Free,        // "HUD free": free drive, no lives bar or stars of a lesson
  LevelStart,  // the level scene's own HUD, replaced at the start button
};

// Builds the HUD's canvas, widgets and UIManager into `scene`; returns the canvas object.
engine::Object& buildHudScene(engine::Scene& scene, HudKind kind);

// The scene names.
inline constexpr const char* kHudScene = "HUD";
inline constexpr const char* kHudFreeScene = "HUD free";

}  // namespace scenes

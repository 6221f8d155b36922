#pragma once
// The scenes a run starts with.
//
//   registry.add("Boot", [](engine::Scene& s) { scenes::buildBootScene(s, scenes::assets()); });
//   registry.add("Main", [](engine::Scene& s) { scenes::buildMainScene(s, scenes::assets()); });
#include "engine/scene/scene.h"
#include "scenes/assets.h"

namespace scenes {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kMainScene = "Main";

// "Boot": the studio's mark on the dark page for a moment, then "Main" alone.
void buildBootScene(engine::Scene& scene, const Assets& assets);

// "Main": the services that live for the whole run, each on its own object, and the start-up
// bootstrap, which readies the stored state and goes on to "Intro".
void buildMainScene(engine::Scene& scene, const Assets& assets);

}  // namespace scenes

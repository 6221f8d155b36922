#include "scenes/scene_catalogue.h"

#include "scenes/assets.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/screens/intro_scene.h"

namespace scenes {

namespace {
Assets current;
}

const Assets& assets() {
  return current;
}

void registerScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot) {
  current.root = assetRoot;
  registry.add("Boot", [](engine::Scene& scene) { buildBootScene(scene, assets()); });
  registry.add("Main", [](engine::Scene& scene) { buildMainScene(scene, assets()); });
  registry.add("Intro", [](engine::Scene& scene) { buildIntroScene(scene); });
}

}  // namespace scenes

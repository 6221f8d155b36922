#include "scenes/devtools/devtool_scenes.h"

#include "engine/scene/object.h"
#include "game/devtools/car_fall_test.h"
#include "game/devtools/car_level_test_auto.h"
#include "game/devtools/test_scene_start.h"

namespace scenes::devtools {

namespace {

template <typename Tool>
void buildTestScene(engine::Scene& scene, const char* name) {
  scene.create(name).add<Tool>();
  scene.create("Start").add<game::devtools::TestSceneStart>();
}

}  // namespace

void registerDevtoolScenes(engine::SceneRegistry& registry) {
  registry.add("CarFallTest", [](engine::Scene& scene) {
    buildTestScene<game::devtools::CarFallTest>(scene, "CarFallTest");
  });
  registry.add("CarLevelTestAuto", [](engine::Scene& scene) {
    buildTestScene<game::devtools::CarLevelTestAuto>(scene, "CarLevelTestAuto");
  });
}

}  // namespace scenes::devtools

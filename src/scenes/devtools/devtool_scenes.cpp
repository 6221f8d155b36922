#include "scenes/devtools/devtool_scenes.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/devtools/cal_time.h"
#include "game/devtools/car_fall_test.h"
#include "game/devtools/car_level_test.h"
#include "game/devtools/car_level_test_auto.h"
#include "game/devtools/cars_prefab_container.h"
#include "game/devtools/color_changer.h"
#include "game/devtools/demo1.h"
#include "game/devtools/dynamic_range.h"
#include "game/devtools/interim_tester.h"
#include "game/devtools/test_scene_start.h"
#include "game/garage/car_catalogue.h"
#include "game/garage/color_picker.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/ui_kit.h"

namespace scenes::devtools {

namespace {

namespace tools = game::devtools;

constexpr int kToolCanvasOrder = 90;  // above the level's HUD, below the boot panel
constexpr int kWheelPixels = 320;     // the demo's colour wheel, canvas units
constexpr glm::vec2 kSwatchSize{220, 220};
constexpr glm::vec2 kInfoSize{640, 120};
constexpr glm::vec2 kToolButtonSize{260, 64};
// The formula probe's settings: a best time of 30 s in a 120 s lesson without damage.
constexpr int kProbeMaxSeconds = 120;
constexpr int kProbeBestSeconds = 30;
constexpr int kProbeDamage = 3;
// The colour cycler's list.
constexpr glm::vec4 kBlockRed{0.85f, 0.15f, 0.12f, 1};
constexpr glm::vec4 kBlockGreen{0.15f, 0.7f, 0.25f, 1};
constexpr glm::vec4 kBlockBlue{0.15f, 0.3f, 0.85f, 1};
// The drop test judges every spot but the last two: a lesson of four checkpoints.
constexpr int kColliderLesson = 20;

// The tool's object, and the start of the first lesson beside it. The tool's object stays
// across the level's loads, so that it works in the level it opened.
template <typename Tool>
Tool& toolWithLevel(engine::Scene& scene, const char* name, bool keep, int level = 1) {
  engine::Object& object = scene.create(name);
  Tool& tool = object.add<Tool>();
  if (keep) {
    scene.world().keepAcrossLoads(object);
  }
  scene.create("Start").add<tools::TestSceneStart>().firstLevel = level;
  return tool;
}

// The catalogue's models in garage order, the cars a holder offers.
std::vector<std::string> catalogueModels() {
  std::vector<std::string> names;
  if (const auto* catalogue = game::CarDynamicData::carDynamicData) {
    for (const auto& car : catalogue->SortedDynamicCars) {
      names.push_back(car.CarName);
    }
  }
  return names;
}

// The win-screen read-out: a text and the reload button on a canvas of their own, hidden by the
// tool until a developer shows it ("devtool show InterimTester").
void buildInterimTester(engine::Scene& scene) {
  engine::Object& canvas = ui::canvas(scene, "InterimTester", kToolCanvasOrder);
  scene.world().keepAcrossLoads(canvas);
  engine::Object& info = ui::rect(canvas, "TestInfo", ui::kTop, {0, 120}, kInfoSize);
  ui::panel(info, glm::vec4(0, 0, 0, 0.7f));
  ui::TextStyle style{engine::style::kTextBody, engine::style::kWhite, true};
  engine::UiText& text = ui::text(info, "", style);
  engine::Object& reload =
      ui::rect(canvas, "SimulateInterimButton", ui::kTop, {0, 220}, kToolButtonSize);
  auto& tester = canvas.add<tools::InterimTester>();
  tester.testinfo = &text;
  ui::button(reload, "Reload", "SimulateInterim", &tester);
  scene.create("Start").add<tools::TestSceneStart>();
}

// The spawn-next-car button over the first lesson: each tap sets down the next catalogue car.
void buildPlayTest(engine::Scene& scene) {
  engine::Object& canvas = ui::canvas(scene, "CarsPrefabContainerBundle", kToolCanvasOrder);
  auto& bundle = canvas.add<tools::CarsPrefabContainerBundle>();
  bundle.allCars = catalogueModels();
  scene.create("CarsPrefabContainer").add<tools::CarsPrefabContainer>().allCars = bundle.allCars;
  engine::Object& next =
      ui::rect(canvas, "PlayTestButton", ui::kTopRight, {-150, 200}, kToolButtonSize);
  ui::button(next, "Next car", "PlayTest", &bundle);
  scene.create("Start").add<tools::TestSceneStart>();
}

// The colour-picker demo: the wheel, and a swatch that shows and spells the picked colour.
void buildColorPickerDemo(engine::Scene& scene) {
  engine::Object& canvas = ui::canvas(scene, "Demo1Canvas", kToolCanvasOrder);
  ui::panel(ui::fill(canvas, "Background"), engine::style::kAsphalt);
  engine::Object& wheel =
      ui::rect(canvas, "Wheel", ui::kCentre, {-200, 0}, {kWheelPixels, kWheelPixels});
  engine::UiImage& face = ui::panel(wheel, engine::style::kWhite);
  auto& picker = wheel.add<game::ColorPicker>();
  picker.wheel = garage::colourWheelImage(kWheelPixels);
  face.sprite = picker.wheel;
  engine::Object& marker = ui::rect(wheel, "Marker", ui::kCentre, {0, 0}, {18, 18});
  ui::panel(marker, engine::style::kInk, 9).raycastTarget = false;
  picker.pickerObj = &marker;
  engine::Object& swatch = ui::rect(canvas, "Demo1", ui::kCentre, {220, 0}, kSwatchSize);
  ui::panel(swatch, engine::style::kWhite);
  swatch.add<tools::Demo1>().cPicker = &picker;
  engine::Object& channels = ui::rect(swatch, "Channels", ui::kBottom, {0, 90}, {220, 100});
  ui::text(channels, "", ui::TextStyle{engine::style::kTextBody, engine::style::kWhite, true});
}

// The four-finger colour cycler: a lit block whose colour moves on at each gesture.
void buildColorChanger(engine::Scene& scene) {
  engine::Object& camera = scene.create("Main Camera");
  camera.setTag("MainCamera");
  camera.setPosition({0, 1.6f, -4.5f});
  camera.lookAt({0, 0.5f, 0});
  camera.add<engine::Camera>();
  engine::Object& sun = scene.create("Sun");
  sun.setEulerAngles({50, 30, 0});
  sun.add<engine::Light>(engine::LightType::Directional);
  auto look = std::make_shared<engine::Material>();
  engine::MeshBuilder block;
  block.box({1.6f, 1.0f, 1.6f});
  engine::Object& shown = scene.create("ColorChanger");
  shown.setPosition({0, 0.5f, 0});
  shown.add<engine::MeshRenderer>(block.build(), look);
  auto& changer = shown.add<tools::ColorChanger>();
  changer.myMaterial = look;
  changer.myColors = {kBlockRed, kBlockGreen, kBlockBlue};
}

}  // namespace

void registerDevtoolScenes(engine::SceneRegistry& registry) {
  registry.add("CarFallTest", [](engine::Scene& scene) {
    toolWithLevel<tools::CarFallTest>(scene, "CarFallTest", false);  // keeps itself
  });
  registry.add("CarLevelTestAuto", [](engine::Scene& scene) {
    toolWithLevel<tools::CarLevelTestAuto>(scene, "CarLevelTestAuto", false);  // keeps itself
  });
  registry.add("CarLevelTest", [](engine::Scene& scene) {
    toolWithLevel<tools::CarLevelTest>(scene, "CarLevelTest", true, kColliderLesson);
  });
  registry.add("DynamicRange", [](engine::Scene& scene) {
    toolWithLevel<tools::DynamicRange>(scene, "DynamicRange", true);
  });
  registry.add("InterimTester", buildInterimTester);
  registry.add("PlayTest", buildPlayTest);
  registry.add("Demo1", buildColorPickerDemo);
  registry.add("ColorChanger", buildColorChanger);
  registry.add("Caltime", [](engine::Scene& scene) {
    auto& probe = scene.create("Caltime").add<tools::Caltime>();
    probe.maxTimeInSeconds = kProbeMaxSeconds;
    probe.besttime = kProbeBestSeconds;
    probe.currentDamage = kProbeDamage;
  });
}

}  // namespace scenes::devtools

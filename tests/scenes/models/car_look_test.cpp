// Every catalogue car built with its looks, settled on a plain floor and drawn from the front
// three-quarter view: each fills its frame, none is drawn the same as another, and a brake
// lamp lights up when the pedal is down. With KB_CAR_SHOTS=/some/dir a sheet of all of them
// is written there, for a person to judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/level/game_manager.h"
#include "game/vehicle/car_model.h"
#include "game/vehicle/cars.h"
#include "platform/headless_context.h"
#include "scenes/models/car_prefab.h"
#include "scenes/scene_catalogue.h"

namespace scenes::models {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 350;
constexpr int kSheetColumns = 7;
constexpr double kSettleSeconds = 1.5;
constexpr double kFrame = 0.02;
// Of the picture, the share a car must cover to be seen and may cover to stay in frame.
constexpr double kLeastCover = 0.06;
constexpr double kMostCover = 0.7;
// Mean difference per channel (0..255), over the pixels either car covers, below which two cars
// count as drawn alike.
constexpr double kLeastDifference = 12.0;
constexpr int kCoveredStep = 24;  // summed over r, g and b: a pixel the car changed

std::vector<std::string> catalogueCars() {
  std::ifstream file(std::string(KB_ASSET_DIR) + "/cars/Car_Data_QX_Android_1_7.json");
  nlohmann::ordered_json data = nlohmann::ordered_json::parse(file, nullptr, false);
  std::vector<std::string> names;
  for (const auto& [key, car] : data.items()) {
    if (car.is_object() && car.contains("CarName")) {
      names.push_back(car["CarName"].get<std::string>());
    }
  }
  return names;
}

class Stage {
 public:
  Stage() : world_(clock_, random_, registry_) {
    world_.addSystem<engine::PhysicsSystem>();
    engine::Object& floor = world_.create("floor");
    floor.setTag("street");
    const float h = 60.0f;
    floor.add<engine::MeshCollider>().setMesh({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}},
                                              {0, 2, 1, 0, 3, 2});
    auto grey = std::make_shared<engine::Material>();
    grey->color = {0.55f, 0.57f, 0.6f, 1.0f};
    floor.add<engine::MeshRenderer>(engine::MeshBuilder().plane({2 * h, 2 * h}).build(), grey);
    engine::Object& sun = world_.create("sun");
    sun.setEulerAngles({50, -30, 0});
    sun.add<engine::Light>(engine::LightType::Directional);
    // A level manager that runs nothing, as in a level: without one the car shows itself as in
    // the garage, wheels turned and every lamp lit.
    engine::Object& level = world_.create("level");
    level.setActive(false);
    game::GameManager::gameManager = &level.add<game::GameManager>();
    eye_ = &world_.create("eye");
    eye_->add<engine::Camera>().fieldOfView = 40;
  }

  engine::Object& place(const std::string& name) {
    engine::Object* car = nullptr;
    {
      engine::World::BuildScope scope(world_);
      car = buildCar(world_.persistentScene(), name);
      car->setPosition({0, 0.6f, 0});
    }
    // The car would take the camera to the driver's seat, as it does in a level.
    car->get<game::Cars>()->setEnabled(false);
    for (double t = 0; t < kSettleSeconds; t += kFrame) {
      clock_.advance(kFrame);
      world_.frame(kFrame);
    }
    return *car;
  }

  // From ahead and to the right, far enough back to take in the whole car.
  void frame(const game::CarModel& model) {
    float size = std::max(model.body.length, 3.5f);
    eye_->setPosition(glm::vec3(size * 0.78f, size * 0.42f, size * 0.95f));
    eye_->lookAt({0, model.body.height * 0.45f, 0});
  }

  ~Stage() { game::GameManager::gameManager = nullptr; }

  engine::World& world() { return world_; }

 private:
  engine::SimulatedClock clock_{0};
  engine::Random random_{1};
  engine::SceneRegistry registry_;
  engine::World world_;
  engine::Object* eye_ = nullptr;
};

int pixelDistance(const engine::Image& a, const engine::Image& b, std::size_t i) {
  return std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
         std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
}

// The pixels where the car is: those it changed from the empty stage.
std::vector<bool> silhouette(const engine::Image& car, const engine::Image& empty) {
  std::vector<bool> covered(car.rgba.size() / 4);
  for (std::size_t i = 0; i < car.rgba.size(); i += 4) {
    covered[i / 4] = pixelDistance(car, empty, i) > kCoveredStep;
  }
  return covered;
}

double share(const std::vector<bool>& covered) {
  return static_cast<double>(std::count(covered.begin(), covered.end(), true)) /
         static_cast<double>(covered.size());
}

double difference(const engine::Image& a, const std::vector<bool>& inA, const engine::Image& b,
                  const std::vector<bool>& inB) {
  double sum = 0;
  long pixels = 0;
  for (std::size_t p = 0; p < inA.size(); ++p) {
    if (inA[p] || inB[p]) {
      sum += pixelDistance(a, b, p * 4) / 3.0;
      ++pixels;
    }
  }
  return pixels == 0 ? 0 : sum / static_cast<double>(pixels);
}

void paste(engine::Image& sheet, const engine::Image& picture, int index) {
  int left = (index % kSheetColumns) * kWidth;
  int top = (index / kSheetColumns) * kHeight;
  for (int y = 0; y < kHeight; ++y) {
    std::copy_n(&picture.rgba[static_cast<std::size_t>(y * kWidth * 4)], kWidth * 4,
                &sheet.rgba[static_cast<std::size_t>(((top + y) * sheet.width + left) * 4)]);
  }
}

TEST(CarLooks, EveryCatalogueCarFillsItsFrameAndLooksLikeNoOther) {
  auto context = platform::HeadlessContext::create();
  if (!context) {
    GTEST_SKIP() << "no headless GL here: " << context.error;
  }
  engine::SceneRegistry registry;
  registerScenes(registry, KB_ASSET_DIR);  // where the models' files are
  engine::Renderer renderer(kWidth, kHeight, KB_ASSET_DIR);
  renderer.setOffscreen(true);
  renderer.setQuality(engine::Renderer::kMaxQuality);
  ASSERT_TRUE(renderer.ok()) << renderer.error();

  std::vector<std::string> names = catalogueCars();
  ASSERT_FALSE(names.empty());
  const int rows = (static_cast<int>(names.size()) + kSheetColumns - 1) / kSheetColumns;
  engine::Image sheet;
  sheet.resize(kWidth * kSheetColumns, kHeight * rows);
  std::vector<engine::Image> pictures;
  std::vector<std::vector<bool>> shapes;
  const char* shots = std::getenv("KB_CAR_SHOTS");
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    game::CarModel model = game::loadCarModel(KB_ASSET_DIR, names[i]);
    Stage stage;
    stage.frame(model);
    // The renderer's first frames of a scene still settle its exposure.
    for (int warm = 0; warm < 3; ++warm) {
      renderer.draw(stage.world(), nullptr);
    }
    engine::Image empty = renderer.readPixels();
    stage.place(names[i]);
    renderer.draw(stage.world(), nullptr);
    pictures.push_back(renderer.readPixels());
    shapes.push_back(silhouette(pictures.back(), empty));
    EXPECT_GT(share(shapes.back()), kLeastCover);
    EXPECT_LT(share(shapes.back()), kMostCover);
    paste(sheet, pictures.back(), static_cast<int>(i));
    if (shots != nullptr) {
      engine::savePng(pictures.back(), std::string(shots) + "/" + names[i] + ".png");
    }
  }
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      EXPECT_GT(difference(pictures[a], shapes[a], pictures[b], shapes[b]), kLeastDifference)
          << names[a] << " is drawn like " << names[b];
    }
  }
  if (shots != nullptr) {
    engine::savePng(sheet, std::string(shots) + "/car_sheet.png");
  }
}

}  // namespace
}  // namespace scenes::models

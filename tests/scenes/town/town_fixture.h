#pragma once
// The town scenes loaded into a world with physics, drawn offscreen at phone resolution.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/headless_context.h"
#include "scenes/town/town_scene.h"

namespace scenes::town::test {

inline std::filesystem::path assetRoot() {
  return KB_ASSET_DIR;
}

class TownWorld {
 public:
  explicit TownWorld(const char* scene) : world_(clock_, random_, registry_) {
    registerTownScenes(registry_, assetRoot());
    world_.addSystem<engine::PhysicsSystem>();
    world_.loadScene(scene);
    world_.settle();
  }
  engine::World& world() { return world_; }
  void frame(double seconds = 1.0 / 60) { world_.frame(seconds); }

 private:
  engine::SimulatedClock clock_{0};
  engine::Random random_{1};
  engine::SceneRegistry registry_;
  engine::World world_;
};

// A headless drawing context and renderer, or a reason why this machine has none.
class Painter {
 public:
  bool open(std::string& why, int width, int height) {
    auto context = platform::HeadlessContext::create();
    if (!context) {
      why = context.error;
      return false;
    }
    context_ = std::move(context.value);
    renderer_ = std::make_unique<engine::Renderer>(width, height, assetRoot());
    renderer_->setOffscreen(true);
    renderer_->setQuality(engine::Renderer::kMaxQuality);
    why = renderer_->error();
    return renderer_->ok();
  }
  engine::Renderer& renderer() { return *renderer_; }

 private:
  std::unique_ptr<platform::HeadlessContext> context_;
  std::unique_ptr<engine::Renderer> renderer_;
};

// Where pictures go when a developer asks for them (KB_TOWN_SHOTS=/some/dir), else nowhere.
inline std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("KB_TOWN_SHOTS");
  return dir ? std::string(dir) + "/" + name + ".png" : std::string();
}

}  // namespace scenes::town::test

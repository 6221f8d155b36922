#pragma once
// A small lit street scene drawn offscreen on a headless GL context, shared by the renderer
// tests: ground, a red box ahead, a floating slab whose shadow falls on the ground, a glass
// pane, a sun and a spot light.
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/view_math.h"
#include "engine/scene/world.h"
#include "platform/headless_context.h"

namespace engine::test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};

inline Rgb pixel(const Image& image, int x, int y) {
  const std::uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
  return {p[0], p[1], p[2]};
}

inline MaterialPtr material(const glm::vec4& color) {
  auto m = std::make_shared<Material>();
  m->color = color;
  return m;
}

inline MeshPtr boxMesh(const glm::vec3& size) {
  return MeshBuilder().box(size).build();
}

class RenderScene {
 public:
  RenderScene() : world_(clock_, random_, scenes_) {}

  // False (and a reason) when this machine cannot make a GL context.
  bool open(std::string& why, int width = kWidth, int height = kHeight) {
    auto context = platform::HeadlessContext::create();
    if (!context) {
      why = context.error;
      return false;
    }
    context_ = std::move(context.value);
    renderer_ = std::make_unique<Renderer>(width, height, std::filesystem::path{});
    renderer_->setOffscreen(true);
    renderer_->setQuality(Renderer::kMaxQuality);
    why = renderer_->error();
    return renderer_->ok();
  }

  World& world() { return world_; }
  SceneRegistry& scenes() { return scenes_; }
  Renderer& renderer() { return *renderer_; }

  Object& addMesh(const char* name, MeshPtr mesh, MaterialPtr mat, const glm::vec3& at) {
    Object& o = world_.create(name);
    o.setPosition(at);
    o.add<MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
  }

  Camera& addCamera(const glm::vec3& at, const glm::vec3& euler) {
    Object& o = world_.create("camera");
    o.setPosition(at);
    o.setEulerAngles(euler);
    return o.add<Camera>();
  }

  Light& addSun(const glm::vec3& euler) {
    Object& o = world_.create("sun");
    o.setEulerAngles(euler);
    return o.add<Light>(LightType::Directional);
  }

  // Where a world point lands in the picture, in pixels from the top left.
  glm::ivec2 project(const Camera& camera, const glm::vec3& point) const {
    int width = renderer_->width();
    int height = renderer_->height();
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    CameraView view = cameraView(camera, camera.object().worldMatrix(), aspect, false);
    glm::vec4 clip = view.viewProj * glm::vec4(point, 1.0f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(width)),
            static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(height))};
  }

  Image draw(const UiDrawList* ui = nullptr) {
    renderer_->draw(world_, ui);
    return renderer_->readPixels();
  }

 private:
  SimulatedClock clock_{0};
  Random random_{1};
  SceneRegistry scenes_;
  World world_;
  std::unique_ptr<platform::HeadlessContext> context_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::test

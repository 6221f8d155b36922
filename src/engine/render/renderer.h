#pragma once
// Draws the world: every enabled camera in depth order (those that draw into pictures first),
// then the UI on top. Drawing only reads the world.
//
// Made and used with a current OpenGL ES 3.0 context. Shaders live in the code, so the asset
// root is only kept for later use. On the software rasteriser the cost is in pixels and
// triangles: renderers are culled by frustum and distance, opaque draws are grouped by material
// and drawn front to back, transparent ones back to front.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/environment.h"
#include "engine/render/image.h"

namespace engine {

class World;
struct UiDrawList;

class Renderer {
 public:
  static constexpr int kMaxQuality = 5;

  Renderer(int width, int height, std::filesystem::path assetRoot);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when the shaders did not build; error() says why and draw() then only clears.
  bool ok() const;
  const std::string& error() const;

  int width() const;
  int height() const;
  void resize(int width, int height);
  // Draws into a framebuffer object of the current size instead of the window's.
  void setOffscreen(bool offscreen);

  // 0: no shadows and a short draw distance .. 5: shadows and the cameras' full distance.
  void setQuality(int level);
  int quality() const;
  // Used when the world has no active Environment component.
  void setEnvironment(const EnvironmentSettings& settings);

  // The first part of a frame, which draws nothing on screen: reads the world and draws the
  // sun's shadow map. A host that shows the last picture between the two parts lets the
  // rasteriser finish that picture while this part is worked out.
  void prepare(const World& world);
  // Draws the frame, after prepare() for the same world unchanged (or it prepares first).
  void draw(const World& world, const UiDrawList* ui);
  // Waits until everything drawn so far is in its framebuffer.
  void finish();
  // The last drawn frame, rows from the top.
  Image readPixels();

  // What the cameras and the UI drew last frame; the sun's shadow pass is counted apart.
  int lastTriangles() const;
  int lastDrawCalls() const;
  int lastShadowTriangles() const;

  // What is held on the GPU for the world: one vertex array per mesh, textures of pictures,
  // and framebuffers of the cameras that draw into pictures.
  struct GpuObjects {
    std::size_t meshes = 0;
    std::size_t pictures = 0;
    std::size_t targets = 0;
  };
  GpuObjects gpuObjects() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Writes an Image as a PNG file; false when the file cannot be written.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine

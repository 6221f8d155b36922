/*
 * Runs a frame in two steps over one shared State. prepare() drops stale GPU copies when due,
 * gathers the world into a FrameScene and draws the sun's shadow map. draw() clears the screen,
 * runs the cameras that fill pictures, then the screen cameras, then the UI, and prepares first if
 * that has not been done for this world. Each camera goes through drawCamera(), which settles
 * framebuffer, pixel rectangle, clearing and fog before the scene pass takes over.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/frame_scene.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/quality.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

namespace {

constexpr int kDefaultQuality = 3;
// Casters up to this far towards the sun from the shadowed area still land in the map.
constexpr float kCasterReachMetres = 150.0f;
// Shadows fade out over the last fifth of their distance instead of ending at a line.
constexpr float kShadowFadeShare = 0.8f;
// Haze starts no later than this share of the draw distance, so culled things melt away.
constexpr float kFogStartShare = 0.5f;
// GPU copies of meshes and pictures nothing draws any more are let go this often, and at once
// after a scene is built or unloaded, when a whole scene's worth of them has just gone.
constexpr long kFramesBetweenCollections = 240;

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Rounds edges rather than sizes, so viewports sharing an edge meet without gap or overlap: two
// halves of 101 pixels become 0 to 51 and 51 to 101. A rectangle wholly outside the target is
// clamped to zero size, which the callers skip.
PixelRect viewportPixels(const glm::vec4& rect, int width, int height) {
  auto edge = [](float share, int size) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(size)));
  };
  PixelRect r;
  r.x = edge(rect.x, width);
  r.y = edge(rect.y, height);
  r.width = edge(rect.x + rect.z, width) - r.x;
  r.height = edge(rect.y + rect.w, height) - r.y;
  return r;
}

}  // namespace

struct Renderer::State {
  int width = 0;
  int height = 0;
  std::filesystem::path assets;
  bool offscreen = false;
  int quality = kDefaultQuality;
  EnvironmentSettings environment;
  bool ok = false;
  std::string error;

  gl::MeshCache meshes;
  gl::TextureCache textures;
  gl::ScenePass scene;
  gl::UiPass ui;
  gl::Framebuffer screen;
  gl::ShadowMap shadowMap;
  // The map is keyed by raw address, which a new Image can reuse once the old one is freed. The
  // weak owner tells the two apart without keeping the picture alive.
  struct Target {
    std::weak_ptr<const Image> owner;
    std::unique_ptr<gl::Framebuffer> framebuffer;
  };
  std::unordered_map<const Image*, Target> targets;
  FrameScene frame;
  gl::ShadowInput shadow;
  const World* prepared = nullptr;  // the world the frame and shadow were read from, until drawn
  gl::PassStats stats;
  gl::PassStats shadowStats;
  long frames = 0;
  std::uint64_t sceneChanges = 0;  // the world's count when the caches were last collected

  // setQuality() clamps to 0..5, which matches the table's six entries; a new level has to change
  // both.
  const QualityLevel& level() const { return kQualityLevels[quality]; }
  GLuint screenFramebuffer();
  const CameraItem* mainCamera() const;
  gl::ShadowInput shadowPass(const CameraItem* main);
  void drawCamera(const CameraItem& item, const gl::ShadowInput& shadow);
  gl::Framebuffer* targetFor(const ImagePtr& image);
  void collect();
};

// Framebuffer 0 is the window's own. The offscreen one is asked for the current size at each use,
// which is why resize() and setOffscreen() only store values.
GLuint Renderer::State::screenFramebuffer() {
  if (!offscreen) {
    return 0;
  }
  if (!screen.ensure(width, height, false)) {
    spdlog::error("offscreen framebuffer {}x{} is incomplete", width, height);
  }
  return screen.id();
}

// The camera the sun's map is fitted to: the biggest one on screen, the lowest depth on a tie.
const CameraItem* Renderer::State::mainCamera() const {
  const CameraItem* best = nullptr;
  float bestArea = 0.0f;
  for (const CameraItem& item : frame.cameras) {
    const Camera& camera = *item.camera;
    float area = camera.viewport.z * camera.viewport.w;
    // Strictly greater keeps the first of equal cameras, so the tie rule rests on the frame
    // listing cameras in depth order. A viewport with no area is never picked.
    if (!camera.target && area > bestArea) {
      best = &item;
      bestArea = area;
    }
  }
  return best;
}

// Fits and draws the sun's map for one camera. Each early return hands back an input still at its
// defaults; enabled is set only once a map has been drawn.
gl::ShadowInput Renderer::State::shadowPass(const CameraItem* main) {
  gl::ShadowInput input;
  const SunItem& sun = frame.sun;
  if (!level().shadows || !sun.present || !sun.castShadows || main == nullptr ||
      main->camera->orthographic) {
    return input;
  }
  const Camera& camera = *main->camera;
  PixelRect rect = viewportPixels(camera.viewport, width, height);
  if (rect.width <= 0 || rect.height <= 0 || !shadowMap.ensure(kShadowMapSize)) {
    return input;
  }
  float aspect = static_cast<float>(rect.width) / static_cast<float>(rect.height);
  CameraView view = cameraView(camera, main->pose, aspect, false);
  // At quality 3 with a farPlane of 500 this is 70 m, so shadows fade from 56 m to 70 m.
  float distance = std::min(level().shadowDistance, camera.farPlane);
  input.view = fitSunShadow(view, camera.fieldOfView, camera.nearPlane, distance, sun.towardSun,
                            kShadowMapSize, kCasterReachMetres);
  Frustum receivers = shadowReceivers(view, distance);
  scene.drawShadowMap(frame, input.view, receivers, kCasterReachMetres, view.position, shadowMap,
                      meshes, textures, shadowStats);
  input.enabled = true;
  input.depthTexture = shadowMap.depthTexture();
  input.fadeStart = distance * kShadowFadeShare;
  input.fadeEnd = distance;
  return input;
}

// Finds or makes the framebuffer behind a picture and hands its colour texture to the texture
// cache under the same image. Null means the framebuffer is incomplete, and drawCamera() then
// skips that camera.
gl::Framebuffer* Renderer::State::targetFor(const ImagePtr& image) {
  Target& target = targets[image.get()];
  if (target.owner.lock() != image || !target.framebuffer) {
    target.owner = image;
    target.framebuffer = std::make_unique<gl::Framebuffer>();
  }
  if (!target.framebuffer->ensure(image->width, image->height, true)) {
    spdlog::error("render target {}x{} is incomplete", image->width, image->height);
    return nullptr;
  }
  textures.adopt(image, target.framebuffer->colorTexture());
  return target.framebuffer.get();
}

void Renderer::State::drawCamera(const CameraItem& item, const gl::ShadowInput& shadow) {
  const Camera& camera = *item.camera;
  int targetWidth = width;
  int targetHeight = height;
  bool flipped = false;
  if (camera.target) {
    if (camera.target->width <= 0 || camera.target->height <= 0) {
      return;
    }
    gl::Framebuffer* framebuffer = targetFor(camera.target);
    if (framebuffer == nullptr) {
      return;
    }
    framebuffer->bind();
    targetWidth = camera.target->width;
    targetHeight = camera.target->height;
    flipped = true;  // so the picture's rows come out top first, like every Image
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
  }
  PixelRect rect = viewportPixels(camera.viewport, targetWidth, targetHeight);
  if (rect.width <= 0 || rect.height <= 0) {
    return;
  }
  if (flipped) {
    // The drawing is upside down, so its rectangle must be too: in a picture 100 high, a viewport
    // at y 0 and 30 high moves to y 70.
    rect.y = targetHeight - rect.y - rect.height;
  }
  glViewport(rect.x, rect.y, rect.width, rect.height);
  // glClear ignores the viewport but obeys the scissor. Without it, one camera's clear would wipe
  // what others drew elsewhere in the target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.width, rect.height);

  gl::CameraPass pass;
  float aspect = static_cast<float>(rect.width) / static_cast<float>(rect.height);
  pass.view = cameraView(camera, item.pose, aspect, flipped);
  pass.cullingMask = camera.cullingMask;
  pass.drawDistance = std::min(camera.farPlane, level().drawDistance);
  pass.flipped = flipped;
  // Fog must be full by the distance at which things are culled. At quality 3, with a farPlane of
  // 1000 and fog set from 200 to 600, it ends at 380 and starts at 190.
  pass.fogEnd = std::min(frame.environment.fogEnd, pass.drawDistance);
  pass.fogStart = std::min(frame.environment.fogStart, pass.fogEnd * kFogStartShare);

  // glClear leaves depth untouched while depth writes are masked off, so the mask goes on before
  // the clear.
  glDepthMask(GL_TRUE);
  switch (camera.clear) {
    case ClearMode::Sky:
      glClear(GL_DEPTH_BUFFER_BIT);  // the sky itself is drawn behind the opaque meshes
      break;
    case ClearMode::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b,
                   camera.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }
  bool sky = camera.clear == ClearMode::Sky;
  scene.drawCamera(frame, pass, shadow, sky, meshes, textures, stats);
  glDisable(GL_SCISSOR_TEST);

  // Copies the whole target, not just the viewport, back into the Image. glReadPixels waits for
  // the drawing to end, so only cameras that ask for it pay. The rows already run top first and
  // need no turning.
  if (camera.target && camera.readBack) {
    Image& picture = *camera.target;
    picture.rgba.resize(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetWidth, targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    picture.touch();
  }
}

void Renderer::State::collect() {
  meshes.collect();
  textures.collect();
  for (auto it = targets.begin(); it != targets.end();) {
    // erase() returns the next iterator, so the loop never steps from an erased entry.
    it = it->second.owner.expired() ? targets.erase(it) : std::next(it);
  }
}

Renderer::Renderer(int width, int height, std::filesystem::path assetRoot)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  // At least one pixel a side, so neither an aspect ratio nor a framebuffer meets a zero size.
  s.width = std::max(width, 1);
  s.height = std::max(height, 1);
  s.assets = std::move(assetRoot);
  // The UI pass is not built if the scene pass fails, so the error is that of the first failure.
  // Nothing is thrown; callers have to ask ok().
  s.ok = s.scene.build(s.error) && s.ui.build(s.error);
  if (!s.ok) {
    spdlog::error("renderer: {}", s.error);
  }
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
Renderer::~Renderer() = default;

bool Renderer::ok() const {
  return state_->ok;
}
const std::string& Renderer::error() const {
  return state_->error;
}
int Renderer::width() const {
  return state_->width;
}
int Renderer::height() const {
  return state_->height;
}

void Renderer::resize(int width, int height) {
  state_->width = std::max(width, 1);
  state_->height = std::max(height, 1);
}

void Renderer::setOffscreen(bool offscreen) {
  state_->offscreen = offscreen;
}

void Renderer::setQuality(int level) {
  state_->quality = std::clamp(level, 0, kMaxQuality);
}
int Renderer::quality() const {
  return state_->quality;
}

void Renderer::setEnvironment(const EnvironmentSettings& settings) {
  state_->environment = settings;
}

void Renderer::prepare(const World& world) {
  State& s = *state_;
  // Cleared before the early return, so an older frame cannot pass for this one.
  s.prepared = nullptr;
  if (!s.ok) {
    return;
  }
  ++s.frames;
  if (world.sceneChanges() != s.sceneChanges || s.frames % kFramesBetweenCollections == 0) {
    s.sceneChanges = world.sceneChanges();
    s.collect();
  }
  gatherFrame(world, s.environment, s.frame);
  s.shadowStats = {};
  s.shadow = s.shadowPass(s.mainCamera());
  // Set last, when frame and shadow are both complete. The frame refers to cameras by pointer, so
  // the world must stay as it is until draw().
  s.prepared = &world;
}

void Renderer::draw(const World& world, const UiDrawList* ui) {
  State& s = *state_;
  if (s.prepared != &world) {
    prepare(world);
  }
  // One prepare() serves one draw(). Left set, a second draw() of the same world would show the
  // old frame again.
  s.prepared = nullptr;
  s.stats = {};
  glBindFramebuffer(GL_FRAMEBUFFER, s.screenFramebuffer());
  glViewport(0, 0, s.width, s.height);
  // A scissor or depth mask left over from earlier drawing would limit the clear below.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!s.ok) {
    return;
  }
  const gl::ShadowInput& shadow = s.shadow;
  // Pictures first, so screen cameras that show them see this frame's drawing.
  for (const CameraItem& item : s.frame.cameras) {
    if (item.camera->target) {
      s.drawCamera(item, shadow);
    }
  }
  for (const CameraItem& item : s.frame.cameras) {
    if (!item.camera->target) {
      s.drawCamera(item, shadow);
    }
  }
  if (ui != nullptr) {
    // If no screen camera ran, the last picture's framebuffer is still bound and the UI would land
    // in it.
    glBindFramebuffer(GL_FRAMEBUFFER, s.screenFramebuffer());
    s.ui.draw(*ui, s.width, s.height, s.textures, s.stats);
  }
  // The rest of the frame goes to the rasteriser now, not when the host shows it.
  glFlush();
}

void Renderer::finish() {
  glFinish();
}

// Waits for the GPU. When drawing to the window, call it before the host swaps buffers, as the
// back buffer need not keep its contents afterwards.
Image Renderer::readPixels() {
  State& s = *state_;
  Image image;
  image.resize(s.width, s.height);
  glBindFramebuffer(GL_FRAMEBUFFER, s.screenFramebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL counts rows from the bottom; an Image from the top.
  auto rowBytes = static_cast<size_t>(s.width) * 4;
  for (int y = 0; y < s.height; ++y) {
    const std::uint8_t* from = bottomUp.data() + static_cast<size_t>(s.height - 1 - y) * rowBytes;
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * rowBytes, from, rowBytes);
  }
  return image;
}

// Targets of pictures that have died still count until the next collect().
Renderer::GpuObjects Renderer::gpuObjects() const {
  return {state_->meshes.size(), state_->textures.size(), state_->targets.size()};
}

int Renderer::lastTriangles() const {
  return state_->stats.triangles;
}
int Renderer::lastDrawCalls() const {
  return state_->stats.drawCalls;
}
// Reset in prepare(), while the other counts are reset in draw(); between the two calls this one
// already belongs to the new frame.
int Renderer::lastShadowTriangles() const {
  return state_->shadowStats.triangles;
}

}  // namespace engine

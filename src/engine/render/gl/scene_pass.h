#pragma once
// Draws the world's meshes: the sun's shadow map, the sky, and each camera's view with lighting,
// shadows, haze and blending.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/frame_scene.h"
#include "engine/render/gl/lamp_reach.h"
#include "engine/render/gl/lit_variants.h"
#include "engine/render/gl/program.h"
#include "engine/render/view_math.h"

namespace engine {
struct Material;
}

namespace engine::gl {

struct GpuMesh;
class MeshCache;
class ShadowMap;
class TextureCache;

struct PassStats {
  int triangles = 0;
  int drawCalls = 0;
};

struct ShadowInput {
  bool enabled = false;
  GLuint depthTexture = 0;
  SunShadowView view;
  float fadeStart = 0.0f;  // metres from the camera where shadows begin to fade out
  float fadeEnd = 1.0f;
};

struct CameraPass {
  CameraView view;
  std::uint32_t cullingMask = 0xffffffffu;
  float drawDistance = 1000.0f;
  bool flipped = false;  // drawn upside down into a render target
  float fogStart = 0.0f;
  float fogEnd = 1.0f;
};

class ScenePass {
 public:
  bool build(std::string& error);

  // Draws the casters whose shadow can land inside `receivers`, each in the model it shows at
  // its distance from `viewer`.
  void drawShadowMap(const FrameScene& frame, const SunShadowView& sun, const Frustum& receivers,
                     float casterReach, const glm::vec3& viewer, ShadowMap& map, MeshCache& meshes,
                     TextureCache& textures, PassStats& stats);
  // `sky`: fill what the opaque meshes leave uncovered with the sky gradient.
  void drawCamera(const FrameScene& frame, const CameraPass& pass, const ShadowInput& shadow,
                  bool sky, MeshCache& meshes, TextureCache& textures, PassStats& stats);

 private:
  struct Visible {
    const DrawItem* item;
    const MeshPtr* mesh;  // the item's own or its far one
    float distance;
    float groupDistance;  // nearest distance of any draw with the same material
  };
  // This camera pass's uniforms, sent to each variant the first time it draws in the pass.
  struct FrameUniforms {
    glm::mat4 viewProj{1.0f};
    glm::vec3 cameraPos{0.0f}, sunDir{0, 1, 0}, sunColor{0.0f};
    glm::vec3 ambientSky{0.0f}, ambientGround{0.0f}, skyTop{0.0f}, skyHorizon{0.0f};
    glm::vec3 fogColor{0.0f};
    glm::vec2 fogRange{0.0f}, shadowFade{0.0f};
    float shadowEnd = 0.0f;  // metres from the camera where shadows have faded out
    float exposure = 1.0f;
    glm::mat4 shadowMatrix{1.0f};
    float shadowNormalOffset = 0.0f;
    bool shadows = false;
    glm::vec4 groundLightRect{0.0f};    // corner, 1 / size
    glm::vec3 groundLightHeight{0.0f};  // base, span, scale
    bool groundLight = false;           // a ground light map is bound
  };

  void drawSky(const CameraView& view, const FrameScene& frame);
  void collect(const FrameScene& frame, const CameraPass& pass);
  void setFrameUniforms(const FrameScene& frame, const CameraPass& pass, const ShadowInput& shadow);
  void bindGroundLight(const GroundLightMap& map, TextureCache& textures);
  unsigned bindMaterial(const Material& material, TextureCache& textures);
  LitVariant* useVariant(unsigned features, const Material& material);
  void sendFrame(LitVariant& variant);
  void sendMaterial(LitVariant& variant, const Material& material);
  void setBlendState(const Material& material, bool flipped);
  // The lamps that light `bounds`, leaving out the baked ones when `baked` says the draw takes
  // the ground light map.
  void findSpots(const Bounds& bounds, bool baked);
  void sendSpots(LitVariant& variant);
  void sendModel(LitVariant& variant, const DrawItem& item, unsigned features);
  void drawCells(const DrawItem& item, const GpuMesh& gpu, unsigned features,
                 const Material& material, PassStats& stats);
  // Draws `count` indices from `first` of the bound mesh.
  void drawIndices(GLsizei first, GLsizei count, PassStats& stats);
  void drawRange(const DrawItem& item, unsigned features, const Material& material, GLsizei first,
                 GLsizei count, PassStats& stats);
  void drawDepth(const std::vector<Visible>& list, const CameraPass& pass, MeshCache& meshes);
  void drawItem(const DrawItem& item, const GpuMesh& gpu, unsigned features,
                const Material& material, PassStats& stats);
  // Whether a world box is in this camera pass's view.
  auto inView() const {
    return [this](const Bounds& box) { return frustum_.intersects(box); };
  }
  void drawList(const std::vector<Visible>& list, const CameraPass& pass, MeshCache& meshes,
                TextureCache& textures, PassStats& stats);

  LitVariants lit_;
  Program shadow_;
  Program shadowCutout_;
  Program sky_;
  FrameUniforms frame_;
  long passNumber_ = 0;
  int unflushedTriangles_ = 0;
  LitVariant* active_ = nullptr;  // the variant in use
  bool reportedFailure_ = false;
  std::vector<Visible> opaque_;
  std::vector<Visible> blended_;
  std::vector<const SpotItem*> spots_;      // lights in this camera's view, nearest first
  std::vector<LampReach> reach_;            // what each of those can light
  std::vector<const SpotItem*> itemSpots_;  // the ones lighting the current draw
  std::vector<const SpotItem*> cellSpots_;  // the ones lighting the cell being looked at
  Frustum frustum_;                         // this camera pass's
};

}  // namespace engine::gl

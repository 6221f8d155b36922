#include "engine/render/gl/scene_pass.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/lamp_reach.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/material.h"

namespace engine::gl {

namespace {

constexpr int kMaxSpotsPerDraw = static_cast<int>(kLitMaxSpots);
constexpr int kTextureUnit = LitVariants::kTextureUnit;
constexpr int kEmissionUnit = LitVariants::kEmissionUnit;
constexpr int kShadowUnit = LitVariants::kShadowUnit;
constexpr int kGroundLightUnit = LitVariants::kGroundLightUnit;
// The plainest variant, built up front so a driver that cannot build the lit shader shows at once.
constexpr unsigned kPlainLit = kLitFog;
// Depth bias of the shadow pass: constant and by slope, in depth-buffer steps.
constexpr float kShadowBiasSlope = 2.0f;
constexpr float kShadowBiasUnits = 4.0f;
// Shadows may fall this far below the foot of their caster (slopes, kerbs, steps) and still show.
constexpr float kShadowDrop = 12.0f;
// Triangles sent between flushes: small parts keep the rasteriser busy sooner, but each part
// costs it a pass over every tile.
constexpr int kTrianglesPerFlush = 4000;
// The depth pass's offset behind the lit pass, by slope and in depth-buffer steps.
constexpr float kDepthPassSlope = 1.0f;
constexpr float kDepthPassUnits = 4.0f;
// Receivers look up the map this many texels out along their normal.
constexpr float kNormalOffsetTexels = 1.5f;
// Gloss up to this adds a sheen too faint to see, for the cost of a highlight and a reflection
// on every pixel: such surfaces are drawn matte.
constexpr float kFaintGloss = 0.1f;

// A draw no lamp reaches takes the variant without the light loop.
unsigned withSpotCount(unsigned features, std::size_t spots) {
  features &= ~kLitSpotCountMask;
  if (spots == 0) {
    return features & ~kLitSpots;
  }
  return features | (static_cast<unsigned>(spots) << kLitSpotCountShift);
}

// Whether every light of `part` is in `whole` too (both lists hold at most a few).
bool within(const std::vector<const SpotItem*>& part, const std::vector<const SpotItem*>& whole) {
  return std::all_of(part.begin(), part.end(), [&whole](const SpotItem* spot) {
    return std::find(whole.begin(), whole.end(), spot) != whole.end();
  });
}

bool isBlended(const Material& m) {
  return m.blend == BlendMode::Transparent || m.blend == BlendMode::Additive;
}

void uniform3(GLint at, const glm::vec3& v) {
  glUniform3fv(at, 1, glm::value_ptr(v));
}

}  // namespace

bool ScenePass::build(std::string& error) {
  std::string shadowVertex = variantSource(kShadowVertex, 0);
  std::string shadowFragment = variantSource(kShadowFragment, 0);
  std::string cutoutVertex = variantSource(kShadowVertex, kLitCutout);
  std::string cutoutFragment = variantSource(kShadowFragment, kLitCutout);
  if (lit_.get(kPlainLit, error) == nullptr ||
      !shadow_.build(shadowVertex.c_str(), shadowFragment.c_str(), error) ||
      !shadowCutout_.build(cutoutVertex.c_str(), cutoutFragment.c_str(), error) ||
      !sky_.build(kSkyVertex, kSkyFragment, error)) {
    return false;
  }
  shadowCutout_.use();
  glUniform1i(shadowCutout_.uniform("uTexture"), kTextureUnit);
  return true;
}

void ScenePass::drawShadowMap(const FrameScene& frame, const SunShadowView& sun,
                              const Frustum& receivers, float casterReach, const glm::vec3& viewer,
                              ShadowMap& map, MeshCache& meshes, TextureCache& textures,
                              PassStats& stats) {
  map.bind();
  glViewport(0, 0, map.size(), map.size());
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both sides cast: single-sided ground and signs still throw shadows.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kShadowBiasSlope, kShadowBiasUnits);
  for (Program* program : {&shadowCutout_, &shadow_}) {
    program->use();
    glUniformMatrix4fv(program->uniform("uLightViewProj"), 1, GL_FALSE,
                       glm::value_ptr(sun.viewProj));
  }
  Frustum volume = Frustum::fromMatrix(sun.viewProj);
  GLint solidModelAt = shadow_.uniform("uModel");
  GLint cutoutModelAt = shadowCutout_.uniform("uModel");
  Program* program = &shadow_;
  const Material* current = nullptr;
  for (const DrawItem& item : frame.items) {
    if (!item.castShadows || !volume.intersects(item.bounds)) {
      continue;
    }
    Bounds shade = shadowVolume(item.bounds, frame.sun.towardSun, kShadowDrop, casterReach);
    if (!receivers.intersects(shade)) {
      continue;
    }
    const MeshPtr* mesh = meshAt(item, item.bounds.distanceTo(viewer));
    const GpuMesh* gpu = mesh != nullptr ? meshes.get(*mesh) : nullptr;
    if (gpu == nullptr) {
      continue;
    }
    const Material& material = *item.part->material;
    if (&material != current) {
      current = &material;
      bool cutout = material.blend == BlendMode::Cutout &&
                    textures.bind(material.texture, kTextureUnit, Wrap::Repeat);
      Program* wanted = cutout ? &shadowCutout_ : &shadow_;
      if (wanted != program) {
        program = wanted;
        program->use();
      }
      if (cutout) {
        glUniform1f(program->uniform("uCutoff"), material.alphaCutoff);
        glUniform1f(program->uniform("uAlpha"), material.color.a);
        glUniform2fv(program->uniform("uUvScale"), 1, glm::value_ptr(material.uvScale));
        glUniform2fv(program->uniform("uUvOffset"), 1, glm::value_ptr(material.uvOffset));
      }
    }
    GLint modelAt = program == &shadow_ ? solidModelAt : cutoutModelAt;
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(gpu->vertexArray);
    auto wanted = [&](const Bounds& cell) {
      return volume.intersects(cell) && receivers.intersects(shadowVolume(
                                            cell, frame.sun.towardSun, kShadowDrop, casterReach));
    };
    drawWantedCells(gpu->clusters, gpu->indexCount, item.model, wanted,
                    [&](GLsizei first, GLsizei count) { drawIndices(first, count, stats); });
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// A software rasteriser starts on a framebuffer's triangles only once they are flushed, so the
// frame is handed over in parts: its threads shade the first part of the view while the rest is
// still being sent.
void ScenePass::drawIndices(GLsizei first, GLsizei count, PassStats& stats) {
  auto offset = static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
  stats.triangles += count / 3;
  ++stats.drawCalls;
  unflushedTriangles_ += count / 3;
  if (unflushedTriangles_ >= kTrianglesPerFlush) {
    glFlush();
    unflushedTriangles_ = 0;
  }
}

void ScenePass::drawSky(const CameraView& view, const FrameScene& frame) {
  const EnvironmentSettings& env = frame.environment;
  sky_.use();
  glm::mat4 inverse = glm::inverse(view.viewProj);
  glUniformMatrix4fv(sky_.uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
  uniform3(sky_.uniform("uTop"), env.skyTop);
  uniform3(sky_.uniform("uHorizon"), env.skyHorizon);
  uniform3(sky_.uniform("uGround"), env.ground);
  uniform3(sky_.uniform("uSunDir"), frame.sun.towardSun);
  glm::vec3 glow = frame.sun.present ? env.sunGlow : glm::vec3(0.0f);
  uniform3(sky_.uniform("uSunGlow"), glow);
  // Drawn at the far plane after the opaque meshes, so the depth test skips covered pixels.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePass::collect(const FrameScene& frame, const CameraPass& pass) {
  opaque_.clear();
  blended_.clear();
  frustum_ = Frustum::fromMatrix(pass.view.viewProj);
  const Frustum& frustum = frustum_;
  for (const DrawItem& item : frame.items) {
    bool onLayer = item.layer >= 0 && item.layer < 32 && (pass.cullingMask >> item.layer) & 1u;
    if (!onLayer) {
      continue;
    }
    float distance = item.bounds.distanceTo(pass.view.position);
    float limit = pass.drawDistance;
    if (item.cullDistance > 0.0f) {
      limit = std::min(limit, item.cullDistance);
    }
    const MeshPtr* mesh = meshAt(item, distance);
    if (mesh == nullptr || distance > limit || !frustum.intersects(item.bounds)) {
      continue;
    }
    if (isBlended(*item.part->material)) {
      float centre = glm::length(item.bounds.center() - pass.view.position);
      blended_.push_back({&item, mesh, centre, 0.0f});
    } else {
      opaque_.push_back({&item, mesh, distance, 0.0f});
    }
  }
  // Opaque: materials in order of their nearest draw, front to back inside each, so both state
  // changes and hidden pixels stay few.
  std::unordered_map<const Material*, float> nearest;
  for (const Visible& v : opaque_) {
    auto [it, added] = nearest.try_emplace(v.item->part->material.get(), v.distance);
    if (!added) {
      it->second = std::min(it->second, v.distance);
    }
  }
  for (Visible& v : opaque_) {
    v.groupDistance = nearest[v.item->part->material.get()];
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const Visible& a, const Visible& b) {
    if (a.groupDistance != b.groupDistance) {
      return a.groupDistance < b.groupDistance;
    }
    if (a.item->part->material != b.item->part->material) {
      return a.item->part->material < b.item->part->material;
    }
    return a.distance < b.distance;
  });
  std::sort(blended_.begin(), blended_.end(),
            [](const Visible& a, const Visible& b) { return a.distance > b.distance; });

  spots_.clear();
  for (const SpotItem& spot : frame.spots) {
    glm::vec4 ball = lampReach(spot).ball;
    if (frustum.intersectsSphere(glm::vec3(ball), ball.w)) {
      spots_.push_back(&spot);
    }
  }
  const glm::vec3 eye = pass.view.position;
  std::sort(spots_.begin(), spots_.end(), [&eye](const SpotItem* a, const SpotItem* b) {
    return glm::length(a->position - eye) < glm::length(b->position - eye);
  });
  reach_.clear();
  for (const SpotItem* spot : spots_) {
    reach_.push_back(lampReach(*spot));
  }
}

void ScenePass::setFrameUniforms(const FrameScene& frame, const CameraPass& pass,
                                 const ShadowInput& shadow) {
  const EnvironmentSettings& env = frame.environment;
  FrameUniforms& f = frame_;
  f.viewProj = pass.view.viewProj;
  f.cameraPos = pass.view.position;
  f.sunDir = frame.sun.towardSun;
  f.sunColor = frame.sun.present ? frame.sun.color : glm::vec3(0.0f);
  f.ambientSky = linearColor(env.ambientSky) * env.ambientIntensity;
  f.ambientGround = linearColor(env.ambientGround) * env.ambientIntensity;
  f.skyTop = linearColor(env.skyTop);
  f.skyHorizon = linearColor(env.skyHorizon);
  f.fogColor = env.fogColor;
  float fogLength = std::max(pass.fogEnd - pass.fogStart, 0.01f);
  f.fogRange = {pass.fogStart, 1.0f / fogLength};
  f.exposure = env.exposure;
  f.shadows = shadow.enabled;
  f.shadowMatrix = shadow.view.lookup;
  f.shadowNormalOffset = shadow.view.texelMetres * kNormalOffsetTexels;
  float fadeLength = std::max(shadow.fadeEnd - shadow.fadeStart, 0.01f);
  f.shadowFade = {shadow.fadeStart, 1.0f / fadeLength};
  f.shadowEnd = shadow.fadeStart + fadeLength;
  ++passNumber_;
  active_ = nullptr;
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.enabled ? shadow.depthTexture : 0);
  glBindSampler(kShadowUnit, 0);
}

void ScenePass::bindGroundLight(const GroundLightMap& map, TextureCache& textures) {
  FrameUniforms& f = frame_;
  f.groundLight = textures.bind(map.image, kGroundLightUnit, Wrap::Clamp);
  if (f.groundLight) {
    f.groundLightRect = glm::vec4(map.origin, 1.0f / glm::max(map.size, glm::vec2(1e-3f)));
    f.groundLightHeight = glm::vec3(map.heightBase, map.heightSpan, kGroundLightScale);
  }
}

void ScenePass::sendFrame(LitVariant& variant) {
  const FrameUniforms& f = frame_;
  const LitLocations& at = variant.at;
  glUniformMatrix4fv(at.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
  uniform3(at.cameraPos, f.cameraPos);
  uniform3(at.sunDir, f.sunDir);
  uniform3(at.sunColor, f.sunColor);
  uniform3(at.ambientSky, f.ambientSky);
  uniform3(at.ambientGround, f.ambientGround);
  uniform3(at.skyTop, f.skyTop);
  uniform3(at.skyHorizon, f.skyHorizon);
  uniform3(at.fogColor, f.fogColor);
  glUniform2fv(at.fogRange, 1, glm::value_ptr(f.fogRange));
  glUniform1f(at.exposure, f.exposure);
  glUniformMatrix4fv(at.shadowMatrix, 1, GL_FALSE, glm::value_ptr(f.shadowMatrix));
  glUniform1f(at.shadowNormalOffset, f.shadowNormalOffset);
  glUniform2fv(at.shadowFade, 1, glm::value_ptr(f.shadowFade));
  glUniform4fv(at.groundLightRect, 1, glm::value_ptr(f.groundLightRect));
  uniform3(at.groundLightHeight, f.groundLightHeight);
  variant.pass = passNumber_;
  variant.material = nullptr;
  variant.spots.assign(1, nullptr);  // forces the first draw to send its lights
}

void ScenePass::sendMaterial(LitVariant& variant, const Material& m) {
  const LitLocations& at = variant.at;
  glm::vec4 color(linearColor(glm::vec3(m.color)), m.color.a);
  glUniform4fv(at.color, 1, glm::value_ptr(color));
  uniform3(at.emission, linearColor(m.emission));
  glUniform2fv(at.uvScale, 1, glm::value_ptr(m.uvScale));
  glUniform2fv(at.uvOffset, 1, glm::value_ptr(m.uvOffset));
  glUniform1f(at.gloss, std::clamp(m.gloss, 0.0f, 1.0f));
  glUniform1f(at.cutoff, m.alphaCutoff);
  variant.material = &m;
}

// Binds the material's textures and answers the variant its draws take in this pass.
unsigned ScenePass::bindMaterial(const Material& m, TextureCache& textures) {
  unsigned features = 0;
  if (textures.bind(m.texture, kTextureUnit, Wrap::Repeat)) {
    features |= kLitTexture;
  }
  // A mask over no glow (windows by day) would be read for nothing.
  bool glows = m.emission != glm::vec3(0.0f);
  if (glows && textures.bind(m.emissionTexture, kEmissionUnit, Wrap::Repeat)) {
    features |= kLitEmissionMap;
  }
  if (m.blend == BlendMode::Cutout) {
    features |= kLitCutout;
  } else if (m.blend == BlendMode::Additive) {
    features |= kLitAdditive;
  }
  if (m.fog) {
    features |= kLitFog;
  }
  if (m.unlit) {
    return features | kLitUnlit;
  }
  if (m.gloss > kFaintGloss) {
    features |= kLitGloss;
  } else if (m.groundLight && frame_.groundLight) {
    features |= kLitGroundLight;
  }
  if (frame_.shadows && m.receiveShadows) {
    features |= kLitShadows;
  }
  // Each draw then takes the variant for the number of lamps that reach it (see drawList).
  if (!spots_.empty()) {
    features |= kLitSpots;
  }
  return features;
}

LitVariant* ScenePass::useVariant(unsigned features, const Material& material) {
  std::string error;
  LitVariant* variant = lit_.get(features, error);
  if (variant == nullptr) {
    if (!reportedFailure_) {
      spdlog::error("lit shader variant {:#x}: {}", features, error);
      reportedFailure_ = true;
    }
    return nullptr;
  }
  if (variant != active_) {
    variant->program.use();
    active_ = variant;
  }
  if (variant->pass != passNumber_) {
    sendFrame(*variant);
  }
  if (variant->material != &material) {
    sendMaterial(*variant, material);
  }
  return variant;
}

void ScenePass::setBlendState(const Material& m, bool flipped) {
  if (m.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  // Front faces wind clockwise on screen in this left-handed space; flipping y mirrors that.
  glFrontFace(flipped ? GL_CCW : GL_CW);
  switch (m.blend) {
    case BlendMode::Opaque:
    case BlendMode::Cutout:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

void ScenePass::findSpots(const Bounds& bounds, bool baked) {
  itemSpots_.clear();
  for (std::size_t i = 0; i < spots_.size(); ++i) {
    if (baked && spots_[i]->baked) {
      continue;
    }
    if (lampReaches(*spots_[i], reach_[i], bounds)) {
      itemSpots_.push_back(spots_[i]);
      if (static_cast<int>(itemSpots_.size()) == kMaxSpotsPerDraw) {
        break;
      }
    }
  }
}

void ScenePass::sendSpots(LitVariant& variant) {
  if (itemSpots_ == variant.spots) {
    return;
  }
  variant.spots = itemSpots_;
  glm::vec4 pos[kMaxSpotsPerDraw];
  glm::vec4 dir[kMaxSpotsPerDraw];
  glm::vec4 col[kMaxSpotsPerDraw];
  glm::vec4 shape[kMaxSpotsPerDraw];
  auto count = static_cast<GLsizei>(itemSpots_.size());
  for (GLsizei i = 0; i < count; ++i) {
    const SpotItem& s = *itemSpots_[static_cast<size_t>(i)];
    float floor = lampReach(s).floor;
    // Shares worked out here once, not on every pixel (see the lit shader's light loop).
    pos[i] = glm::vec4(s.position, 1.0f / (s.range * s.range));
    dir[i] = glm::vec4(s.direction, s.cosOuter);
    float edge = 1.0f / std::max(s.cosInner - s.cosOuter, 1e-6f);
    col[i] = glm::vec4(s.color / std::max(1.0f - floor, 1e-6f), edge);
    float wrapShare = 1.0f / (1.0f + s.wrap);
    shape[i] = glm::vec4(s.nearFade * s.nearFade, s.wrap * wrapShare, wrapShare, floor);
  }
  const LitLocations& at = variant.at;
  glUniform4fv(at.spotPos, count, glm::value_ptr(pos[0]));
  glUniform4fv(at.spotDir, count, glm::value_ptr(dir[0]));
  glUniform4fv(at.spotColor, count, glm::value_ptr(col[0]));
  glUniform4fv(at.spotShape, count, glm::value_ptr(shape[0]));
}

void ScenePass::sendModel(LitVariant& variant, const DrawItem& item, unsigned features) {
  glUniformMatrix4fv(variant.at.model, 1, GL_FALSE, glm::value_ptr(item.model));
  if ((features & kLitUnlit) == 0) {
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(variant.at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  }
}

// Draws `count` indices from `first` of the bound mesh, lit by the lamps in itemSpots_ when the
// material takes lamps.
void ScenePass::drawRange(const DrawItem& item, unsigned features, const Material& material,
                          GLsizei first, GLsizei count, PassStats& stats) {
  unsigned drawn = features;
  if ((features & kLitSpots) != 0) {
    drawn = withSpotCount(features, itemSpots_.size());
  }
  LitVariant* variant = useVariant(drawn, material);
  if (variant == nullptr) {
    return;
  }
  sendModel(*variant, item, drawn);
  if ((drawn & kLitSpots) != 0) {
    sendSpots(*variant);
  }
  drawIndices(first, count, stats);
}

// A wide mesh under lamps: each cell in view with only the lamps that reach it, neighbouring
// cells lit alike in one draw.
void ScenePass::drawCells(const DrawItem& item, const GpuMesh& gpu, unsigned features,
                          const Material& material, PassStats& stats) {
  GLsizei first = 0;
  GLsizei count = 0;
  auto flush = [&] {
    if (count > 0) {
      itemSpots_.swap(cellSpots_);
      drawRange(item, features, material, first, count, stats);
      itemSpots_.swap(cellSpots_);
    }
    count = 0;
  };
  for (const MeshCluster& cluster : gpu.clusters) {
    Bounds world = cluster.bounds.transformed(item.model);
    if (!frustum_.intersects(world)) {
      flush();
      continue;
    }
    findSpots(world, (features & kLitGroundLight) != 0);
    // A cell joins the draw before it when one's lamps are among the other's: the draw takes the
    // larger set, which costs a little shading and saves a draw.
    bool next = count > 0 && first + count == cluster.first;
    if (next && within(itemSpots_, cellSpots_)) {
      count += cluster.count;
      continue;
    }
    if (next && within(cellSpots_, itemSpots_)) {
      cellSpots_.swap(itemSpots_);
      count += cluster.count;
      continue;
    }
    flush();
    first = cluster.first;
    count = cluster.count;
    cellSpots_.swap(itemSpots_);
  }
  flush();
}

void ScenePass::drawList(const std::vector<Visible>& list, const CameraPass& pass,
                         MeshCache& meshes, TextureCache& textures, PassStats& stats) {
  const Material* current = nullptr;
  unsigned features = 0;
  for (const Visible& v : list) {
    const DrawItem& item = *v.item;
    const GpuMesh* gpu = meshes.get(*v.mesh);
    if (gpu == nullptr) {
      continue;
    }
    const Material& material = *item.part->material;
    if (&material != current) {
      current = &material;
      features = bindMaterial(material, textures);
      setBlendState(material, pass.flipped);
    }
    glBindVertexArray(gpu->vertexArray);
    unsigned drawn = features;
    // Every pixel of a draw beyond the shadows' reach would look the map up to be told "lit".
    if (item.bounds.distanceTo(pass.view.position) >= frame_.shadowEnd) {
      drawn &= ~kLitShadows;
    }
    drawItem(item, *gpu, drawn, material, stats);
  }
  glBindVertexArray(0);
}

// Unlit by lamps, a mesh's cells in view are drawn in runs; under lamps, each cell in view with
// its own lamps, and a mesh without cells with the lamps of its whole box.
void ScenePass::drawItem(const DrawItem& item, const GpuMesh& gpu, unsigned features,
                         const Material& material, PassStats& stats) {
  if ((features & kLitSpots) == 0) {
    drawWantedCells(gpu.clusters, gpu.indexCount, item.model, inView(),
                    [&](GLsizei first, GLsizei count) {
                      drawRange(item, features, material, first, count, stats);
                    });
    return;
  }
  if (!gpu.clusters.empty()) {
    drawCells(item, gpu, features, material, stats);
    return;
  }
  findSpots(item.bounds, (features & kLitGroundLight) != 0);
  drawRange(item, features, material, 0, gpu.indexCount, stats);
}

// Lays down the depth of the occluders first, so the lit pass shades few hidden pixels.
// It sits a little further back than the lit pass's own depth, which differs in rounding.
void ScenePass::drawDepth(const std::vector<Visible>& list, const CameraPass& pass,
                          MeshCache& meshes) {
  PassStats depthStats;  // the frame's figures count what is shaded, not this
  shadow_.use();
  active_ = nullptr;
  glUniformMatrix4fv(shadow_.uniform("uLightViewProj"), 1, GL_FALSE,
                     glm::value_ptr(pass.view.viewProj));
  GLint modelAt = shadow_.uniform("uModel");
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kDepthPassSlope, kDepthPassUnits);
  glFrontFace(pass.flipped ? GL_CCW : GL_CW);
  for (const Visible& v : list) {
    const Material& material = *v.item->part->material;
    if (!v.item->occluder || material.blend != BlendMode::Opaque) {
      continue;
    }
    const GpuMesh* gpu = meshes.get(*v.mesh);
    if (gpu == nullptr) {
      continue;
    }
    if (material.doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    }
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(v.item->model));
    glBindVertexArray(gpu->vertexArray);
    drawWantedCells(gpu->clusters, gpu->indexCount, v.item->model, inView(),
                    [&](GLsizei first, GLsizei count) { drawIndices(first, count, depthStats); });
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ScenePass::drawCamera(const FrameScene& frame, const CameraPass& pass,
                           const ShadowInput& shadow, bool sky, MeshCache& meshes,
                           TextureCache& textures, PassStats& stats) {
  collect(frame, pass);
  setFrameUniforms(frame, pass, shadow);
  bindGroundLight(frame.groundLight, textures);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  drawDepth(opaque_, pass, meshes);
  drawList(opaque_, pass, meshes, textures, stats);
  if (sky) {
    drawSky(pass.view, frame);
    active_ = nullptr;  // the sky took over the program
    glEnable(GL_DEPTH_TEST);
  }
  drawList(blended_, pass, meshes, textures, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::gl

#include "engine/render/gl/scene_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/material.h"

namespace engine::gl {

namespace {

constexpr int kMaxSpotsPerDraw = 8;  // matches the lit shader
constexpr int kTextureUnit = 0;
constexpr int kEmissionUnit = 1;
constexpr int kShadowUnit = 2;
// Depth bias of the shadow pass: constant and by slope, in depth-buffer steps.
constexpr float kShadowBiasSlope = 2.0f;
constexpr float kShadowBiasUnits = 4.0f;
// Receivers look up the map this many texels out along their normal.
constexpr float kNormalOffsetTexels = 1.5f;

bool isBlended(const Material& m) {
  return m.blend == BlendMode::Transparent || m.blend == BlendMode::Additive;
}

int blendCode(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque:
      return 0;
    case BlendMode::Cutout:
      return 1;
    case BlendMode::Transparent:
      return 2;
    case BlendMode::Additive:
      return 3;
  }
  return 0;
}

void uniform3(GLint at, const glm::vec3& v) {
  glUniform3fv(at, 1, glm::value_ptr(v));
}

}  // namespace

bool ScenePass::build(std::string& error) {
  if (!lit_.build(kLitVertex, kLitFragment, error) ||
      !shadow_.build(kShadowVertex, kShadowFragment, error) ||
      !sky_.build(kSkyVertex, kSkyFragment, error)) {
    return false;
  }
  at_.model = lit_.uniform("uModel");
  at_.normalMatrix = lit_.uniform("uNormalMatrix");
  at_.spotCount = lit_.uniform("uSpotCount");
  at_.spotPos = lit_.uniform("uSpotPos");
  at_.spotDir = lit_.uniform("uSpotDir");
  at_.spotColor = lit_.uniform("uSpotColor");
  lit_.use();
  glUniform1i(lit_.uniform("uTexture"), kTextureUnit);
  glUniform1i(lit_.uniform("uEmissionMap"), kEmissionUnit);
  glUniform1i(lit_.uniform("uShadowMap"), kShadowUnit);
  shadow_.use();
  glUniform1i(shadow_.uniform("uTexture"), kTextureUnit);
  return true;
}

void ScenePass::drawShadowMap(const FrameScene& frame, const SunShadowView& sun, ShadowMap& map,
                              MeshCache& meshes, TextureCache& textures, PassStats& stats) {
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
  shadow_.use();
  glUniformMatrix4fv(shadow_.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(sun.viewProj));
  Frustum volume = Frustum::fromMatrix(sun.viewProj);
  GLint modelAt = shadow_.uniform("uModel");
  const Material* current = nullptr;
  for (const DrawItem& item : frame.items) {
    if (!item.castShadows || !volume.intersects(item.bounds)) {
      continue;
    }
    const GpuMesh* gpu = meshes.get(item.part->mesh);
    if (gpu == nullptr) {
      continue;
    }
    const Material& material = *item.part->material;
    if (&material != current) {
      current = &material;
      bool cutout = material.blend == BlendMode::Cutout &&
                    textures.bind(material.texture, kTextureUnit, Wrap::Repeat);
      glUniform1i(shadow_.uniform("uCutout"), cutout ? 1 : 0);
      glUniform1f(shadow_.uniform("uCutoff"), material.alphaCutoff);
      glUniform1f(shadow_.uniform("uAlpha"), material.color.a);
      glUniform2fv(shadow_.uniform("uUvScale"), 1, glm::value_ptr(material.uvScale));
      glUniform2fv(shadow_.uniform("uUvOffset"), 1, glm::value_ptr(material.uvOffset));
    }
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    stats.triangles += gpu->indexCount / 3;
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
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
  Frustum frustum = Frustum::fromMatrix(pass.view.viewProj);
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
    if (distance > limit || !frustum.intersects(item.bounds)) {
      continue;
    }
    if (isBlended(*item.part->material)) {
      float centre = glm::length(item.bounds.center() - pass.view.position);
      blended_.push_back({&item, centre, 0.0f});
    } else {
      opaque_.push_back({&item, distance, 0.0f});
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
    if (frustum.intersectsSphere(spot.position, spot.range)) {
      spots_.push_back(&spot);
    }
  }
  const glm::vec3 eye = pass.view.position;
  std::sort(spots_.begin(), spots_.end(), [&eye](const SpotItem* a, const SpotItem* b) {
    return glm::length(a->position - eye) < glm::length(b->position - eye);
  });
}

void ScenePass::setFrameUniforms(const FrameScene& frame, const CameraPass& pass,
                                 const ShadowInput& shadow) {
  const EnvironmentSettings& env = frame.environment;
  lit_.use();
  glUniformMatrix4fv(lit_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(pass.view.viewProj));
  uniform3(lit_.uniform("uCameraPos"), pass.view.position);
  uniform3(lit_.uniform("uSunDir"), frame.sun.towardSun);
  uniform3(lit_.uniform("uSunColor"), frame.sun.present ? frame.sun.color : glm::vec3(0.0f));
  uniform3(lit_.uniform("uAmbientSky"), linearColor(env.ambientSky) * env.ambientIntensity);
  uniform3(lit_.uniform("uAmbientGround"), linearColor(env.ambientGround) * env.ambientIntensity);
  uniform3(lit_.uniform("uSkyTop"), linearColor(env.skyTop));
  uniform3(lit_.uniform("uSkyHorizon"), linearColor(env.skyHorizon));
  uniform3(lit_.uniform("uFogColor"), env.fogColor);
  float fogLength = std::max(pass.fogEnd - pass.fogStart, 0.01f);
  glUniform2f(lit_.uniform("uFogRange"), pass.fogStart, 1.0f / fogLength);
  glUniform1f(lit_.uniform("uExposure"), env.exposure);

  glUniform1i(lit_.uniform("uShadows"), shadow.enabled ? 1 : 0);
  glUniformMatrix4fv(lit_.uniform("uShadowMatrix"), 1, GL_FALSE,
                     glm::value_ptr(shadow.view.lookup));
  glUniform1f(lit_.uniform("uShadowTexel"), shadow.view.texel);
  glUniform1f(lit_.uniform("uShadowNormalOffset"), shadow.view.texelMetres * kNormalOffsetTexels);
  float fadeLength = std::max(shadow.fadeEnd - shadow.fadeStart, 0.01f);
  glUniform2f(lit_.uniform("uShadowFade"), shadow.fadeStart, 1.0f / fadeLength);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.enabled ? shadow.depthTexture : 0);
  glBindSampler(kShadowUnit, 0);
  lastSpots_.assign(1, nullptr);  // forces the first draw to send its lights
}

void ScenePass::setMaterial(const Material& m, TextureCache& textures) {
  glm::vec4 color(linearColor(glm::vec3(m.color)), m.color.a);
  glUniform4fv(lit_.uniform("uColor"), 1, glm::value_ptr(color));
  bool textured = textures.bind(m.texture, kTextureUnit, Wrap::Repeat);
  glUniform1i(lit_.uniform("uHasTexture"), textured ? 1 : 0);
  bool masked = textures.bind(m.emissionTexture, kEmissionUnit, Wrap::Repeat);
  glUniform1i(lit_.uniform("uHasEmissionMap"), masked ? 1 : 0);
  uniform3(lit_.uniform("uEmission"), linearColor(m.emission));
  glUniform2fv(lit_.uniform("uUvScale"), 1, glm::value_ptr(m.uvScale));
  glUniform2fv(lit_.uniform("uUvOffset"), 1, glm::value_ptr(m.uvOffset));
  glUniform1f(lit_.uniform("uGloss"), std::clamp(m.gloss, 0.0f, 1.0f));
  glUniform1i(lit_.uniform("uBlend"), blendCode(m.blend));
  glUniform1f(lit_.uniform("uCutoff"), m.alphaCutoff);
  glUniform1i(lit_.uniform("uUnlit"), m.unlit ? 1 : 0);
  glUniform1i(lit_.uniform("uReceiveShadows"), m.receiveShadows ? 1 : 0);
  glUniform1i(lit_.uniform("uFog"), m.fog ? 1 : 0);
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

void ScenePass::setSpots(const DrawItem& item) {
  itemSpots_.clear();
  for (const SpotItem* spot : spots_) {
    if (item.bounds.distanceTo(spot->position) < spot->range) {
      itemSpots_.push_back(spot);
      if (static_cast<int>(itemSpots_.size()) == kMaxSpotsPerDraw) {
        break;
      }
    }
  }
  if (itemSpots_ == lastSpots_) {
    return;
  }
  lastSpots_ = itemSpots_;
  glm::vec4 pos[kMaxSpotsPerDraw];
  glm::vec4 dir[kMaxSpotsPerDraw];
  glm::vec4 col[kMaxSpotsPerDraw];
  auto count = static_cast<GLsizei>(itemSpots_.size());
  for (GLsizei i = 0; i < count; ++i) {
    const SpotItem& s = *itemSpots_[static_cast<size_t>(i)];
    pos[i] = glm::vec4(s.position, 1.0f / s.range);
    dir[i] = glm::vec4(s.direction, s.cosOuter);
    col[i] = glm::vec4(s.color, s.cosInner);
  }
  glUniform1i(at_.spotCount, count);
  if (count > 0) {
    glUniform4fv(at_.spotPos, count, glm::value_ptr(pos[0]));
    glUniform4fv(at_.spotDir, count, glm::value_ptr(dir[0]));
    glUniform4fv(at_.spotColor, count, glm::value_ptr(col[0]));
  }
}

void ScenePass::drawList(const std::vector<Visible>& list, const CameraPass& pass,
                         MeshCache& meshes, TextureCache& textures, PassStats& stats) {
  const Material* current = nullptr;
  for (const Visible& v : list) {
    const DrawItem& item = *v.item;
    const GpuMesh* gpu = meshes.get(item.part->mesh);
    if (gpu == nullptr) {
      continue;
    }
    const Material& material = *item.part->material;
    if (&material != current) {
      current = &material;
      setMaterial(material, textures);
      setBlendState(material, pass.flipped);
    }
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(at_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(at_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (!material.unlit) {
      setSpots(item);
    }
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    stats.triangles += gpu->indexCount / 3;
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

void ScenePass::drawCamera(const FrameScene& frame, const CameraPass& pass,
                           const ShadowInput& shadow, bool sky, MeshCache& meshes,
                           TextureCache& textures, PassStats& stats) {
  collect(frame, pass);
  setFrameUniforms(frame, pass, shadow);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  drawList(opaque_, pass, meshes, textures, stats);
  if (sky) {
    drawSky(pass.view, frame);
    lit_.use();
    glEnable(GL_DEPTH_TEST);
  }
  drawList(blended_, pass, meshes, textures, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::gl

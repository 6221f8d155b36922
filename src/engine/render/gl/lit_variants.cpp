/*
 * Builds the lit program once per feature mask and hands out the same variant afterwards. The mask
 * shapes both shader sources, and the linked program then has its uniform locations looked up and
 * its samplers tied to fixed texture units. A variant lives on the heap behind its map entry, so a
 * returned pointer stays good as later variants are added.
 */
#include "engine/render/gl/lit_variants.h"

#include "engine/render/gl/shaders.h"

namespace engine::gl {

namespace {

// A feature set may leave some of these uniforms out. GL reports such a location as -1 and ignores
// writes to it, so one table serves all variants.
LitLocations locate(Program& p) {
  LitLocations at{};
  at.model = p.uniform("uModel");
  at.normalMatrix = p.uniform("uNormalMatrix");
  at.spotPos = p.uniform("uSpotPos");
  at.spotDir = p.uniform("uSpotDir");
  at.spotColor = p.uniform("uSpotColor");
  at.spotShape = p.uniform("uSpotShape");
  at.color = p.uniform("uColor");
  at.emission = p.uniform("uEmission");
  at.uvScale = p.uniform("uUvScale");
  at.uvOffset = p.uniform("uUvOffset");
  at.gloss = p.uniform("uGloss");
  at.cutoff = p.uniform("uCutoff");
  at.viewProj = p.uniform("uViewProj");
  at.cameraPos = p.uniform("uCameraPos");
  at.sunDir = p.uniform("uSunDir");
  at.sunColor = p.uniform("uSunColor");
  at.ambientSky = p.uniform("uAmbientSky");
  at.ambientGround = p.uniform("uAmbientGround");
  at.skyTop = p.uniform("uSkyTop");
  at.skyHorizon = p.uniform("uSkyHorizon");
  at.fogColor = p.uniform("uFogColor");
  at.fogRange = p.uniform("uFogRange");
  at.exposure = p.uniform("uExposure");
  at.shadowMatrix = p.uniform("uShadowMatrix");
  at.shadowNormalOffset = p.uniform("uShadowNormalOffset");
  at.shadowFade = p.uniform("uShadowFade");
  at.groundLightRect = p.uniform("uGroundLightRect");
  at.groundLightHeight = p.uniform("uGroundLightHeight");
  return at;
}

}  // namespace

LitVariant* LitVariants::get(unsigned features, std::string& error) {
  auto found = variants_.find(features);
  if (found != variants_.end()) {
    // A remembered failure also comes back here, as null and with `error` left untouched.
    return found->second.get();
  }
  auto variant = std::make_unique<LitVariant>();
  std::string vertex = variantSource(kLitVertex, features);
  std::string fragment = variantSource(kLitFragment, features);
  if (!variant->program.build(vertex.c_str(), fragment.c_str(), error)) {
    variants_.emplace(features, nullptr);
    return nullptr;
  }
  variant->at = locate(variant->program);
  // glUniform1i writes to the current program, so this must come first. The units stay with the
  // program and need no resetting per draw. Only a fresh build makes the program current; a cached
  // one is returned without that.
  variant->program.use();
  glUniform1i(variant->program.uniform("uTexture"), kTextureUnit);
  glUniform1i(variant->program.uniform("uEmissionMap"), kEmissionUnit);
  glUniform1i(variant->program.uniform("uShadowMap"), kShadowUnit);
  glUniform1i(variant->program.uniform("uGroundLight"), kGroundLightUnit);
  return variants_.emplace(features, std::move(variant)).first->second.get();
}

}  // namespace engine::gl

#pragma once
// The lit program's variants, built the first time a draw asks for one. Each keeps its uniform
// locations and which camera pass and material its uniforms were last set for, so switching
// between variants costs only the uniforms that changed.
#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/program.h"

namespace engine {
struct Material;
struct SpotItem;
}  // namespace engine

namespace engine::gl {

struct LitLocations {
  // Per draw.
  GLint model, normalMatrix, spotPos, spotDir, spotColor, spotShape;
  // Per material.
  GLint color, emission, uvScale, uvOffset, gloss, cutoff;
  // Per camera pass.
  GLint viewProj, cameraPos, sunDir, sunColor, ambientSky, ambientGround, skyTop, skyHorizon;
  GLint fogColor, fogRange, exposure, shadowMatrix, shadowNormalOffset, shadowFade;
  GLint groundLightRect, groundLightHeight;
};

struct LitVariant {
  Program program;
  LitLocations at{};
  long pass = -1;                      // the camera pass its frame uniforms belong to
  const Material* material = nullptr;  // whose uniforms it holds, within that pass
  std::vector<const SpotItem*> spots;  // the lights it was last sent
};

class LitVariants {
 public:
  // Texture units the samplers read, set once in every variant.
  static constexpr int kTextureUnit = 0;
  static constexpr int kEmissionUnit = 1;
  static constexpr int kShadowUnit = 2;
  static constexpr int kGroundLightUnit = 3;

  // The variant with these features (LitFeature bits), built on first use; null when it does not
  // build, with the driver's log in `error`. A failed variant is not tried again.
  LitVariant* get(unsigned features, std::string& error);

 private:
  std::map<unsigned, std::unique_ptr<LitVariant>> variants_;
};

}  // namespace engine::gl

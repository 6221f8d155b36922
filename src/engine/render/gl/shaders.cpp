/*
 * Assembles and stores the shader text for the lit, shadow, sky and UI programs. The lit and
 * shadow bodies have no version line and switch parts on by macro, so they compile only after
 * variantSource has put a header in front; the UI fragment body goes through uiFragmentSource in
 * the same way. The sky pair and the UI vertex shader are complete as they stand. Both stages of a
 * lit or shadow variant need the same feature bits, because the values passed between them are
 * declared under those macros. Uniform names and attribute locations are a contract with the C++
 * side, so a change here needs the matching change there.
 */
#include "engine/render/gl/shaders.h"

#include <array>
#include <string>
#include <utility>

namespace engine::gl {

// Builds one variant by writing a header of defines and appending `body` unchanged. The bits are
// not checked against each other: kLitShadows must not come with kLitUnlit, since the shadow
// lookup in kLitVertex reads vNormal, which an unlit variant does not declare. For example,
// kLitTexture | kLitFog (0x101) yields the version line, LIT_TEXTURE, LIT_FOG and then the body.
std::string variantSource(const char* body, unsigned features) {
  // A new LitFeature bit needs a row here and a larger array size; without the row the bit is
  // ignored and its shader code stays compiled out.
  static constexpr std::array<std::pair<LitFeature, const char*>, 10> kMacros{{
      {kLitTexture, "LIT_TEXTURE"},
      {kLitEmissionMap, "LIT_EMISSION_MAP"},
      {kLitGloss, "LIT_GLOSS"},
      {kLitCutout, "LIT_CUTOUT"},
      {kLitAdditive, "LIT_ADDITIVE"},
      {kLitUnlit, "LIT_UNLIT"},
      {kLitShadows, "LIT_SHADOWS"},
      {kLitSpots, "LIT_SPOTS"},
      {kLitFog, "LIT_FOG"},
      {kLitGroundLight, "LIT_GROUND_LIGHT"},
  }};
  // GLSL wants the version directive ahead of everything else, which is why the bodies leave it
  // out and the defines follow it.
  std::string source = "#version 300 es\n";
  for (const auto& [bit, name] : kMacros) {
    if ((features & bit) != 0) {
      source += std::string("#define ") + name + "\n";
    }
  }
  // The count sizes the lamp uniform arrays as well as the loop. GLSL does not allow an array of
  // size zero, so a caller that sets kLitSpots must also store a count of at least 1.
  if ((features & kLitSpots) != 0) {
    // With features 0x3081 (texture, spots, three lamps) the mask leaves 0x3000, and shifting down
    // by 12 gives 3. The field can hold up to 15, and nothing here limits it to kLitMaxSpots.
    unsigned spots = (features & kLitSpotCountMask) >> kLitSpotCountShift;
    source += "#define LIT_SPOT_COUNT " + std::to_string(spots) + "\n";
  }
  return source + body;
}

// The mode becomes a compile-time constant, so the preprocessor keeps one branch of kUiFragment. A
// mode other than 1 or 2 matches neither branch and gives the plain vertex colour.
std::string uiFragmentSource(int mode) {
  return "#version 300 es\n#define UI_MODE " + std::to_string(mode) + "\n" + kUiFragment;
}

// The lit program is built in variants, one per set of features a material uses (the LIT_*
// macros), because a software rasteriser runs both sides of every branch for every pixel.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform float uShadowNormalOffset;

out vec3 vWorld;
out vec4 vColor;
#if defined(LIT_TEXTURE) || defined(LIT_EMISSION_MAP)
out vec2 vUv;
#endif
#ifndef LIT_UNLIT
out vec3 vNormal;
#endif
#ifdef LIT_SHADOWS
out vec3 vShadow;
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vColor = aColor;
#if defined(LIT_TEXTURE) || defined(LIT_EMISSION_MAP)
  vUv = aUv * uUvScale + uUvOffset;
#endif
#ifndef LIT_UNLIT
  vNormal = normalize(uNormalMatrix * aNormal);
#endif
#ifdef LIT_SHADOWS
  // Pushing the lookup out along the normal keeps lit faces from shadowing themselves.
  vShadow = (uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0)).xyz;
#endif
  gl_Position = uViewProj * world;
}
)";

// Colour inputs are made linear, light is summed in linear space, and the result is tone mapped
// and encoded once. Fog is mixed in after that, as its colour is already sRGB. Unlit variants skip
// exposure and tone mapping but still take fog. Additive variants fade towards black instead,
// since adding the fog colour would brighten what lies behind. A lamp at half its range has reach
// 1 - 0.25 = 0.75, squared to 0.5625, before its cone, floor and near fade apply. Ground light 3 m
// off its baked height is scaled by 2 - 1.5 = 0.5.
const char* const kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec4 vColor;
#if defined(LIT_TEXTURE) || defined(LIT_EMISSION_MAP)
in vec2 vUv;
#endif
#ifndef LIT_UNLIT
in vec3 vNormal;
#endif
#ifdef LIT_SHADOWS
in vec3 vShadow;
#endif

uniform vec4 uColor;          // linear colour, alpha
uniform sampler2D uTexture;
uniform sampler2D uEmissionMap;
uniform vec3 uEmission;       // linear
uniform float uGloss;
uniform float uCutoff;

uniform vec3 uCameraPos;
uniform vec3 uSunDir;         // towards the sun
uniform vec3 uSunColor;       // linear, intensity included
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSkyTop;         // linear, for reflections
uniform vec3 uSkyHorizon;

uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowFade;     // distance where shadows start fading, 1 / fade length

#ifdef LIT_SPOTS
// Each lamp's shares are worked out once on the CPU, so the loop runs no division but the near
// fade's.
uniform vec4 uSpotPos[LIT_SPOT_COUNT];    // xyz, w = 1 / range squared
uniform vec4 uSpotDir[LIT_SPOT_COUNT];    // xyz, w = cosine of the outer half angle
// Linear colour times intensity, over (1 - floor); w = 1 / (cosine of inner - cosine of outer).
uniform vec4 uSpotColor[LIT_SPOT_COUNT];
// Near fade distance squared, wrap / (1 + wrap), 1 / (1 + wrap), floor: the share of full
// strength below which the light is dropped, so a draw the lamp was not handed misses nothing.
uniform vec4 uSpotShape[LIT_SPOT_COUNT];
#endif

#ifdef LIT_GROUND_LIGHT
// Baked lamps' light on the ground: rgb square-root coded over the scale, alpha the height of
// the ground it falls on.
uniform sampler2D uGroundLight;
uniform vec4 uGroundLightRect;    // world x and z of its corner, 1 / its size in metres
uniform vec3 uGroundLightHeight;  // metres at alpha 0, metres from alpha 0 to 1, the scale
#endif

uniform vec3 uFogColor;       // sRGB, as the sky shows it
uniform vec2 uFogRange;       // start, 1 / (end - start)
uniform float uExposure;

out vec4 fragColor;

// Gamma 2.2 both ways, and the tone map's roll-off, from rational fits: pow costs a logarithm
// and an exponential per channel, and a software rasteriser pays for every one on every pixel.
// Each stays within 0.6 of a step of 255 of the exact curve.
vec3 toLinear(vec3 c) {
  return c * c * (0.5392700 + 2.0753847 * c) / (1.0 + 1.6217426 * c);
}
vec3 toDisplay(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 r2 = sqrt(c);
  return (1.4474502 * r2 + 9.1415861 * c) / (1.0 + 9.0232415 * r2 + 0.5663490 * c);
}

// Leaves colours below the knee alone and rolls the rest off smoothly instead of clipping:
// knee + (1 - knee) * (1 - exp(-t)) for t the excess over (1 - knee), the exponential fitted
// by a rational within 0.2 of a step of 255 once shown. t is bounded so its cube stays finite.
vec3 toneMap(vec3 c) {
  const float knee = 0.6;
  vec3 t = min(max(c - knee, 0.0) / (1.0 - knee), 1000.0);
  vec3 t2 = t * t;
  vec3 t3 = t2 * t;
  vec3 rolledOff = (t + 0.2949376 * t2 + 0.1129891 * t3) /
                   (1.0 + 0.8116431 * t + 0.3009571 * t2 + 0.1129891 * t3);
  vec3 rolled = knee + (1.0 - knee) * rolledOff;
  return mix(c, rolled, step(knee, c));
}

#ifdef LIT_SHADOWS
float sunShadow(float distance) {
  if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
  // One filtered tap: the sampler blends the four nearest comparisons, which softens the edge
  // over a texel. Each further tap costs as much again on every shadowed pixel.
  float lit = texture(uShadowMap, vShadow);
  float fade = clamp((distance - uShadowFade.x) * uShadowFade.y, 0.0, 1.0);
  return mix(lit, 1.0, fade);
}
#endif

#ifdef LIT_GLOSS
vec3 skyReflection(vec3 r) {
  float up = max(r.y, 0.0);
  vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(up));
  return r.y >= 0.0 ? sky : uAmbientGround * 0.5;
}
#endif

void main() {
  vec4 base = uColor * vColor;
#ifdef LIT_TEXTURE
  vec4 texel = texture(uTexture, vUv);
  base *= vec4(toLinear(texel.rgb), texel.a);
#endif
#ifdef LIT_CUTOUT
  if (base.a < uCutoff) discard;
#endif

  vec3 emission = uEmission;
#ifdef LIT_EMISSION_MAP
  emission *= toLinear(texture(uEmissionMap, vUv).rgb);
#endif

  vec3 display;
  float distance = length(vWorld - uCameraPos);
#ifdef LIT_UNLIT
  display = toDisplay(base.rgb + emission);
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;

#ifdef LIT_SHADOWS
  float shadow = sunShadow(distance);
#else
  float shadow = 1.0;
#endif
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 diffuse = ambient + uSunColor * max(dot(n, uSunDir), 0.0) * shadow;

  vec3 specular = vec3(0.0);
#ifdef LIT_GLOSS
  vec3 v = (uCameraPos - vWorld) / max(distance, 1e-4);
  float power = mix(16.0, 600.0, uGloss * uGloss);
  vec3 h = normalize(uSunDir + v);
  specular = uSunColor * shadow * pow(max(dot(n, h), 0.0), power) * uGloss * 2.0;
#endif

#ifdef LIT_SPOTS
  for (int i = 0; i < LIT_SPOT_COUNT; ++i) {
    vec3 toLight = uSpotPos[i].xyz - vWorld;
    float d2 = max(dot(toLight, toLight), 1e-8);
    vec3 l = toLight * inversesqrt(d2);
    float reach = clamp(1.0 - d2 * uSpotPos[i].w, 0.0, 1.0);
    float edge = clamp((dot(-l, uSpotDir[i].xyz) - uSpotDir[i].w) * uSpotColor[i].w, 0.0, 1.0);
    float cone = edge * edge * (3.0 - 2.0 * edge);
    vec4 shape = uSpotShape[i];
    float strength = max(reach * reach * cone - shape.w, 0.0);
    float near = d2 / (d2 + shape.x);
    vec3 light = uSpotColor[i].rgb * (strength * near);
    diffuse += light * max(dot(n, l) * shape.z + shape.y, 0.0);
#ifdef LIT_GLOSS
    vec3 hs = normalize(l + v);
    specular += light * pow(max(dot(n, hs), 0.0), power) * uGloss;
#endif
  }
#endif

#ifdef LIT_GROUND_LIGHT
  vec4 baked = texture(uGroundLight, (vWorld.xz - uGroundLightRect.xy) * uGroundLightRect.zw);
  float groundY = uGroundLightHeight.x + baked.a * uGroundLightHeight.y;
  // Full light within 2 m of the ground it was baked for, none beyond 4 m: a tunnel's roof or
  // a deck over the road is not lit by the lamps beneath it.
  float sameGround = clamp(2.0 - 0.5 * abs(vWorld.y - groundY), 0.0, 1.0);
  // Faces stood upright (kerbs, banks) take most of it: the lamps hang out over the road.
  diffuse += baked.rgb * baked.rgb * (uGroundLightHeight.z * sameGround * (0.75 + 0.25 * n.y));
#endif

  vec3 lit = base.rgb * diffuse + specular + emission;
#ifdef LIT_GLOSS
  // Glossy paint mirrors the sky more at grazing angles.
  float facing = 1.0 - max(dot(n, v), 0.0);
  float facing2 = facing * facing;  // the fifth power by products: pow is a log and an exp
  float fresnel = 0.04 + 0.96 * facing2 * facing2 * facing;
  lit += skyReflection(reflect(-v, n)) * uGloss * mix(0.12, 1.0, fresnel);
#endif
  display = toDisplay(toneMap(lit * uExposure));
#endif

#ifdef LIT_FOG
  float haze = clamp((distance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
#else
  float haze = 0.0;
#endif
#ifdef LIT_ADDITIVE
  fragColor = vec4(display * base.a * (1.0 - haze), 1.0);
#else
  fragColor = vec4(mix(display, uFogColor, haze), base.a);
#endif
}
)";

// Uses the same attribute locations as kLitVertex for position and UV, so one mesh layout can feed
// both programs; location 1, the normal, is not read. Texture coordinates are passed on only in
// the cutout variant, the one case where the fragment stage samples a texture.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uLightViewProj;
uniform mat4 uModel;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
#ifdef LIT_CUTOUT
out vec2 vUv;
#endif
void main() {
#ifdef LIT_CUTOUT
  vUv = aUv * uUvScale + uUvOffset;
#endif
  gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// Solid casters write depth only; cutout ones (leaves) test their texture's alpha.
const char* const kShadowFragment = R"(
precision mediump float;
#ifdef LIT_CUTOUT
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uCutoff;
uniform float uAlpha;
#endif
void main() {
#ifdef LIT_CUTOUT
  if (texture(uTexture, vUv).a * uAlpha < uCutoff) discard;
#endif
}
)";

// Needs no vertex buffer: vertex IDs 0, 1 and 2 give corners (0,0), (2,0) and (0,2), which become
// (-1,-1), (3,-1) and (-1,3) in clip space. Depth is exactly the far plane, so against a depth
// buffer cleared to 1 the depth test has to accept equal values. The ray is left unnormalised on
// purpose, because normalising before interpolation would bend the directions between the corners.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
  // One triangle that covers the screen. Points on the near and far planes move linearly across
  // the screen, so the ray between them can be worked out here and interpolated.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vec2 ndc = corner * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProj * vec4(ndc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(ndc, 1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uTop;       // sRGB
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunGlow;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vRay);
  vec3 sky = mix(uHorizon, uTop, pow(max(dir.y, 0.0), 0.6));
  vec3 colour = dir.y >= 0.0 ? sky : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
  float towardSun = max(dot(dir, uSunDir), 0.0);
  float t2 = towardSun * towardSun;
  float t8 = t2 * t2 * t2 * t2;
  colour += uSunGlow * (pow(towardSun, 900.0) + 0.22 * t8 * t2);
  fragColor = vec4(colour, 1.0);
}
)";

// Maps canvas units, with the origin at the top left and y down, to clip space with y up. On an
// 800 by 600 canvas the point (400, 150) lands at (0, 0.5). uCanvas is a divisor, so both its
// parts must be above zero. The three locations must match describeLayout in the UI pass.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvas;  // canvas width and height in units
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vec2 ndc = vec2(aPosition.x / uCanvas.x * 2.0 - 1.0, 1.0 - aPosition.y / uCanvas.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Built once for each UI_MODE, as a branch on a uniform would read the texture twice on every
// pixel: 0 plain colour, 1 texture, 2 coverage in the texture's alpha.
const char* const kUiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 colour = vColor;
#if UI_MODE == 1
  colour *= texture(uTexture, vUv);
#elif UI_MODE == 2
  colour.a *= texture(uTexture, vUv).a;
#endif
  fragColor = colour;
}
)";

}  // namespace engine::gl

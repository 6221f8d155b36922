#include "engine/render/gl/shaders.h"

namespace engine::gl {

const char* const kLitVertex = R"(#version 300 es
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
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  vUv = aUv * uUvScale + uUvOffset;
  vColor = aColor;
  // Pushing the lookup out along the normal keeps lit faces from shadowing themselves.
  vShadow = (uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0)).xyz;
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;

const int kMaxSpots = 8;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;

uniform vec4 uColor;          // linear colour, alpha
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform sampler2D uEmissionMap;
uniform bool uHasEmissionMap;
uniform vec3 uEmission;       // linear
uniform float uGloss;
uniform int uBlend;           // 0 opaque, 1 cutout, 2 transparent, 3 additive
uniform float uCutoff;
uniform bool uUnlit;
uniform bool uReceiveShadows;
uniform bool uFog;

uniform vec3 uCameraPos;
uniform vec3 uSunDir;         // towards the sun
uniform vec3 uSunColor;       // linear, intensity included
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSkyTop;         // linear, for reflections
uniform vec3 uSkyHorizon;

uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;   // one texel in shadow map units
uniform vec2 uShadowFade;     // distance where shadows start fading, 1 / fade length

uniform int uSpotCount;
uniform vec4 uSpotPos[kMaxSpots];    // xyz, w = 1 / range
uniform vec4 uSpotDir[kMaxSpots];    // xyz, w = cosine of the outer half angle
uniform vec4 uSpotColor[kMaxSpots];  // linear colour times intensity, w = cosine of the inner

uniform vec3 uFogColor;       // sRGB, as the sky shows it
uniform vec2 uFogRange;       // start, 1 / (end - start)
uniform float uExposure;

out vec4 fragColor;

vec3 toLinear(vec3 c) { return pow(c, vec3(2.2)); }
vec3 toDisplay(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)); }

// Leaves colours below the knee alone and rolls the rest off smoothly instead of clipping.
vec3 toneMap(vec3 c) {
  const float knee = 0.6;
  vec3 over = max(c - knee, 0.0);
  vec3 rolled = knee + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
  return mix(c, rolled, step(knee, c));
}

float sunShadow() {
  if (!uShadows || !uReceiveShadows) return 1.0;
  if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
  // Four filtered taps on a rotated grid soften the edge over about three texels.
  float t = uShadowTexel;
  float lit = texture(uShadowMap, vec3(vShadow.xy + vec2(-1.0, -0.4) * t, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(0.4, -1.0) * t, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(1.0, 0.4) * t, vShadow.z));
  lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-0.4, 1.0) * t, vShadow.z));
  lit *= 0.25;
  float fade = clamp((length(vWorld - uCameraPos) - uShadowFade.x) * uShadowFade.y, 0.0, 1.0);
  return mix(lit, 1.0, fade);
}

vec3 skyReflection(vec3 r) {
  float up = max(r.y, 0.0);
  vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(up));
  return r.y >= 0.0 ? sky : uAmbientGround * 0.5;
}

void main() {
  vec4 base = uColor * vColor;
  if (uHasTexture) {
    vec4 texel = texture(uTexture, vUv);
    base *= vec4(toLinear(texel.rgb), texel.a);
  }
  if (uBlend == 1 && base.a < uCutoff) discard;

  vec3 emission = uEmission;
  if (uHasEmissionMap) emission *= toLinear(texture(uEmissionMap, vUv).rgb);

  vec3 display;
  float distance = length(vWorld - uCameraPos);
  if (uUnlit) {
    display = toDisplay(base.rgb + emission);
  } else {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = (uCameraPos - vWorld) / max(distance, 1e-4);

    float shadow = sunShadow();
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 diffuse = ambient + uSunColor * max(dot(n, uSunDir), 0.0) * shadow;

    // Matte surfaces, most of the town, skip the highlight and reflection maths.
    bool glossy = uGloss > 0.0;
    float power = mix(16.0, 600.0, uGloss * uGloss);
    vec3 specular = vec3(0.0);
    if (glossy) {
      vec3 h = normalize(uSunDir + v);
      specular = uSunColor * shadow * pow(max(dot(n, h), 0.0), power) * uGloss * 2.0;
    }

    for (int i = 0; i < kMaxSpots; ++i) {
      if (i >= uSpotCount) break;
      vec3 toLight = uSpotPos[i].xyz - vWorld;
      float d = length(toLight);
      vec3 l = toLight / max(d, 1e-4);
      float r = d * uSpotPos[i].w;
      float reach = clamp(1.0 - r * r, 0.0, 1.0);
      float cone = smoothstep(uSpotDir[i].w, uSpotColor[i].w, dot(-l, uSpotDir[i].xyz));
      vec3 light = uSpotColor[i].rgb * reach * reach * cone;
      diffuse += light * max(dot(n, l), 0.0);
      if (glossy) {
        vec3 hs = normalize(l + v);
        specular += light * pow(max(dot(n, hs), 0.0), power) * uGloss;
      }
    }

    // Glossy paint mirrors the sky more at grazing angles.
    vec3 reflection = vec3(0.0);
    if (glossy) {
      float facing = 1.0 - max(dot(n, v), 0.0);
      float fresnel = 0.04 + 0.96 * pow(facing, 5.0);
      reflection = skyReflection(reflect(-v, n)) * uGloss * mix(0.12, 1.0, fresnel);
    }

    vec3 lit = base.rgb * diffuse + specular + reflection + emission;
    display = toDisplay(toneMap(lit * uExposure));
  }

  float haze = 0.0;
  if (uFog) haze = clamp((distance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
  if (uBlend == 3) {
    fragColor = vec4(display * base.a * (1.0 - haze), 1.0);
  } else {
    fragColor = vec4(mix(display, uFogColor, haze), base.a);
  }
}
)";

const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uLightViewProj;
uniform mat4 uModel;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec2 vUv;
void main() {
  vUv = aUv * uUvScale + uUvOffset;
  gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform bool uCutout;
uniform sampler2D uTexture;
uniform float uCutoff;
uniform float uAlpha;
void main() {
  if (uCutout && texture(uTexture, vUv).a * uAlpha < uCutoff) discard;
}
)";

const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  // One triangle that covers the screen.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vNdc = corner * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uTop;       // sRGB
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunGlow;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec3 sky = mix(uHorizon, uTop, pow(max(dir.y, 0.0), 0.6));
  vec3 colour = dir.y >= 0.0 ? sky : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
  float towardSun = max(dot(dir, uSunDir), 0.0);
  colour += uSunGlow * (pow(towardSun, 900.0) + 0.22 * pow(towardSun, 10.0));
  fragColor = vec4(colour, 1.0);
}
)";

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

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform int uMode;  // 0 plain colour, 1 texture, 2 coverage in the texture's alpha
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 colour = vColor;
  if (uMode == 1) colour *= texture(uTexture, vUv);
  if (uMode == 2) colour.a *= texture(uTexture, vUv).a;
  fragColor = colour;
}
)";

}  // namespace engine::gl

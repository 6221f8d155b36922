#pragma once
// GLSL ES 3.00 sources of the renderer's programs, kept in the code so the game needs no shader
// files at run time.
#include <string>

namespace engine::gl {

// What one variant of the lit (or shadow) program does; each bit defines one LIT_* macro.
enum LitFeature : unsigned {
  kLitTexture = 1u << 0,
  kLitEmissionMap = 1u << 1,
  kLitGloss = 1u << 2,
  kLitCutout = 1u << 3,
  kLitAdditive = 1u << 4,
  kLitUnlit = 1u << 5,
  kLitShadows = 1u << 6,
  kLitSpots = 1u << 7,
  kLitFog = 1u << 8,
  kLitGroundLight = 1u << 9,
};

// A lamp-lit variant is built for the number of lamps its draw has, kept in these bits: a loop of
// fixed length unrolls into plain uniform reads, where a loop to a count given at run time reads
// the light arrays lane by lane on a software rasteriser.
constexpr unsigned kLitSpotCountShift = 12;
constexpr unsigned kLitSpotCountMask = 0xfu << kLitSpotCountShift;
constexpr unsigned kLitMaxSpots = 8;

// The lit and shadow sources have no version line; this puts it and the features' macros first.
std::string variantSource(const char* body, unsigned features);

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;  // without its version line, see uiFragmentSource
// The UI fragment program for one of its modes (see kUiFragment).
std::string uiFragmentSource(int mode);

}  // namespace engine::gl

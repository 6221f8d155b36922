/*
 * Paints the two gauge pictures pixel by pixel and wraps them, with a lit needle, into materials
 * kept for each cockpit style. A request to dialFaces picks the style's colours, describes the two
 * scales, then fills a square image with bezel, face, red arc and marks before the numbers are
 * lettered on top. Marks and numbers take their angles from dialAngle, and the speedometer's last
 * mark comes from speedometerShare, so a change to the needle's sweep or full scale moves the
 * painting with it.
 */
#include "scenes/models/car_dials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/hud/ui_manager.h"
#include "game/vehicle/cars.h"
#include "scenes/town/sign_lettering.h"
#include "scenes/town/texture_paint.h"

namespace scenes::models {

namespace {

using town::Rgba;

constexpr int kSize = 256;  // pixels across a face
constexpr float kCentre = kSize / 2.0f;
// Half the sweep anticlockwise of straight up, which makes the dial symmetric: share 0.5 lands on
// 90 degrees.
constexpr float kSweepStart = 90.0f + game::Cars::kNeedleSweepDegrees / 2;  // degrees
constexpr float kBezel = 0.92f;  // shares of the face's radius
constexpr float kMajorInner = 0.7f;
constexpr float kMinorInner = 0.8f;
constexpr float kTickOuter = 0.88f;
constexpr float kNumberRadius = 0.54f;
constexpr float kRedFrom = 0.8f;  // of the tachometer's sweep
constexpr int kMphStep = 20;
constexpr int kMphMinor = 10;
// The cast drops any part of a hundred. Keep the full scale a multiple of 500, because the last
// number is placed at the very end of the sweep whatever its value.
constexpr int kRpmHundreds = static_cast<int>(game::Cars::kTachometerFullScale / 100);
constexpr int kRpmStep = 5;  // hundreds
constexpr float kPi = 3.14159265f;

struct DialLook {
  Rgba face, faceEdge, bezel, marks, numbers, red;
  glm::vec3 needle;
  float glow;  // how strongly the face is lit from behind
};

DialLook lookOf(CockpitStyle style) {
  switch (style) {
    case CockpitStyle::Classic:
      return {{236, 226, 200}, {214, 200, 170}, {205, 205, 212},       {40, 34, 30},
              {30, 26, 24},    {190, 30, 25},   {0.85f, 0.12f, 0.08f}, 0.25f};
    case CockpitStyle::Sport:
      return {{22, 22, 24},    {10, 10, 12},  {150, 150, 158},     {240, 240, 240},
              {250, 250, 250}, {235, 40, 30}, {1.0f, 0.2f, 0.08f}, 0.55f};
    case CockpitStyle::Concept:
      return {{8, 14, 28},     {4, 6, 14},     {40, 200, 240},     {90, 220, 255},
              {200, 245, 255}, {255, 60, 160}, {0.2f, 0.9f, 1.0f}, 0.9f};
    case CockpitStyle::Heavy:
      return {{30, 32, 34},    {18, 19, 20},  {120, 122, 126},      {235, 235, 225},
              {245, 245, 235}, {230, 60, 30}, {1.0f, 0.45f, 0.05f}, 0.5f};
    case CockpitStyle::Modern:
      break;
  }
  return {{28, 30, 36},    {14, 15, 18},  {170, 172, 180},    {230, 232, 236},
          {245, 246, 250}, {230, 50, 40}, {1.0f, 0.4f, 0.1f}, 0.6f};
}

struct Scale {
  int majors;  // marks with a number, counting both ends
  int minorsPerMajor;
  float lastShare;  // of the sweep, at the last number
  std::string label;
  float numberValue;  // the value of one major step
};

// Pixel distance from p to the mark at `angle` (degrees) running between two radii.
float markDistance(const glm::vec2& p, float angle, float inner, float outer) {
  // The minus turns an anticlockwise angle into picture coordinates, where y grows downwards.
  glm::vec2 dir(std::cos(glm::radians(angle)), -std::sin(glm::radians(angle)));
  float along = glm::dot(p, dir);
  float across = std::abs(p.x * dir.y - p.y * dir.x);
  float radius = kCentre;
  // Points short of the mark, and those beyond the centre where `along` is negative, measure to
  // its inner end. Without this the mark would run on as a line across the whole face.
  if (along < inner * radius) {
    return glm::length(p - dir * inner * radius);
  }
  if (along > outer * radius) {
    return glm::length(p - dir * outer * radius);
  }
  return across;
}

// Mixes the colours only and keeps the alpha of `under`, so marks painted on the opaque face leave
// it opaque.
Rgba blend(Rgba under, Rgba over, float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  auto mix = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), under.a};
}

Rgba facePixel(const glm::vec2& p, const DialLook& look, const Scale& scale, bool redZone) {
  float r = glm::length(p) / kCentre;
  if (r > 1.0f) {
    return {0, 0, 0, 0};
  }
  if (r > kBezel) {
    // The cosine runs from -90 to 90 degrees across the ring, so the shine is 0.75 at both edges
    // and 1 in the middle, which looks rounded. It never passes 1, so the bytes can't overflow.
    float shine = 0.75f + 0.25f * std::cos((r - kBezel) / (1 - kBezel) * kPi - kPi / 2);
    Rgba b = look.bezel;
    return {static_cast<std::uint8_t>(b.r * shine), static_cast<std::uint8_t>(b.g * shine),
            static_cast<std::uint8_t>(b.b * shine), 255};
  }
  Rgba pixel = blend(look.face, look.faceEdge, r * r);
  float angle = glm::degrees(std::atan2(-p.y, p.x));
  float share = (kSweepStart - angle) / game::Cars::kNeedleSweepDegrees;
  share -= std::floor(share);  // the angle wraps once round the face
  // The red arc fills the same ring as the minor marks and is painted before them, so they stay
  // readable over it.
  if (redZone && share >= kRedFrom && share <= 1.0f && r > kMinorInner && r < kTickOuter) {
    pixel = look.red;
  }
  int marks = (scale.majors - 1) * scale.minorsPerMajor;
  for (int m = 0; m <= marks; ++m) {
    float at = scale.lastShare * static_cast<float>(m) / static_cast<float>(marks);
    bool major = m % scale.minorsPerMajor == 0;
    // Half the mark's width in pixels. With 2.6 the paint is solid up to 2.1 from the centre line
    // and gone at 3.1, a soft edge one pixel wide.
    float width = major ? 2.6f : 1.4f;
    float d = markDistance(p, dialAngle(at), major ? kMajorInner : kMinorInner, kTickOuter);
    pixel = blend(pixel, look.marks, width - d + 0.5f);
  }
  return pixel;
}

engine::ImagePtr paintFace(const DialLook& look, const Scale& scale, bool redZone) {
  town::TexturePainter painter(kSize, kSize, {0, 0, 0, 0});
  engine::ImagePtr image = painter.finish(true);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      glm::vec2 p(static_cast<float>(x) + 0.5f - kCentre, static_cast<float>(y) + 0.5f - kCentre);
      Rgba c = facePixel(p, look, scale, redZone);
      std::uint8_t* px = &image->rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
      px[0] = c.r;
      px[1] = c.g;
      px[2] = c.b;
      px[3] = c.a;
    }
  }
  static town::SignLettering lettering;
  // The angles match the major marks in facePixel, since m / (majors - 1) equals m *
  // minorsPerMajor / marks. A scale needs at least two majors, or this divides by zero.
  for (int m = 0; m < scale.majors; ++m) {
    float at = scale.lastShare * static_cast<float>(m) / static_cast<float>(scale.majors - 1);
    float angle = glm::radians(dialAngle(at));
    int x = static_cast<int>(kCentre + std::cos(angle) * kNumberRadius * kCentre);
    int y = static_cast<int>(kCentre - std::sin(angle) * kNumberRadius * kCentre);
    std::string number = std::to_string(static_cast<int>(std::lround(m * scale.numberValue)));
    lettering.draw(*image, number, 30, x, y - 11, look.numbers);
  }
  lettering.draw(*image, scale.label, 17, static_cast<int>(kCentre),
                 static_cast<int>(kCentre + 0.3f * kCentre), look.numbers);
  image->touch();
  return image;
}

// The picture serves as both colour and emission, so bright numbers glow more than a dark face
// does.
engine::MaterialPtr faceMaterial(const engine::ImagePtr& picture, float glow) {
  auto made = std::make_shared<engine::Material>();
  made->texture = picture;
  made->blend = engine::BlendMode::Cutout;
  made->emission = glm::vec3(glow);
  made->emissionTexture = picture;
  made->gloss = 0.3f;
  made->castShadows = false;
  return made;
}

DialFaces makeFaces(CockpitStyle style) {
  DialLook look = lookOf(style);
  // Gives 100 / 20 + 1 = 6 numbers, 0 to 100, with 20 / 10 = 2 steps between neighbours. Keep it a
  // multiple of kMphStep, or the last number won't be the speed its angle stands for.
  constexpr int kTopMph = 100;
  Scale speed{kTopMph / kMphStep + 1, kMphStep / kMphMinor, speedometerShare(kTopMph), "MPH",
              static_cast<float>(kMphStep)};
  Scale revs{kRpmHundreds / kRpmStep + 1, kRpmStep, 1.0f, "RPM x100", static_cast<float>(kRpmStep)};
  DialFaces faces;
  faces.speedometer = faceMaterial(paintFace(look, speed, false), look.glow);
  faces.tachometer = faceMaterial(paintFace(look, revs, true), look.glow);
  faces.needle = std::make_shared<engine::Material>();
  faces.needle->color = glm::vec4(look.needle, 1.0f);
  faces.needle->emission = look.needle * 1.2f;
  faces.needle->castShadows = false;
  return faces;
}

}  // namespace

// The angle falls as the share grows, so needles turn clockwise. Shares outside 0 to 1 are not
// clamped and point beyond the sweep.
float dialAngle(float share) {
  return kSweepStart - share * game::Cars::kNeedleSweepDegrees;
}

float speedometerShare(float mph) {
  return mph / (game::Cars::kSpeedometerFullScale * game::UIManager::kMphPerSpeedUnit);
}

// An empty speedometer pointer marks a style not painted yet. The array is indexed by the enum's
// value, so a new style needs a larger array; the returned reference stays valid because the array
// is static.
const DialFaces& dialFaces(CockpitStyle style) {
  static std::array<DialFaces, 5> made;
  DialFaces& faces = made[static_cast<std::size_t>(style)];
  if (!faces.speedometer) {
    faces = makeFaces(style);
  }
  return faces;
}

}  // namespace scenes::models

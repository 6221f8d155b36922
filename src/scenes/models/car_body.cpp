/*
 * Builds a car's outer surfaces from the numbers in its model. Functions of z, the position along
 * the car with the nose at +z, give the top, underside and width at each station; rings of points
 * are made from them and neighbouring rings are joined with quads. The cabin, stripes, side bands,
 * bonnet and roof lining use the same functions, so a change to one of these moves the surfaces
 * that rest on it too. The paint mesh must exist before the cabin is built, because the roof is
 * added to it.
 */
#include "scenes/models/car_body.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "scenes/models/car_loft.h"

namespace scenes::models {

namespace {

using game::CarBodyShape;
using game::CarModel;

constexpr int kBodyStations = 64;
// Must stay even: buildBonnet takes the points from 0 to half this count as the upper half, which
// needs a point exactly on the left flank.
constexpr int kRingPoints = 40;
constexpr int kCabinStations = 44;
constexpr float kTumblehome = 0.05f;    // the flanks lean in above the middle by this share
constexpr float kPlanRounding = 0.5f;   // m over which the nose and tail round off in plan
constexpr float kPlanNarrowing = 0.2f;  // the share of width lost at the very ends
constexpr float kNoseRoll = 0.16f;      // m: the front edge rolls down into the bumper
constexpr float kNoseRollDrop = 0.1f;
constexpr float kTailRoll = 0.14f;
constexpr float kTailRollDrop = 0.09f;
constexpr float kDeckDrop = 0.04f;
constexpr float kChin = 0.3f;  // m from the ends over which the underside rises
constexpr float kChinRise = 0.1f;
constexpr float kArchGap = 0.07f;     // m between tyre and arch
constexpr float kRideLift = 0.02f;    // m the wheel centres sit above their radius at rest
constexpr float kFenderSkin = 0.05f;  // m of body over the arch's crown
constexpr float kFenderBlend = 0.3f;  // m over which a fender runs out into the body
constexpr float kMinThickness = 0.1f;
constexpr float kGlassTuck = 0.05f;   // m the glass reaches down into the body
constexpr float kRoofCorner = 0.06f;  // m radius of the roof's side edges
constexpr float kRoofCrown = 0.025f;
constexpr float kStripeGap = 0.06f;  // m from the centre line to each stripe
constexpr float kStripeLift = 0.006f;
constexpr float kBandLift = 0.016f;  // a band crosses the loft's facets, so it stands off further
constexpr float kTwoPi = 6.2831853f;

// Raises the size and puts the sign back, since std::pow of a negative value with a fractional
// power is not a number.
float signedPower(float value, float power) {
  return std::copysign(std::pow(std::abs(value), power), value);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// How far a wheel arch's crown stands above the body's top line at a station: low cars grow
// fenders over their wheels instead of showing the tyres through the hood.
float fenderRise(const CarModel& model, float z) {
  // With "fenders" the wheels stand outside the body, so its top needs no swelling.
  if (model.body.has("fenders")) {
    return 0;
  }
  float reach = model.wheels.radius + kArchGap + kFenderSkin;
  float axle = model.wheels.radius + kRideLift;
  float rise = 0;
  for (float axleZ : {model.wheels.frontAxle, model.wheels.rearAxle}) {
    // The crown is an ellipse over the axle, longer than it is high. With a wheel radius of 0.33
    // it is 0.45 high and reaches 0.75 to each side; its peak is at 0.35 + 0.45 = 0.80, so a body
    // top of 0.76 there rises by 0.04. The test on t also keeps the square root real.
    float t = (z - axleZ) / (reach + kFenderBlend);
    if (std::abs(t) < 1) {
      float crown = axle + reach * std::sqrt(1 - t * t);
      rise = std::max(rise, crown - bodyTop(model.body, z));
    }
  }
  return rise;
}

// Gives the underside: the clearance, raised towards the ends and cut upwards by the wheel arches.
// At the very end the rise is 0.1, and 0.15 m in from it 0.025.
float bodyBottom(const CarModel& model, float z) {
  const CarBodyShape& shape = model.body;
  float fromEnd = shape.length / 2 - std::abs(z);
  float y = shape.clearance;
  if (fromEnd < kChin) {
    float t = 1 - fromEnd / kChin;
    y += kChinRise * t * t;
  }
  float arch = model.wheels.radius + kArchGap;
  float axle = model.wheels.radius + kRideLift;
  if (shape.has("fenders")) {
    return std::min(y, bodyTop(shape, z) - kMinThickness);  // the wheels stand outside the body
  }
  for (float axleZ : {model.wheels.frontAxle, model.wheels.rearAxle}) {
    float dz = z - axleZ;
    if (std::abs(dz) < arch) {
      y = std::max(y, axle + std::sqrt(arch * arch - dz * dz));
    }
  }
  // Keeps the body at least kMinThickness deep under the raised top. With a wheel radius of 0.33
  // the arch reaches 0.35 + 0.40 = 0.75; where the raised top is 0.80, this lowers it to 0.70,
  // still above the tyre's top at 0.68.
  return std::min(y, bodyTop(shape, z) + fenderRise(model, z) - kMinThickness);
}

// Walks a superellipse from the right flank (point 0) over the top (10) to the left flank (20) and
// back underneath. A boxiness of 2 gives an ellipse, and larger values give squarer sections.
// buildBonnet relies on this order, and flankAt repeats the same curve and lean, so change them
// together.
std::vector<glm::vec3> bodyRing(const CarModel& model, float z) {
  float top = bodyTop(model.body, z);
  float bottom = bodyBottom(model, z);
  float halfWidth = bodyHalfWidth(model.body, z);
  float middle = (top + bottom) / 2;
  float halfHeight = (top - bottom) / 2;
  float rise = fenderRise(model, z);
  std::vector<glm::vec3> ring;
  for (int k = 0; k < kRingPoints; ++k) {
    float angle = kTwoPi * static_cast<float>(k) / kRingPoints;
    float across = signedPower(std::cos(angle), 2 / model.body.boxiness);
    float up = signedPower(std::sin(angle), 2 / model.body.boxiness);
    float lean = 1 - kTumblehome * std::max(0.0f, up);
    // The fender swells the top's outer edges only; the flanks and the middle keep their line.
    float edge = std::clamp((std::abs(across) - 0.4f) / 0.45f, 0.0f, 1.0f);
    // A smooth step across the width: nothing up to 0.4 of the half width, half the rise at 0.625
    // and all of it from 0.85. The factor `up` fades it out towards the middle height and keeps it
    // off the lower half.
    float swell = rise * edge * edge * (3 - 2 * edge) * std::max(0.0f, up);
    ring.emplace_back(halfWidth * across * lean, middle + halfHeight * up + swell, z);
  }
  return ring;
}

engine::MeshPtr lowerBody(const CarModel& model) {
  engine::Mesh mesh;
  float half = model.body.length / 2;
  std::vector<std::vector<glm::vec3>> rings;
  for (int i = 0; i <= kBodyStations; ++i) {
    // With a half length of 2.2 m, the first gap between stations is about 3 mm and the middle
    // ones are about 11 cm.
    float t = static_cast<float>(i) / kBodyStations;
    // Stations bunch towards the ends, where the shape turns fastest.
    float z = -half * std::cos(t * 3.14159265f);
    rings.push_back(bodyRing(model, z));
  }
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    // A point on the centre line within the body, which tells addQuad which side of the quad is
    // the inner one.
    glm::vec3 inside(0, (bodyTop(model.body, rings[i][0].z) + model.body.clearance) / 2,
                     rings[i][0].z);
    for (int k = 0; k < kRingPoints; ++k) {
      // Wraps the last point round to the first, which closes the ring.
      int next = (k + 1) % kRingPoints;
      addQuad(mesh, rings[i][k], rings[i][next], rings[i + 1][next], rings[i + 1][k], inside);
    }
  }
  // The two ends, closed flat; bumpers and lamps cover them.
  for (std::size_t end : {std::size_t{0}, rings.size() - 1}) {
    const std::vector<glm::vec3>& ring = rings[end];
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : ring) {
      centre += p / static_cast<float>(ring.size());
    }
    // One metre from the end towards the car's middle: forwards from the tail (end 0), backwards
    // from the nose.
    glm::vec3 inside = centre - glm::vec3(0, 0, end == 0 ? -1.0f : 1.0f);
    for (int k = 0; k < kRingPoints; ++k) {
      // The centre is passed as two corners, so each quad is in effect a triangle and the ring is
      // closed as a fan.
      addQuad(mesh, centre, ring[k], ring[(k + 1) % kRingPoints], centre, inside);
    }
  }
  return finish(mesh);
}

// Marks each point of a cabin ring. A strip between two points can be roof only if both are marked
// Roof, so the strips from the feet up to the roof's edge stay glass.
enum class Span { Side, Roof };

// One cross-section of the glasshouse, from the right foot over the roof to the left foot.
std::vector<std::pair<glm::vec3, Span>> cabinRing(const CarBodyShape& shape, float z) {
  float top = cabinTop(shape, z);
  float foot = shape.beltLine - kGlassTuck;
  float wide = cabinFootHalfWidth(shape, z);
  float narrow = std::max(wide - shape.roofInset, 0.2f);
  // The corner radius shrinks with the height left above the belt line. At the windscreen's foot
  // the top meets the belt and the radius is 0, so the roof points lie at belt height and do not
  // fold below it.
  float corner = std::min(kRoofCorner, std::max(top - shape.beltLine, 0.0f) * 0.5f);
  std::vector<std::pair<glm::vec3, Span>> ring;
  ring.push_back({{wide, foot, z}, Span::Side});
  const int arc = 3;
  for (int side : {1, -1}) {
    for (int a = 0; a <= arc; ++a) {
      // The angle runs from 0 to 90 degrees on the right and back from 90 to 0 on the left, so the
      // points go across the roof in one direction. Each ring has ten points, which lets
      // neighbouring rings be joined by index.
      float angle = 1.5707963f * static_cast<float>(side == 1 ? a : arc - a) / arc;
      glm::vec3 centre(side * (narrow - corner), top - corner, z);
      ring.emplace_back(
          centre + glm::vec3(side * corner * std::cos(angle), corner * std::sin(angle), 0),
          Span::Roof);
    }
  }
  ring.push_back({{-wide, foot, z}, Span::Side});
  return ring;
}

// Sorts the cabin's quads into glass and roof. The roof is appended to out.paint, so that mesh
// must already be set.
void glasshouse(const CarBodyShape& shape, BodyMeshes& out) {
  CabinStations at = cabinStations(shape);
  engine::Mesh glass;
  engine::Mesh roof;
  // An open car keeps only its windscreen.
  bool open = shape.has("open");
  float from = open ? at.windscreenTop : at.rearFoot;
  std::vector<std::vector<std::pair<glm::vec3, Span>>> rings;
  for (int i = 0; i <= kCabinStations; ++i) {
    float z = lerp(from, at.windscreenFoot, static_cast<float>(i) / kCabinStations);
    rings.push_back(cabinRing(shape, z));
  }
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    // The strip's middle decides between roof and glass, because the stations are evenly spaced
    // and need not fall on the roof's ends.
    float z = (rings[i][0].first.z + rings[i + 1][0].first.z) / 2;
    bool overRoof = !open && z > at.roofEnd && z < at.windscreenTop;
    glm::vec3 inside(0, shape.beltLine, z);
    for (std::size_t k = 0; k + 1 < rings[i].size(); ++k) {
      bool roofSpan = rings[i][k].second == Span::Roof && rings[i][k + 1].second == Span::Roof;
      engine::Mesh& into = roofSpan && overRoof ? roof : glass;
      addQuad(into, rings[i][k].first, rings[i][k + 1].first, rings[i + 1][k + 1].first,
              rings[i + 1][k].first, inside);
    }
  }
  out.glass = finish(glass);
  appendMesh(*out.paint, *finish(roof));
}

// The height of the body's top surface `x` metres from the centre line.
float surfaceAt(const CarModel& model, float x, float z) {
  float top = bodyTop(model.body, z);
  float bottom = bodyBottom(model, z);
  float halfHeight = (top - bottom) / 2;
  // Solves the ring's superellipse for height. With a boxiness of 2, a point halfway out lies at
  // 0.866 of the half height. The cap keeps the base of the power positive for an x at or beyond
  // the flank. The lean and the fender swell are not included.
  float share = std::min(std::abs(x) / bodyHalfWidth(model.body, z), 0.999f);
  float power = model.body.boxiness;
  return (top + bottom) / 2 + halfHeight * std::pow(1 - std::pow(share, power), 1 / power);
}

engine::MeshPtr stripes(const CarModel& model) {
  const CarBodyShape& shape = model.body;
  CabinStations at = cabinStations(shape);
  engine::Mesh mesh;
  const float width = shape.stripeWidth;
  auto height = [&](float x, float z) {
    // The roof test is strict, so the roof run below stops 2 cm short at both ends; a point
    // exactly on an end would take the body's height under the cabin instead.
    bool onRoof = z > at.roofEnd && z < at.windscreenTop;
    return (onRoof ? cabinTop(shape, z) : surfaceAt(model, x, z)) + kStripeLift;
  };
  // Three runs, over the hood, the roof and the tail, which leave out the windscreen and the rear
  // slope.
  const struct {
    float from, to;
  } runs[] = {{at.windscreenFoot, shape.length / 2 - 0.04f},
              {at.roofEnd + 0.02f, at.windscreenTop - 0.02f},
              {-shape.length / 2 + 0.06f, at.rearFoot}};
  const int steps = 24;
  for (const auto& run : runs) {
    for (int i = 0; i < steps; ++i) {
      float z0 = lerp(run.from, run.to, static_cast<float>(i) / steps);
      float z1 = lerp(run.from, run.to, static_cast<float>(i + 1) / steps);
      for (float side : {1.0f, -1.0f}) {
        float inner = side * kStripeGap;
        float outer = side * (kStripeGap + width);
        glm::vec3 below(0, -10, (z0 + z1) / 2);
        addQuad(mesh, {inner, height(inner, z0), z0}, {outer, height(outer, z0), z0},
                {outer, height(outer, z1), z1}, {inner, height(inner, z1), z1}, below);
      }
    }
  }
  return finish(mesh);
}

// A band along both flanks between two heights, lifted off the paint; it stops at the arches.
void sideBand(const CarModel& model, engine::Mesh& mesh) {
  const CarBodyShape& shape = model.body;
  const int steps = 80;
  const float half = shape.length / 2 - 0.05f;
  for (int i = 0; i < steps; ++i) {
    float z0 = lerp(-half, half, static_cast<float>(i) / steps);
    float z1 = lerp(-half, half, static_cast<float>(i + 1) / steps);
    // Takes the tighter limit of the segment's two ends. For a band from 0.45 to 0.60 over an arch
    // whose underside is at 0.70, low is 0.71 and high 0.59, so the segment is skipped.
    float low = std::max({shape.bandLow, bodyBottom(model, z0), bodyBottom(model, z1)}) + 0.01f;
    float high = std::min({shape.bandHigh, bodyTop(shape, z0), bodyTop(shape, z1)}) - 0.01f;
    if (low >= high) {
      continue;
    }
    for (float side : {1.0f, -1.0f}) {
      auto at = [&](float y, float z) {
        return glm::vec3(side * (flankAt(model, y, z) + kBandLift), y, z);
      };
      // In rows, so that the band follows the flank's curve rather than cutting under it.
      const int rows = 6;
      for (int r = 0; r < rows; ++r) {
        float y0 = lerp(low, high, static_cast<float>(r) / rows);
        float y1 = lerp(low, high, static_cast<float>(r + 1) / rows);
        addQuad(mesh, at(y0, z0), at(y1, z0), at(y1, z1), at(y0, z1),
                {0, (y0 + y1) / 2, (z0 + z1) / 2});
      }
    }
  }
}

}  // namespace

// Gives the half width of the body's side at height y, the counterpart of surfaceAt but with the
// lean. With a boxiness of 2, halfway from the middle to the top gives 0.866 * 0.975 = 0.844 of
// the half width. Heights outside the body are clamped to its top or bottom, where the width is 0.
float flankAt(const CarModel& model, float y, float z) {
  float top = bodyTop(model.body, z);
  float bottom = bodyBottom(model, z);
  float halfHeight = std::max((top - bottom) / 2, 1e-3f);
  float up = std::clamp((y - (top + bottom) / 2) / halfHeight, -1.0f, 1.0f);
  float power = model.body.boxiness;
  float across = std::pow(1 - std::pow(std::abs(up), power), 1 / power);
  float lean = 1 - kTumblehome * std::max(0.0f, up);
  return bodyHalfWidth(model.body, z) * across * lean;
}

CabinStations cabinStations(const CarBodyShape& shape) {
  float half = shape.length / 2;
  CabinStations at;
  at.windscreenFoot = half - shape.noseLength;
  at.windscreenTop = at.windscreenFoot - shape.windscreenRake;
  at.roofEnd = at.windscreenTop - shape.roofLength;
  // Keeps the rear foot at least 0.1 m behind the roof's end, so a long tail cannot turn the rear
  // slope round. With a tail of 1.5 in the example above, -0.7 becomes -1.1.
  at.rearFoot = std::min(-half + shape.tailLength, at.roofEnd - 0.1f);
  return at;
}

// The body's top line without the fender rise, which callers add where they need it. It is level
// at the belt under the cabin, and both end curves start from the belt with no step. The lower
// limits on the divisors cover a nose or tail of no length.
float bodyTop(const CarBodyShape& shape, float z) {
  CabinStations at = cabinStations(shape);
  float half = shape.length / 2;
  float belt = shape.beltLine;
  if (z >= at.windscreenFoot) {
    float t = (z - at.windscreenFoot) / std::max(half - at.windscreenFoot, 1e-3f);
    // The roll acts only in the last 0.16 m: halfway through it the edge is 0.025 lower, and at
    // the very front 0.1.
    float edge = std::max(0.0f, (z - (half - kNoseRoll)) / kNoseRoll);
    return belt - shape.hoodDrop * std::pow(std::clamp(t, 0.0f, 1.0f), 1.4f) -
           kNoseRollDrop * edge * edge;
  }
  if (z <= at.rearFoot) {
    float t = (at.rearFoot - z) / std::max(at.rearFoot + half, 1e-3f);
    float edge = std::max(0.0f, ((-half + kTailRoll) - z) / kTailRoll);
    return belt - kDeckDrop * std::clamp(t, 0.0f, 1.0f) - kTailRollDrop * edge * edge;
  }
  return belt;
}

// The square root makes the plan round off quickly at the ends. For a width of 1.8 the half width
// is 0.72 at the very end, 0.81 at 0.125 m from it and the full 0.90 from 0.5 m on.
float bodyHalfWidth(const CarBodyShape& shape, float z) {
  float fromEnd = std::max(shape.length / 2 - std::abs(z), 0.0f);
  float round = std::sqrt(std::clamp(fromEnd / kPlanRounding, 0.0f, 1.0f));
  return shape.width / 2 * (1 - kPlanNarrowing + kPlanNarrowing * round);
}

float cabinFootHalfWidth(const CarBodyShape& shape, float z) {
  return bodyHalfWidth(shape, z) * shape.cabinBase;
}

float cabinTop(const CarBodyShape& shape, float z) {
  CabinStations at = cabinStations(shape);
  float rise = shape.height - shape.beltLine;
  if (z >= at.windscreenTop) {
    float t = (z - at.windscreenTop) / std::max(at.windscreenFoot - at.windscreenTop, 1e-3f);
    return shape.height - rise * std::pow(std::clamp(t, 0.0f, 1.0f), 1.2f);
  }
  if (z >= at.roofEnd) {
    float t = (z - at.roofEnd) / std::max(at.windscreenTop - at.roofEnd, 1e-3f);
    // A shallow parabola: full height in the middle of the roof and 0.025 lower towards its ends.
    return shape.height - kRoofCrown * (2 * t - 1) * (2 * t - 1);
  }
  // The rear slope starts at the crown's lowered end and comes down to the belt line at the rear
  // foot: for a height of 1.4 and a belt of 0.9, 1.4 - 0.025 - 0.475 = 0.9.
  float t = (at.roofEnd - z) / std::max(at.roofEnd - at.rearFoot, 1e-3f);
  return shape.height - kRoofCrown -
         (rise - kRoofCrown) * std::pow(std::clamp(t, 0.0f, 1.0f), 1.5f);
}

// Builds a second skin just under the painted hood, from the same rings, so it follows the fenders
// as well. The small tuck and shrink keep the two surfaces from coinciding and flickering.
engine::MeshPtr buildBonnet(const CarModel& model) {
  constexpr int kStations = 24;
  constexpr float kTuck = 0.006f;  // m below the paint
  constexpr float kShrink = 0.996f;
  float half = model.body.length / 2;
  float from = cabinStations(model.body).windscreenFoot - 0.02f;
  std::vector<std::vector<glm::vec3>> rings;
  for (int i = 0; i <= kStations; ++i) {
    float z = lerp(from, half - 0.01f, static_cast<float>(i) / kStations);
    std::vector<glm::vec3> ring = bodyRing(model, z);
    // Keeps points 0 to 20 of the 40; the strip stays open below.
    ring.resize(kRingPoints / 2 + 1);  // the upper half: right flank over the top to the left
    for (glm::vec3& p : ring) {
      p = {p.x * kShrink, p.y - kTuck, p.z};
    }
    rings.push_back(ring);
  }
  engine::Mesh mesh;
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    glm::vec3 inside(0, model.body.clearance, rings[i][0].z);
    for (std::size_t k = 0; k + 1 < rings[i].size(); ++k) {
      addQuad(mesh, rings[i][k], rings[i][k + 1], rings[i + 1][k + 1], rings[i + 1][k], inside);
    }
  }
  return finish(mesh);
}

// Lines the roof from below with the roof points of the cabin rings, leaving out the two feet. A
// car without a roof gets a mesh with nothing in it.
engine::MeshPtr buildHeadliner(const CarModel& model) {
  constexpr int kStations = 16;
  constexpr float kLining = 0.03f;  // m under the roof's skin
  const CarBodyShape& shape = model.body;
  engine::Mesh mesh;
  if (shape.has("open") || shape.has("noGlass")) {
    return finish(mesh);
  }
  CabinStations at = cabinStations(shape);
  std::vector<std::vector<glm::vec3>> rings;
  for (int i = 0; i <= kStations; ++i) {
    float z = lerp(at.roofEnd - 0.05f, at.windscreenTop + 0.05f, static_cast<float>(i) / kStations);
    std::vector<glm::vec3> ring;
    for (const auto& [point, span] : cabinRing(shape, z)) {
      if (span == Span::Roof) {
        ring.emplace_back(point.x * 0.97f, point.y - kLining, point.z);
      }
    }
    rings.push_back(ring);
  }
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    // The reference point lies above the lining, where the bonnet's lies below its skin, because
    // the lining is seen from the cabin underneath.
    glm::vec3 above(0, shape.height + 10, rings[i][0].z);
    for (std::size_t k = 0; k + 1 < rings[i].size(); ++k) {
      addQuad(mesh, rings[i][k], rings[i][k + 1], rings[i + 1][k + 1], rings[i + 1][k], above);
    }
  }
  return finish(mesh);
}

// The lower body comes first because the cabin adds its roof to the paint mesh. With "noGlass" the
// cabin is left out, roof included.
BodyMeshes buildBody(const CarModel& model) {
  BodyMeshes meshes;
  meshes.paint = lowerBody(model);
  if (!model.body.has("noGlass")) {
    glasshouse(model.body, meshes);
  }
  engine::Mesh decals;
  if (model.body.stripeWidth > 0) {
    appendMesh(decals, *stripes(model));
  }
  // A band needs a positive height; equal limits mean no band.
  if (model.body.bandHigh > model.body.bandLow) {
    sideBand(model, decals);
  }
  // Stripes and band share one mesh, which is set only when there is something in it, so users of
  // the result must allow for a car without decals.
  if (!decals.positions.empty()) {
    meshes.stripes = finish(decals);
  }
  return meshes;
}

}  // namespace scenes::models

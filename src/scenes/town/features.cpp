// The map's features built around their roads: the tunnel's tube and portals, the bridge's
// deck edges, parapets and piers, the rail line's bed and rails with warning signs at each
// crossing, and the booths and canopy of the toll plaza.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "game/map/road_geometry.h"
#include "scenes/town/sign_catalogue.h"
#include "scenes/town/sign_posts.h"
#include "scenes/town/town_build.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

using game::map::FeatureKind;

constexpr float kStep = 4.0f;  // metres between cross-sections along a feature
constexpr float kParapetHeight = 1.1f;
constexpr float kDeckDepth = 1.4f;
constexpr float kRailGauge = 1.435f;

const game::map::Road& roadOf(const TownKit& kit, const game::map::Feature& f) {
  return kit.map.roads()[static_cast<std::size_t>(f.road)];
}

float halfWidth(const game::map::CrossSection& s) {
  return std::max(s.halfWidthLeft(), s.halfWidthRight()) + s.kerb;
}

// A box of `size` centred `across` metres right of the road at `along`, `up` over it, turned
// with the road.
void alongBox(engine::Mesh& mesh, const game::map::Road& road, float along, float across, float up,
              const glm::vec3& size, const glm::vec4& colour) {
  const glm::vec3 p = road.centre.offsetPointAt(along, across);
  const glm::vec2 d = road.centre.directionAt(along);
  solidBox(mesh, p + glm::vec3(0, up, 0), size, glm::degrees(std::atan2(d.x, d.y)), colour);
}

float yawAt(const game::map::Road& road, float along) {
  const glm::vec2 d = road.centre.directionAt(along);
  return glm::degrees(std::atan2(d.x, d.y));
}

// A box collider `size` centred `across` metres right of the road at `along`, `up` over it.
void alongSolid(BuildingSink& sink, const game::map::Road& road, float along, float across,
                float up, const glm::vec3& size, bool obstacle = false) {
  sink.solid(road.centre.offsetPointAt(along, across) + glm::vec3(0, up, 0), size,
             yawAt(road, along), obstacle);
}

// Inside the tube: tiled walls over raised walkways, a tiled roof, a band of colour at a
// driver's eye, lamp strips along both walls and the roof, and the light they throw on the road.
void tunnelInside(BuildingSink& sink, const game::map::Road& road, const game::map::Feature& f,
                  float half, const glm::vec3& where) {
  constexpr float kWalkway = 0.3f;    // m over the road: the kerbed walkway along each wall
  constexpr float kBandAt = 1.2f;     // m up the wall: a stripe that gives the tube its speed
  constexpr float kLampAt = 5.6f;     // m up the wall: the lamp strips
  constexpr float kLampEvery = 8.0f;  // m between lamps
  engine::Mesh walls, trim, lamps, glow;
  const float inner = halfWidth(road.section);
  const glm::vec4 roof{0.74f, 0.78f, 0.86f, 1};  // cooler: lit from below it turns warm
  for (float at = f.from; at < f.to; at += kStep) {
    const float len = std::min(kStep, f.to - at) + 0.05f;
    const float mid = at + len / 2;
    for (const float side : {-1.0f, 1.0f}) {
      alongBox(walls, road, mid, side * (half + 0.3f), kTunnelHeight / 2,
               {0.6f, kTunnelHeight, len}, glm::vec4(1));
      sink.solid(
          road.centre.offsetPointAt(mid, side * (half + 0.3f)) + glm::vec3(0, kTunnelHeight / 2, 0),
          {0.6f, kTunnelHeight, len}, yawAt(road, mid), true);
      const float walk = half - inner;
      alongBox(walls, road, mid, side * (inner + walk / 2), kWalkway / 2, {walk, kWalkway, len},
               glm::vec4(0.86f, 0.86f, 0.84f, 1));
      alongBox(trim, road, mid, side * (half - 0.01f), kBandAt, {0.04f, 0.35f, len},
               {0.12f, 0.42f, 0.72f, 1});
    }
    alongBox(walls, road, mid, 0, kTunnelHeight + kTunnelRoof / 2,
             {2 * half + 1.2f, kTunnelRoof, len}, roof);
    alongSolid(sink, road, mid, 0, kTunnelHeight + kTunnelRoof / 2,
               {2 * half + 1.2f, kTunnelRoof, len}, true);
  }
  for (float at = f.from + kLampEvery / 2; at < f.to - 2; at += kLampEvery) {
    for (const float side : {-1.0f, 1.0f}) {
      alongBox(lamps, road, at, side * (half - 0.06f), kLampAt, {0.12f, 0.22f, 2.6f}, glm::vec4(1));
      // Each lamp washes its own side of the road.
      const glm::vec3 p = road.centre.offsetPointAt(at, side * inner * 0.45f);
      engine::MeshBuilder pool;
      pool.setTransform(glm::rotate(glm::translate(glm::mat4(1), p + glm::vec3(0, 0.04f, 0)),
                                    glm::radians(yawAt(road, at)), glm::vec3(0, 1, 0)))
          .plane({inner * 1.3f, kLampEvery * 1.15f});
      merge(glow, pool.mesh());
    }
    alongBox(lamps, road, at, 0, kTunnelHeight - 0.05f, {0.5f, 0.1f, 2.4f}, glm::vec4(1));
  }
  sink.add(where, Slot::TunnelWall, Layer::Structures, walls);
  sink.add(where, Slot::Trim, Layer::Structures, trim);
  sink.add(where, Slot::TunnelLamp, Layer::Structures, lamps);
  sink.add(where, Slot::TunnelGlow, Layer::Structures, glow);
}

// How high the ground stands over the road at its highest `across` the road, from the mouth
// at `along` to `depth` metres going `inward`.
float hillOver(const TownKit& kit, const game::map::Road& road, float along, float inward,
               float across, float depth) {
  float highest = 0;
  for (float d = 0; d <= depth; d += 2.0f) {
    const glm::vec3 p = road.centre.offsetPointAt(along + inward * d, across);
    highest = std::max(highest, kit.groundAt({p.x, p.z}) - p.y);
  }
  return highest;
}

// How high the ground opened over the tube stands over the road, at its highest in the cells
// that reach between `left` and `right` across the road (metres right of its centre), behind
// the mouth at `along`.
float openedOver(const TownKit& kit, const game::map::Road& road, float along, float inward,
                 float left, float right) {
  constexpr float kDeepest = 3 * kTerrainCell;  // m behind the mouth an opened cell can reach
  float highest = 0;
  const auto& corners = kit.tunnelOpenings;
  for (std::size_t cell = 0; cell + 4 <= corners.size(); cell += 4) {
    float lo = 1e9f, hi = -1e9f, top = 0;
    bool behind = false;
    for (std::size_t k = cell; k < cell + 4; ++k) {
      const auto near = road.centre.nearest({corners[k].x, corners[k].z});
      const float depth = (near.along - along) * inward;
      behind = behind || (depth >= -kTerrainCell && depth <= kDeepest);
      lo = std::min(lo, near.lateral);
      hi = std::max(hi, near.lateral);
      top = std::max(top, corners[k].y - road.centre.pointAt(near.along).y);
    }
    if (behind && hi >= left && lo <= right) {
      highest = std::max(highest, top);
    }
  }
  return highest;
}

// A headwall over one mouth, set into the hillside: a lintel over the opening and wing walls
// out past the ground opened over the tube, each step standing over the ground at its foot and
// over the opened ground behind it, so no hollow and no sky show round the tube. `inward` is +1
// at the start of the tube and -1 at its end.
void portal(BuildingSink& sink, const game::map::Road& road, float at, float inward, float half,
            engine::Mesh& stone, engine::Mesh& rims) {
  constexpr float kFace = 1.2f;       // m thick
  constexpr float kAbove = 0.8f;      // m the wall stands over the ground behind it
  constexpr float kLowest = 4.0f;     // m the wall stands over the roof at least
  constexpr float kStepWidth = 2.0f;  // m of one step of a wing
  constexpr float kSideView = 2.0f;   // m either side of a step whose hollows it hides too
  const glm::vec4 colour{0.86f, 0.84f, 0.80f, 1};
  const auto topOver = [&](float left, float right) {
    const float ground =
        std::max(hillOver(sink.kit, road, at, inward, (left + right) / 2, kTunnelPorch),
                 openedOver(sink.kit, road, at, inward, left - kSideView, right + kSideView));
    return std::max(kTunnelHeight + kLowest, ground + kAbove);
  };
  const float lintel = topOver(-half, half);
  const float bottom = kTunnelHeight + kTunnelRoof;
  alongBox(stone, road, at, 0, (bottom + lintel) / 2, {2 * half + 0.02f, lintel - bottom, kFace},
           colour);
  alongSolid(sink, road, at, 0, (bottom + lintel) / 2, {2 * half, lintel - bottom, kFace}, true);
  const float reach = half + kTunnelCutReach + kStepWidth;
  for (float from = half; from < reach; from += kStepWidth) {
    for (const float side : {-1.0f, 1.0f}) {
      const float mid = side * (from + kStepWidth / 2);
      const float top = topOver(mid - kStepWidth / 2, mid + kStepWidth / 2);
      alongBox(stone, road, at, mid, top / 2, {kStepWidth + 0.02f, top, kFace}, colour);
      alongSolid(sink, road, at, mid, top / 2, {kStepWidth, top, kFace}, true);
    }
  }
  alongBox(rims, road, at, 0, kTunnelHeight + 0.25f, {2 * half, 0.5f, 1.3f},
           {0.96f, 0.78f, 0.10f, 1});
}

void tunnel(BuildingSink& sink, const game::map::Feature& f) {
  const auto& road = roadOf(sink.kit, f);
  const float half = halfWidth(road.section) + 0.6f;
  const glm::vec3 where = road.centre.pointAt((f.from + f.to) / 2);
  game::map::Feature tube = f;
  tube.from -= kTunnelPorch;
  tube.to += kTunnelPorch;
  tunnelInside(sink, road, tube, half, where);
  engine::Mesh portals, rims;
  portal(sink, road, tube.from, 1.0f, half, portals, rims);
  portal(sink, road, tube.to, -1.0f, half, portals, rims);
  sink.add(where, Slot::Concrete, Layer::Structures, portals);
  sink.add(where, Slot::Trim, Layer::Structures, rims);
}

void bridge(BuildingSink& sink, const game::map::Feature& f) {
  const auto& road = roadOf(sink.kit, f);
  const float half = halfWidth(road.section) + road.section.verge + road.section.pavement;
  engine::Mesh concrete, metal;
  const glm::vec4 stone{0.80f, 0.79f, 0.76f, 1};
  for (float at = f.from - 6; at < f.to + 6; at += kStep) {
    const float len = kStep + 0.05f;
    const float mid = at + len / 2;
    alongBox(concrete, road, mid, 0, -kDeckDepth / 2 - 0.02f, {2 * half + 0.8f, kDeckDepth, len},
             stone);
    for (const float side : {-1.0f, 1.0f}) {
      alongBox(metal, road, mid, side * (half + 0.2f), game::map::kKerbHeight + kParapetHeight,
               {0.12f, 0.12f, len}, {0.20f, 0.42f, 0.62f, 1});
      alongBox(concrete, road, mid, side * (half + 0.2f), game::map::kKerbHeight + 0.3f,
               {0.35f, 0.6f, len}, stone);
    }
  }
  for (float at = f.from + 15; at < f.to - 10; at += 30) {
    alongBox(concrete, road, at, 0, -5.0f, {2 * half - 2, 8.0f, 2.5f}, stone);
  }
  const glm::vec3 where = road.centre.pointAt((f.from + f.to) / 2);
  sink.add(where, Slot::Concrete, Layer::Structures, concrete);
  sink.add(where, Slot::Metal, Layer::Structures, metal);
  const auto panel = sink.kit.atlas.panels.find(kPanelBridge);
  if (panel != sink.kit.atlas.panels.end()) {
    for (const float sign : {1.0f, -1.0f}) {
      const float at = sign > 0 ? f.from - 40 : f.to + 40;
      const float across = sign * (halfWidth(road.section) + 1.0f);
      const glm::vec3 foot =
          road.centre.offsetPointAt(at, across) + glm::vec3(0, game::map::kKerbHeight, 0);
      post(sink, foot, 2.0f + panel->second.metres.y);
      signFace(sink, foot, -road.centre.directionAt(at) * sign, panel->second, 2.0f);
    }
  }
}

void railCrossing(BuildingSink& sink, const game::map::Feature& f) {
  const auto& road = roadOf(sink.kit, f);
  const SignRect* rect = nullptr;
  if (const auto p = sink.kit.atlas.panels.find(kPanelRail); p != sink.kit.atlas.panels.end()) {
    rect = &p->second;
  }
  for (const float sign : {1.0f, -1.0f}) {
    const float at = f.from - sign * 14.0f;
    const float across = sign * (halfWidth(road.section) + 0.8f);
    const glm::vec3 foot =
        road.centre.offsetPointAt(at, across) + glm::vec3(0, game::map::kKerbHeight, 0);
    // A striped barrier arm raised beside the road, and the warning panel.
    engine::Mesh arm;
    alongBox(arm, road, at, across - sign * 0.4f, 1.2f, {0.5f, 2.4f, 0.5f}, {0.9f, 0.9f, 0.9f, 1});
    sink.add(foot, Slot::Trim, Layer::Detail, arm);
    if (rect) {
      post(sink, foot, 2.2f + rect->metres.y);
      signFace(sink, foot, -road.centre.directionAt(at) * sign, *rect, 2.2f);
    }
  }
}

void railLine(BuildingSink& sink, const game::map::Area& area) {
  glm::vec2 lo = area.outline.front(), hi = lo;
  for (const glm::vec2& p : area.outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const bool alongX = hi.x - lo.x >= hi.y - lo.y;
  const float length = alongX ? hi.x - lo.x : hi.y - lo.y;
  const glm::vec2 mid = (lo + hi) * 0.5f;
  for (float at = 0; at < length; at += 50.0f) {
    const float piece = std::min(50.0f, length - at);
    const float centre = (alongX ? lo.x : lo.y) + at + piece / 2;
    const glm::vec2 c = alongX ? glm::vec2(centre, mid.y) : glm::vec2(mid.x, centre);
    const bool onRoad = sink.kit.map.roadAt(c) != game::map::kNone;
    const float yaw = alongX ? 90.0f : 0.0f;
    engine::Mesh bed, rails;
    const glm::vec3 base{c.x, sink.kit.groundAt(c), c.y};
    solidBox(bed, base + glm::vec3(0, 0.05f, 0), {4.0f, 0.2f, piece}, yaw, glm::vec4(1));
    for (const float side : {-1.0f, 1.0f}) {
      const glm::vec3 offset =
          alongX ? glm::vec3(0, 0, side * kRailGauge / 2) : glm::vec3(side * kRailGauge / 2, 0, 0);
      solidBox(rails, base + offset + glm::vec3(0, 0.2f, 0), {0.08f, 0.12f, piece}, yaw,
               glm::vec4(1));
    }
    if (!onRoad) {
      sink.add(base, Slot::Gravel, Layer::Ground, bed);
    }
    sink.add(base, Slot::Rail, Layer::Detail, rails);
  }
}

// One booth on its island between two lanes: a coloured cabin with windows all round under an
// overhanging roof, a lamp over each doorway, and a kerbed island with striped bollards. The
// island, the cabin and the bollards are solid: a car that misses its lane hits them.
void tollBooth(BuildingSink& sink, engine::Mesh& body, engine::Mesh& glass, engine::Mesh& lamps,
               const game::map::Road& road, float at, float across) {
  constexpr float kIsland = 0.25f;              // m: the island's kerb
  constexpr float kCabinTop = kIsland + 2.54f;  // m: the roof's upper face
  alongSolid(sink, road, at, across, kIsland / 2, {1.0f, kIsland, 9.0f});
  alongSolid(sink, road, at, across, kCabinTop / 2, {0.92f, kCabinTop, 3.02f});
  const glm::vec4 cabin{0.20f, 0.42f, 0.66f, 1};
  const glm::vec4 white{0.94f, 0.94f, 0.92f, 1};
  const glm::vec4 yellow{0.96f, 0.78f, 0.10f, 1};
  alongBox(body, road, at, across, kIsland / 2, {1.0f, kIsland, 9.0f}, {0.78f, 0.77f, 0.74f, 1});
  alongBox(body, road, at, across, kIsland + 0.5f, {0.9f, 1.0f, 3.0f}, cabin);
  alongBox(glass, road, at, across, kIsland + 1.55f, {0.86f, 1.1f, 2.9f}, glm::vec4(1));
  for (const float end : {-1.45f, 1.45f}) {
    alongBox(body, road, at + end, across, kIsland + 1.55f, {0.92f, 1.1f, 0.12f}, white);
  }
  alongBox(body, road, at, across, kIsland + 2.2f, {0.92f, 0.2f, 3.02f}, white);
  alongBox(body, road, at, across, kIsland + 2.42f, {1.3f, 0.24f, 3.6f}, {0.72f, 0.14f, 0.12f, 1});
  for (const float end : {-1.0f, 1.0f}) {
    alongBox(lamps, road, at + end * 1.81f, across, kIsland + 2.28f, {0.5f, 0.06f, 0.06f},
             glm::vec4(1));
    // Bollards guard the island's noses.
    alongSolid(sink, road, at + end * 4.2f, across, kIsland + 0.4f, {0.3f, 0.8f, 0.3f});
    for (const float band : {0.0f, 1.0f}) {
      alongBox(body, road, at + end * 4.2f, across, kIsland + 0.2f + band * 0.4f,
               {0.3f, 0.4f, 0.3f}, band > 0 ? yellow : white);
    }
  }
}

void tollPlaza(BuildingSink& sink, const game::map::Feature& f) {
  const auto& road = roadOf(sink.kit, f);
  const auto& s = road.section;
  engine::Mesh booths, canopy, glass, lamps, green;
  // Booths stand on the lane lines, narrow enough that every lane stays open.
  const float inner = s.median / 2;
  for (const float side : {-1.0f, 1.0f}) {
    for (int lane = 1; lane < s.lanesForward; ++lane) {
      const float across = side * (inner + s.laneWidth * static_cast<float>(lane));
      tollBooth(sink, booths, glass, lamps, road, f.from, across);
    }
    // A green lane light over the middle of every lane, facing the traffic that comes to it.
    for (int lane = 0; lane < s.lanesForward; ++lane) {
      const float across = side * (inner + s.laneWidth * (static_cast<float>(lane) + 0.5f));
      alongBox(green, road, f.from - side * 5.05f, across, 5.7f, {0.45f, 0.45f, 0.1f},
               glm::vec4(1));
      alongBox(canopy, road, f.from - side * 5.0f, across, 5.7f, {0.7f, 0.7f, 0.08f},
               {0.12f, 0.13f, 0.12f, 1});
    }
  }
  const float span = 2 * halfWidth(s) + 2;
  alongBox(canopy, road, f.from, 0, 6.2f, {span, 0.6f, 10.0f}, {0.95f, 0.78f, 0.10f, 1});
  alongBox(canopy, road, f.from, 0, 6.55f, {span + 0.4f, 0.1f, 10.4f}, {0.94f, 0.94f, 0.92f, 1});
  // Lights under the canopy, one strip over each lane line.
  for (float across = -span / 2 + 2; across < span / 2 - 1; across += s.laneWidth) {
    alongBox(lamps, road, f.from, across, 5.88f, {0.3f, 0.05f, 8.0f}, glm::vec4(1));
  }
  for (const float side : {-1.0f, 1.0f}) {
    alongBox(canopy, road, f.from, side * (span / 2 - 0.3f), 3.1f, {0.5f, 6.2f, 0.5f},
             {0.6f, 0.62f, 0.64f, 1});
    alongSolid(sink, road, f.from, side * (span / 2 - 0.3f), 3.1f, {0.5f, 6.2f, 0.5f});
  }
  const glm::vec3 where = road.centre.pointAt(f.from);
  sink.add(where, Slot::Trim, Layer::Structures, booths);
  sink.add(where, Slot::Trim, Layer::Structures, canopy);
  sink.add(where, Slot::BoothGlass, Layer::Structures, glass);
  sink.add(where, Slot::TunnelLamp, Layer::Structures, lamps);
  sink.add(where, Slot::LensGreen, Layer::Structures, green);
  const auto panel = sink.kit.atlas.panels.find(kPanelTollAhead);
  if (panel != sink.kit.atlas.panels.end()) {
    for (const float sign : {1.0f, -1.0f}) {
      const float at = f.from - sign * 120.0f;
      const float across = sign * (halfWidth(s) + 1.0f);
      const glm::vec3 foot = road.centre.offsetPointAt(at, across);
      post(sink, foot, 2.4f + panel->second.metres.y);
      signFace(sink, foot, -road.centre.directionAt(at) * sign, panel->second, 2.4f);
    }
  }
}

}  // namespace

void addFeatures(TownKit& kit, TileMeshes& tiles) {
  BuildingSink sink{kit, tiles};
  for (const auto& f : kit.map.features()) {
    switch (f.kind) {
      case FeatureKind::Tunnel:
        tunnel(sink, f);
        break;
      case FeatureKind::Bridge:
        bridge(sink, f);
        break;
      case FeatureKind::RailCrossing:
        railCrossing(sink, f);
        break;
      case FeatureKind::TollPlaza:
        tollPlaza(sink, f);
        break;
    }
  }
  for (const auto& area : kit.map.areas()) {
    if (area.kind == game::map::AreaKind::Rail) {
      railLine(sink, area);
    }
  }
}

}  // namespace scenes::town

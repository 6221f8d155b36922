// The open ground under and around the town: a height field that rises into the map's hills,
// sinks into its river bed and eases down to meet every road at the road's own height, except
// over a bridge's span and above a tunnel. It is drawn per tile and is the collider under every
// wheel that leaves the road, so no car can fall out of the town.
#include <algorithm>
#include <cmath>
#include <map>

#include "game/map/map_types.h"
#include "scenes/town/town_build.h"
#include "scenes/town/town_kit.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

using game::map::AreaKind;
using game::map::FeatureKind;

constexpr float kCell = kTerrainCell;   // metres per grid cell
constexpr float kGroundDrop = 0.03f;    // metres below the asphalt, so they never fight
constexpr float kRoadDrop = 0.08f;      // under a road's edge, where kerb faces close the gap
constexpr float kOuterMargin = 600.0f;  // ground beyond the rim, out to the horizon ring
constexpr float kRoadEase = 14.0f;      // metres over which the ground leaves a road's height
constexpr float kRiverBed = -3.0f;
constexpr float kWaterLevel = -0.9f;
constexpr float kBank = 9.0f;          // metres of bank from the water's edge to level ground
constexpr float kHillShoulder = 0.4f;  // share of a hill's half width over which it rises
constexpr float kSampleStep = 2.0f;

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

struct Box {
  glm::vec2 lo, hi;
};

Box boxOf(const game::map::Area& area) {
  Box b{area.outline.front(), area.outline.front()};
  for (const glm::vec2& p : area.outline) {
    b.lo = glm::min(b.lo, p);
    b.hi = glm::max(b.hi, p);
  }
  return b;
}

// Distance outside a box (0 inside).
float outside(const Box& b, const glm::vec2& p) {
  const glm::vec2 d = glm::max(glm::max(b.lo - p, p - b.hi), glm::vec2(0));
  return glm::length(d);
}

float natural(const game::map::MapModel& map, const glm::vec2& p) {
  float h = -kGroundDrop;
  for (const auto& area : map.areas()) {
    const Box b = boxOf(area);
    if (area.kind == AreaKind::Hill) {
      const glm::vec2 t = (p - b.lo) / (b.hi - b.lo);
      if (t.x <= 0 || t.x >= 1 || t.y <= 0 || t.y >= 1) {
        continue;
      }
      const float sx = smooth(0, kHillShoulder, std::min(t.x, 1 - t.x));
      const float sz = smooth(0, kHillShoulder, std::min(t.y, 1 - t.y));
      h = std::max(h, area.height * sx * sz);
    } else if (area.kind == AreaKind::Water) {
      const float d = outside(b, p);
      const float inside =
          std::min(std::min(p.x - b.lo.x, b.hi.x - p.x), std::min(p.y - b.lo.y, b.hi.y - p.y));
      if (d > kBank) {
        continue;
      }
      // Banks slope from level ground at kBank outside down to the bed a few metres inside.
      const float depth = d > 0 ? 1 - d / kBank : 1 + std::min(inside, 4.0f) / 4.0f;
      h = std::min(h, -kGroundDrop + (kRiverBed + kGroundDrop) * std::min(depth, 2.0f) / 2.0f);
    }
  }
  return h;
}

// Nearest road sample per grid corner: its distance, the road's height there and how far the
// road's flat shoulder reaches.
struct Claim {
  float distance = 1e9f;
  float height = 0;
  float flat = 0;
};

bool inSpan(const game::map::MapModel& map, int road, float along) {
  for (const auto& f : map.features()) {
    const bool hides = f.kind == FeatureKind::Bridge || f.kind == FeatureKind::Tunnel;
    if (hides && f.road == road && along > f.from && along < f.to) {
      return true;
    }
  }
  return false;
}

void stamp(HeightField& field, std::vector<Claim>& claims, const glm::vec2& p, float height,
           float flat) {
  const float reach = flat + kRoadEase;
  const glm::ivec2 cells = field.cells();
  const glm::vec2 g0 = (p - glm::vec2(reach) - field.origin()) / field.cell();
  const glm::vec2 g1 = (p + glm::vec2(reach) - field.origin()) / field.cell();
  for (int z = std::max(0, static_cast<int>(std::floor(g0.y)));
       z <= std::min(cells.y, static_cast<int>(std::ceil(g1.y))); ++z) {
    for (int x = std::max(0, static_cast<int>(std::floor(g0.x)));
         x <= std::min(cells.x, static_cast<int>(std::ceil(g1.x))); ++x) {
      const float d = glm::distance(field.cornerPosition(x, z), p) - flat;
      Claim& c = claims[static_cast<std::size_t>(z * (cells.x + 1) + x)];
      if (d < c.distance) {
        c = {d, height, flat};
      }
    }
  }
}

void claimRoads(const game::map::MapModel& map, HeightField& field, std::vector<Claim>& claims) {
  for (std::size_t r = 0; r < map.roads().size(); ++r) {
    const auto& road = map.roads()[r];
    const auto& s = road.section;
    const float flat =
        std::max(s.halfWidthLeft(), s.halfWidthRight()) + s.kerb + s.verge + s.pavement + 1.0f;
    for (float at = 0; at <= road.centre.length(); at += kSampleStep) {
      if (!inSpan(map, static_cast<int>(r), at)) {
        const glm::vec3 p = road.centre.pointAt(at);
        stamp(field, claims, {p.x, p.z}, p.y, flat);
      }
    }
  }
  for (const auto& area : map.areas()) {
    if (area.kind != AreaKind::CarPark && area.kind != AreaKind::Yard &&
        area.kind != AreaKind::Park) {
      continue;
    }
    const Box b = boxOf(area);
    for (float z = b.lo.y; z <= b.hi.y; z += kCell) {
      for (float x = b.lo.x; x <= b.hi.x; x += kCell) {
        stamp(field, claims, {x, z}, area.height, kCell);
      }
    }
  }
}

glm::vec4 colourOf(float h, float slope) {
  const glm::vec3 grass{0.45f, 0.66f, 0.32f};
  const glm::vec3 upland{0.40f, 0.58f, 0.30f};
  const glm::vec3 bank{0.60f, 0.55f, 0.42f};
  glm::vec3 c = glm::mix(grass, upland, smooth(2.0f, 16.0f, h));
  c = glm::mix(c, bank, smooth(-0.4f, -1.6f, h));
  c = glm::mix(c, bank * 0.9f, smooth(0.45f, 0.9f, slope) * 0.5f);
  return glm::vec4(c, 1.0f);
}

constexpr float kFlatTolerance = 0.12f;  // metres of rise a tile may have and still be one quad
constexpr float kRoofClearance = 1.0f;   // metres of hill over the tube's roof that stay whole

// True for a grid cell over a tunnel's tube whose ground lies lower than the tube's roof: the
// hill is not solid there, or its ground would wall off the tube. Higher ground stays, so the
// hill closes over the tube; the portals' headwalls close the opened cells at the mouths.
bool overTunnel(const game::map::MapModel& map, const glm::vec3& middle, float lowest, float cell) {
  for (const auto& f : map.features()) {
    if (f.kind != FeatureKind::Tunnel || f.road < 0) {
      continue;
    }
    const auto& road = map.roads()[static_cast<std::size_t>(f.road)];
    const auto near = road.centre.nearest({middle.x, middle.z});
    const float half = std::max(road.section.halfWidthLeft(), road.section.halfWidthRight());
    const float roof = road.centre.pointAt(near.along).y + kTunnelHeight + kTunnelRoof;
    if (near.along > f.from && near.along < f.to && near.distance < half + cell &&
        lowest < roof + kRoofClearance) {
      return true;
    }
  }
  return false;
}

// Lifts the ground over a tunnel's tube, away from its mouths, to clear the roof: where the
// ground eases down towards the roads at the mouths it would otherwise dip into the tube, and
// opening it there would leave holes deep in the hillside.
void coverTunnels(const game::map::MapModel& map, HeightField& field) {
  for (const auto& f : map.features()) {
    if (f.kind != FeatureKind::Tunnel || f.road < 0) {
      continue;
    }
    const auto& road = map.roads()[static_cast<std::size_t>(f.road)];
    const float reach =
        std::max(road.section.halfWidthLeft(), road.section.halfWidthRight()) + field.cell();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float at = f.from; at <= f.to; at += kSampleStep) {
      const glm::vec3 p = road.centre.pointAt(at);
      lo = glm::min(lo, glm::vec2(p.x, p.z) - reach);
      hi = glm::max(hi, glm::vec2(p.x, p.z) + reach);
    }
    const glm::ivec2 g0 = glm::max(glm::ivec2(glm::floor((lo - field.origin()) / field.cell())), 0);
    const glm::ivec2 g1 =
        glm::min(glm::ivec2(glm::ceil((hi - field.origin()) / field.cell())), field.cells());
    for (int z = g0.y; z <= g1.y; ++z) {
      for (int x = g0.x; x <= g1.x; ++x) {
        const auto near = road.centre.nearest(field.cornerPosition(x, z));
        if (near.along < f.from + field.cell() || near.along > f.to - field.cell() ||
            near.distance > reach) {
          continue;
        }
        const float cover =
            road.centre.pointAt(near.along).y + kTunnelHeight + kTunnelRoof + kRoofClearance;
        field.corner(x, z) = std::max(field.corner(x, z), cover);
      }
    }
  }
}

void addCollider(std::map<std::pair<int, int>, std::shared_ptr<engine::TriangleMesh>>& colliders,
                 const glm::ivec2& tile, const glm::vec3 (&corners)[4]) {
  auto& mesh = colliders[{tile.x, tile.y}];
  if (!mesh) {
    mesh = std::make_shared<engine::TriangleMesh>();
  }
  const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
  mesh->vertices.insert(mesh->vertices.end(), std::begin(corners), std::end(corners));
  for (const std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) {
    mesh->indices.push_back(base + i);
  }
}

// Corners in order (x, z), (x + 1, z), (x + 1, z + 1), (x, z + 1); wound so the face points up
// (cross(b - a, c - a) with x east and z north).
engine::Mesh groundQuad(const glm::vec3 (&corners)[4], const glm::vec3 (&normals)[4],
                        float uvMetres) {
  engine::Mesh quad;
  for (int k = 0; k < 4; ++k) {
    quad.positions.push_back(corners[k]);
    quad.normals.push_back(normals[k]);
    quad.uvs.push_back(glm::vec2(corners[k].x, corners[k].z) / uvMetres);
    quad.colors.push_back(colourOf(corners[k].y, 1 - normals[k].y));
  }
  quad.indices = {0, 2, 1, 0, 3, 2};
  return quad;
}

void terrainMesh(TownKit& kit, TileMeshes& tiles) {
  const HeightField& f = kit.heights;
  const auto position = [&](int x, int z) {
    const glm::vec2 p = f.cornerPosition(x, z);
    return glm::vec3(p.x, f.corner(x, z), p.y);
  };
  const auto normal = [&](int x, int z) {
    const float dx = f.corner(x + 1, z) - f.corner(x - 1, z);
    const float dz = f.corner(x, z + 1) - f.corner(x, z - 1);
    return glm::normalize(glm::vec3(-dx, 2 * f.cell(), -dz));
  };
  // Group the grid's cells by the tile they fall in; a tile with no relief is one quad.
  std::map<std::pair<int, int>, std::vector<glm::ivec2>> byTile;
  for (int z = 0; z < f.cells().y; ++z) {
    for (int x = 0; x < f.cells().x; ++x) {
      const glm::vec3 middle = (position(x, z) + position(x + 1, z + 1)) * 0.5f;
      const float lowest = std::min(
          {f.corner(x, z), f.corner(x + 1, z), f.corner(x, z + 1), f.corner(x + 1, z + 1)});
      if (overTunnel(kit.map, middle, lowest, f.cell())) {
        for (const glm::ivec2 d :
             {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
          kit.tunnelOpenings.push_back(position(x + d.x, z + d.y));
        }
        continue;
      }
      const glm::ivec2 t = tiles.tileOf(middle);
      byTile[{t.x, t.y}].push_back({x, z});
    }
  }
  std::map<std::pair<int, int>, std::shared_ptr<engine::TriangleMesh>> colliders;
  const glm::vec3 up(0, 1, 0);
  for (const auto& [tile, cells] : byTile) {
    glm::ivec2 lo = cells.front(), hi = cells.front();
    float low = 1e9f, high = -1e9f;
    for (const glm::ivec2& c : cells) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
      for (const glm::ivec2 d :
           {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        low = std::min(low, f.corner(c.x + d.x, c.y + d.y));
        high = std::max(high, f.corner(c.x + d.x, c.y + d.y));
      }
    }
    const glm::vec3 middle = (position(lo.x, lo.y) + position(hi.x + 1, hi.y + 1)) * 0.5f;
    const glm::vec2 g(middle.x, middle.z);
    const bool inTown = glm::all(glm::greaterThan(g, kit.min - glm::vec2(kTileSize))) &&
                        glm::all(glm::lessThan(g, kit.max + glm::vec2(kTileSize)));
    if (high - low < kFlatTolerance) {
      glm::vec3 corners[4] = {position(lo.x, lo.y), position(hi.x + 1, lo.y),
                              position(hi.x + 1, hi.y + 1), position(lo.x, hi.y + 1)};
      for (glm::vec3& c : corners) {
        c.y = low;
      }
      const glm::vec3 normals[4] = {up, up, up, up};
      // Far open ground all goes to one corner tile: a single draw for the whole outskirts.
      const glm::vec3 where = inTown ? middle : glm::vec3(kit.min.x - kTileSize, 0, kit.min.y);
      tiles.at(where, Slot::Terrain, Layer::Ground).append(groundQuad(corners, normals, kCell));
      if (inTown) {
        addCollider(colliders, {tile.first, tile.second}, corners);
      }
      continue;
    }
    engine::MeshBuilder& builder = tiles.at(middle, Slot::Terrain, Layer::Ground);
    for (const glm::ivec2& c : cells) {
      const glm::vec3 corners[4] = {position(c.x, c.y), position(c.x + 1, c.y),
                                    position(c.x + 1, c.y + 1), position(c.x, c.y + 1)};
      const glm::vec3 normals[4] = {normal(c.x, c.y), normal(c.x + 1, c.y),
                                    normal(c.x + 1, c.y + 1), normal(c.x, c.y + 1)};
      builder.append(groundQuad(corners, normals, kCell));
      if (inTown) {
        addCollider(colliders, {tile.first, tile.second}, corners);
      }
    }
  }
  for (auto& [tile, mesh] : colliders) {
    kit.ground.push_back({{tile.first, tile.second}, std::move(mesh)});
  }
}

void waterSurfaces(TownKit& kit, TileMeshes& tiles) {
  for (const auto& area : kit.map.areas()) {
    if (area.kind != AreaKind::Water) {
      continue;
    }
    const Box b = boxOf(area);
    const float step = tiles.tileSize() / 2;
    for (float z = b.lo.y; z < b.hi.y; z += step) {
      for (float x = b.lo.x; x < b.hi.x; x += step) {
        const glm::vec2 lo{x, z};
        const glm::vec2 hi = glm::min(lo + glm::vec2(step), b.hi);
        const glm::vec3 p[4] = {{lo.x, kWaterLevel, lo.y},
                                {hi.x, kWaterLevel, lo.y},
                                {hi.x, kWaterLevel, hi.y},
                                {lo.x, kWaterLevel, hi.y}};
        glm::vec2 uv[4];
        for (int k = 0; k < 4; ++k) {
          uv[k] = glm::vec2(p[k].x, p[k].z) / 12.0f;
        }
        engine::Mesh quad;
        addQuad(quad, p, uv, glm::vec4(1), {0, 1, 0});
        tiles.at((p[0] + p[2]) * 0.5f, Slot::Water, Layer::Ground).append(quad);
      }
    }
  }
}

}  // namespace

void addTerrain(TownKit& kit, TileMeshes& tiles) {
  const glm::vec2 lo = kit.min - glm::vec2(kOuterMargin);
  const glm::vec2 size = kit.max - kit.min + glm::vec2(2 * kOuterMargin);
  const glm::ivec2 cells(static_cast<int>(std::ceil(size.x / kCell)),
                         static_cast<int>(std::ceil(size.y / kCell)));
  kit.heights = HeightField(lo, kCell, cells);
  std::vector<Claim> claims(static_cast<std::size_t>((cells.x + 1) * (cells.y + 1)));
  claimRoads(kit.map, kit.heights, claims);
  for (int z = 0; z <= cells.y; ++z) {
    for (int x = 0; x <= cells.x; ++x) {
      const Claim& c = claims[static_cast<std::size_t>(z * (cells.x + 1) + x)];
      const float ground = natural(kit.map, kit.heights.cornerPosition(x, z));
      const float w = c.distance > 1e8f ? 1.0f : smooth(0, kRoadEase, c.distance);
      kit.heights.corner(x, z) = glm::mix(c.height - kRoadDrop, ground, w);
    }
  }
  coverTunnels(kit.map, kit.heights);
  terrainMesh(kit, tiles);
  waterSurfaces(kit, tiles);
}

}  // namespace scenes::town

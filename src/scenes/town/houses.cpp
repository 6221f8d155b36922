// Detached houses on plots along their street: a front garden behind a hedge, a path to the
// door, a pitched roof, a fence between neighbours and a tree out the back.
#include <algorithm>

#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

const glm::vec3 kHouseWalls[] = {
    {0.98f, 0.93f, 0.80f}, {0.80f, 0.90f, 0.96f}, {0.96f, 0.84f, 0.82f}, {0.86f, 0.94f, 0.84f},
    {0.99f, 0.98f, 0.95f}, {0.92f, 0.86f, 0.96f}, {0.98f, 0.88f, 0.68f}};
const glm::vec3 kRoofs[] = {
    {0.78f, 0.36f, 0.28f}, {0.42f, 0.44f, 0.50f}, {0.55f, 0.34f, 0.26f}, {0.30f, 0.40f, 0.48f}};
constexpr float kPlot = 18.0f;       // metres of street front per house
constexpr float kSetback = 6.0f;     // front garden depth
constexpr float kPlotDepth = 26.0f;  // to the back fence
constexpr float kHedgeHeight = 0.9f;
constexpr float kFenceHeight = 1.3f;

void house(BuildingSink& sink, Footprint f, unsigned seed, unsigned n) {
  sink.standOnGround(f);
  const int storeys = hashUnit(seed, n) < 0.55f ? 2 : 1;
  const float eaves = static_cast<float>(storeys) * kStoreyHeight;
  const glm::vec4 wallTint = tint(kHouseWalls, std::size(kHouseWalls), seed + 1, n);
  engine::Mesh walls, roof, gables, trim;
  facadeWalls(walls, f, 0, eaves, wallTint);
  gableRoof(roof, gables, f, eaves, 2.4f + 0.8f * hashUnit(seed + 2, n), 0.5f, wallTint);
  // A porch roof over the door.
  solidBox(trim, f.at(0, f.depth / 2 + 0.8f, 2.7f), {2.6f, 0.15f, 1.6f}, f.yawDegrees(),
           {0.95f, 0.95f, 0.93f, 1});
  solidBox(trim, f.at(0, f.depth / 2 + 0.02f, 1.05f), {1.0f, 2.1f, 0.08f}, f.yawDegrees(),
           {0.45f, 0.28f, 0.20f, 1});
  engine::Mesh tiles;
  merge(tiles, roof, tint(kRoofs, std::size(kRoofs), seed + 3, n));
  sink.add(f.base, Slot::HouseWall, Layer::Structures, walls);
  sink.add(f.base, Slot::TiledRoof, Layer::Structures, tiles);
  sink.add(f.base, Slot::Trim, Layer::Structures, gables);
  sink.add(f.base, Slot::Trim, Layer::Detail, trim);
  sink.solid(f, eaves + 1.5f);
}

// Hedge along the front with a gap for the path, the path itself, and a fence on one side.
void garden(BuildingSink& sink, const BlockEdge& edge, float from, float to, unsigned seed,
            unsigned n) {
  const float middle = (from + to) / 2;
  const float gapHalf = 1.0f;
  engine::Mesh hedge, path, fence;
  const auto along = [&](float at, float in, float up) {
    const glm::vec2 p = edge.a + edge.along * at + edge.inward * in;
    return glm::vec3(p.x, sink.kit.groundAt(p) + up, p.y);
  };
  const float yaw = glm::degrees(std::atan2(edge.along.x, edge.along.y));
  for (const auto& [a, b] :
       {std::pair{from + 0.6f, middle - gapHalf}, std::pair{middle + gapHalf, to - 0.6f}}) {
    solidBox(hedge, along((a + b) / 2, 0.6f, kHedgeHeight / 2), {0.7f, kHedgeHeight, b - a}, yaw,
             glm::vec4(1));
  }
  solidBox(path, along(middle, kSetback / 2, 0.02f), {1.4f, 0.04f, kSetback}, yaw + 90,
           glm::vec4(1));
  solidBox(fence, along(to, kPlotDepth / 2 + 0.6f, kFenceHeight / 2),
           {0.08f, kFenceHeight, kPlotDepth - 1.2f}, yaw + 90, {0.97f, 0.97f, 0.95f, 1});
  const glm::vec3 where = along(middle, 0, 0);
  sink.add(where, Slot::Hedge, Layer::Detail, hedge);
  sink.add(where, Slot::Pavement, Layer::Detail, path);
  sink.add(where, Slot::Trim, Layer::Detail, fence);
  if (hashUnit(seed + 9, n) < 0.8f) {
    const glm::vec3 t = along(middle + (hashUnit(seed + 10, n) - 0.5f) * 8, kPlotDepth - 4, 0);
    sink.tree({t.x, t.z}, 7.0f + 4.0f * hashUnit(seed + 11, n), seed * 31 + n);
  }
}

}  // namespace

void houseStreet(BuildingSink& sink, Block& block, unsigned seed) {
  unsigned n = 0;
  for (const BlockEdge& edge : block.edges()) {
    if (!edge.facesStreet) {
      continue;
    }
    const int plots = static_cast<int>((edge.length - 4) / kPlot);
    const float start = (edge.length - static_cast<float>(plots) * kPlot) / 2;
    for (int i = 0; i < plots; ++i) {
      ++n;
      const float from = start + static_cast<float>(i) * kPlot;
      const float width = 8.5f + 2.5f * hashUnit(seed + 4, n);
      const float depth = 7.5f + 2.0f * hashUnit(seed + 5, n);
      const float offset = (hashUnit(seed + 6, n) - 0.5f) * 2.0f;
      const Footprint f = Block::facing(edge, from + kPlot / 2 + offset, width, depth, kSetback);
      // The garden claims the whole plot so the back-to-back row cannot reach into it.
      Footprint plot = Block::facing(edge, from + kPlot / 2, kPlot - 0.2f, kPlotDepth, 0.1f);
      if (!block.claim(plot, 0.0f)) {
        continue;
      }
      house(sink, f, seed, n);
      garden(sink, edge, from, from + kPlot, seed, n);
    }
  }
}

}  // namespace scenes::town

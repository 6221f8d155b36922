// The distant ring round the viewer: a far ridge of hills, higher to the south where the town's
// own hills rise, a lower ridge and a tree line in front of it, and clusters of far towers, the
// largest to the north beyond downtown. It is built in metres at kHorizonRadius and drawn
// without fog, tinted by hand toward the haze of each hour and weather (see the palette).
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "scenes/town/town_build.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

constexpr int kColumns = 240;          // columns of the ridges round the ring: 1.5 degrees each
constexpr int kTreeColumns = 720;      // the tree line's crowns are finer
constexpr float kRidgeRadius = 1.0f;   // of kHorizonRadius
constexpr float kNearRidge = 0.975f;   // a lower, nearer ridge in front of the far one
constexpr float kTreeRadius = 0.95f;   // the tree line stands in front of both
constexpr float kTowerRadius = 0.96f;  // the far towers stand just behind the trees
constexpr float kSkirtDegrees = 2.5f;  // below the eye, to close the gap under the ring

// Elevations in degrees above the eye. Bearing 0 is north (+z), 90 east. The south carries the
// mountains behind the town's hills.
float ridgeDegrees(float bearing, int) {
  const float south = 0.5f * (1.0f - std::cos(bearing));
  const float roll = 1.7f + 0.7f * std::sin(3 * bearing + 0.7f) +
                     0.5f * std::sin(7 * bearing + 2.1f) + 0.3f * std::sin(13 * bearing + 0.3f);
  const float peaks = south * south *
                      (3.2f + 1.6f * std::sin(5 * bearing + 1.3f) +
                       1.1f * std::sin(11 * bearing + 0.4f) + 0.5f * std::sin(23 * bearing));
  return std::max(0.6f, roll + peaks);
}

float nearRidgeDegrees(float bearing, int) {
  const float south = 0.5f * (1.0f - std::cos(bearing));
  return 1.0f + 0.45f * std::sin(4 * bearing + 2.6f) + 0.35f * std::sin(9 * bearing + 1.1f) +
         0.2f * std::sin(17 * bearing + 0.5f) + 1.2f * south * south;
}

float treeDegrees(float bearing, int column) {
  // Rounded crowns of varied height: each column rises or dips by a cheap hash.
  const float crown = static_cast<float>((column * 37 + 11) % 17) / 17.0f;
  const float base = 0.55f + 0.2f * std::sin(4 * bearing + 0.9f) + 0.15f * std::sin(9 * bearing);
  return base + (column % 3 == 0 ? 0.0f : 0.12f + 0.3f * crown);
}

float skirt(float, int) {
  return -kSkirtDegrees;
}

glm::vec3 onRing(float bearing, float radius, float degrees) {
  const float r = radius * kHorizonRadius;
  return {r * std::sin(bearing), r * std::tan(glm::radians(degrees)), r * std::cos(bearing)};
}

using Profile = float (*)(float bearing, int column);

// A band of quads from the skirt up to a profile, facing the centre; `foot` shades its lower
// edge, as the haze thickens toward the ground.
void band(engine::Mesh& mesh, int columns, float radius, Profile top, const glm::vec4& foot,
          const glm::vec4& crest) {
  for (int i = 0; i < columns; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(columns);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(columns);
    const glm::vec3 p[4] = {onRing(a0, radius, skirt(a0, i)), onRing(a1, radius, skirt(a1, i)),
                            onRing(a1, radius, top(a1, (i + 1) % columns)),
                            onRing(a0, radius, top(a0, i))};
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec3 inward = -glm::normalize(glm::vec3(p[0].x + p[1].x, 0, p[0].z + p[1].z));
    const std::size_t first = mesh.positions.size();
    addQuad(mesh, p, uv, crest, inward);
    mesh.colors[first] = foot;
    mesh.colors[first + 1] = foot;
  }
}

// Tower clusters: the bearing of their middle, their spread and their count (degrees).
struct Cluster {
  float bearing;
  float spread;
  int towers;
  float tallest;  // degrees above the eye
};
constexpr Cluster kClusters[] = {{-8, 34, 16, 7.5f}, {62, 16, 7, 4.5f}, {205, 10, 4, 3.0f}};

void towers(engine::Mesh& mesh) {
  unsigned seed = 17;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
  };
  const float r = kTowerRadius * kHorizonRadius;
  for (const Cluster& c : kClusters) {
    for (int t = 0; t < c.towers; ++t) {
      const float offset = (next() - 0.5f) * c.spread;
      // Taller towers gather at the middle of a cluster, as in a downtown.
      const float middle = 1.0f - std::abs(offset) / c.spread;
      const float degrees = c.tallest * (0.35f + 0.65f * middle * (0.55f + 0.45f * next()));
      const float bearing = glm::radians(c.bearing + offset);
      const float height = r * std::tan(glm::radians(degrees));
      const float width = r * glm::radians(1.0f + 1.4f * next());
      const glm::vec3 foot{r * std::sin(bearing), -r * std::tan(glm::radians(kSkirtDegrees)),
                           r * std::cos(bearing)};
      Footprint f;
      f.base = foot;
      f.front = -glm::normalize(glm::vec2(foot.x, foot.z));
      f.width = width;
      f.depth = width * 0.8f;
      facadeWalls(mesh, f, 0, height - foot.y, glm::vec4(0.8f + 0.2f * next()), true);
    }
  }
}

}  // namespace

void addHorizon(TownKit& kit) {
  engine::Mesh hills, trees, skyline;
  band(hills, kColumns, kRidgeRadius, ridgeDegrees, glm::vec4(0.97f, 0.98f, 1.0f, 1),
       glm::vec4(1.0f));
  band(hills, kColumns, kNearRidge, nearRidgeDegrees, glm::vec4(0.84f, 0.88f, 0.86f, 1),
       glm::vec4(0.88f, 0.92f, 0.88f, 1));
  band(trees, kTreeColumns, kTreeRadius, treeDegrees, glm::vec4(0.92f, 0.92f, 0.92f, 1),
       glm::vec4(1.0f));
  towers(skyline);
  const std::pair<Slot, engine::Mesh*> parts[] = {
      {Slot::Hills, &hills}, {Slot::Skyline, &skyline}, {Slot::TreeLine, &trees}};
  for (const auto& [slot, mesh] : parts) {
    mesh->recalculateBounds();
    kit.horizon.push_back({slot, std::make_shared<engine::Mesh>(std::move(*mesh))});
  }
}

}  // namespace scenes::town

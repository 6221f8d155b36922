#pragma once
// Collects triangles by surface kind and tile. Each quad or triangle goes to the tile of its
// middle, so long strips are cut up where they are sampled and every tile draws alone.
#include <map>
#include <utility>
#include <vector>

#include "game/map/road_geometry.h"

namespace game::map {

class SurfaceSink {
 public:
  explicit SurfaceSink(float tileSize) : tileSize_(tileSize) {}

  // Corners in order round the quad; uvs likewise. The normal is the face's own, turned to
  // agree with `facing` (up for ground, toward the road for a kerb face).
  void quad(SurfaceKind kind, const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4],
            const glm::vec3& facing);
  void triangle(SurfaceKind kind, const glm::vec3 (&p)[3], const glm::vec2 (&uv)[3],
                const glm::vec3& facing);
  // A flat, level quad whose uvs are world metres over `textureMetres`.
  void groundQuad(SurfaceKind kind, const glm::vec3 (&p)[4], float textureMetres);

  std::vector<SurfaceMesh> take();
  float tileSize() const { return tileSize_; }

 private:
  SurfaceMesh& meshFor(SurfaceKind kind, const glm::vec3& middle);

  float tileSize_;
  std::map<std::pair<std::pair<int, int>, int>, SurfaceMesh> meshes_;
};

// Ground and paint helpers shared by the surface builders.
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr float kGroundTexture = 4.0f;  // metres of asphalt or grass per texture repeat

inline glm::vec3 raised(const glm::vec3& p, float by) {
  return {p.x, p.y + by, p.z};
}
inline glm::vec3 flat(const glm::vec2& p, float y) {
  return {p.x, y, p.y};
}

// A painted strip along a piece of road: `lateral` metres right of its centre line, `width`
// wide, from `from` to `to` along it; dashed in 3 m strokes with 9 m gaps when asked.
void paintAlong(SurfaceSink& sink, SurfaceKind kind, const Polyline& centre, float from, float to,
                float lateral, float width, bool dashed);
// A painted polygon on the ground, fanned from its first corner (convex shapes only).
void paintShape(SurfaceSink& sink, SurfaceKind kind, const std::vector<glm::vec3>& corners);

// Road edges: kerb face and top, verge and pavement on the right of a chain that has the road
// on its left.
enum class OuterEdge {
  Open,  // nothing behind the last band: a median's two edges meet there
  Face,  // a face straight down, where no ground lies behind (a bridge's deck, a tunnel's tube)
  Bank,  // a grass bank down under the open ground, so a car off the road can drive back on
};
struct EdgeBands {
  float kerb = 0;
  float verge = 0;
  float pavement = 0;
  OuterEdge outer = OuterEdge::Bank;
};
void kerbedEdge(SurfaceSink& sink, const std::vector<glm::vec3>& chain, const EdgeBands& bands);

void addRoadSurfaces(SurfaceSink& sink, const MapModel& map);
void addJunctionSurfaces(SurfaceSink& sink, const MapModel& map);
void addAreaSurfaces(SurfaceSink& sink, const MapModel& map);
void addLanePaint(SurfaceSink& sink, const MapModel& map);
void addJunctionPaint(SurfaceSink& sink, const MapModel& map);
void addBayPaint(SurfaceSink& sink, const MapModel& map);

}  // namespace game::map

// Junction floors and their corner kerbs; car parks, the yard and parks as flat polygons.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/map/surface_sink.h"

namespace game::map {

namespace {

// Car parks sit a hair under the aisles that cross them, so the two never fight for a pixel.
constexpr float kAreaDrop = 0.003f;  // metres

// Shoelace sum, with j trailing i so that the closing edge comes first. The result is positive
// when the points turn from +x towards +y: (0,0), (1,0), (1,1), (0,1) gives 2 / 2 = 1. An empty
// polygon skips the loop and gives 0.
float signedArea(const std::vector<glm::vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  }
  return area / 2;
}

// Expects the corners in positive-area order, which puts the inside on the non-negative side of
// each edge. Points on an edge count as inside.
bool insideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b,
                    const glm::vec2& c) {
  const auto side = [](const glm::vec2& u, const glm::vec2& v, const glm::vec2& w) {
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
  };
  return side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; the authored outlines are small, so O(n^3) is fine.
std::vector<std::array<glm::vec2, 3>> triangulate(std::vector<glm::vec2> polygon) {
  // The corner test and insideTriangle both assume positive area, so an outline given the other
  // way round is turned first.
  if (signedArea(polygon) < 0) {
    std::reverse(polygon.begin(), polygon.end());
  }
  std::vector<std::array<glm::vec2, 3>> out;
  while (polygon.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < polygon.size() && !clipped; ++i) {
      const glm::vec2& a = polygon[(i + polygon.size() - 1) % polygon.size()];
      const glm::vec2& b = polygon[i];
      const glm::vec2& c = polygon[(i + 1) % polygon.size()];
      // Zero means a straight corner and negative a reflex one; neither can be cut off as an ear.
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) {
        continue;
      }
      bool empty = true;
      for (const glm::vec2& p : polygon) {
        // Compares positions, not indices, so another vertex lying exactly on one of the ear's
        // corners does not block it.
        const bool corner = p == a || p == b || p == c;
        empty = empty && (corner || !insideTriangle(p, a, b, c));
      }
      if (empty) {
        // The copy has to come before the erase, because a, b and c refer into the vector being
        // changed. Each ear removes one vertex, so a simple polygon of n points yields n - 2
        // triangles.
        out.push_back({a, b, c});
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
      }
    }
    if (!clipped) {
      break;  // not simple: leave the rest unpaved rather than paving the wrong shape
    }
  }
  // Does nothing when the loop gave up with more than three points left, or when fewer than three
  // came in.
  if (polygon.size() == 3) {
    out.push_back({polygon[0], polygon[1], polygon[2]});
  }
  return out;
}

void groundTriangle(SurfaceSink& sink, SurfaceKind kind, const glm::vec2& a, const glm::vec2& b,
                    const glm::vec2& c, float y) {
  const glm::vec3 p[3] = {flat(a, y), flat(b, y), flat(c, y)};
  // Texture coordinates come from world position, so the pattern runs on unbroken across
  // neighbouring triangles and tile pieces.
  const glm::vec2 uv[3] = {a / kGroundTexture, b / kGroundTexture, c / kGroundTexture};
  sink.triangle(kind, p, uv, kUp);
}

// The part of a polygon inside an axis-aligned box (Sutherland-Hodgman, one edge at a time).
std::vector<glm::vec2> clipToBox(std::vector<glm::vec2> polygon, const glm::vec2& lo,
                                 const glm::vec2& hi) {
  // Keeps the part of the polygon on one side of a line and replaces the captured polygon with it,
  // so each call works on the last one's result. Axis 0 is x and axis 1 is world z.
  const auto clip = [&polygon](int axis, float limit, bool keepBelow) {
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const glm::vec2& a = polygon[i];
      const glm::vec2& b = polygon[(i + 1) % polygon.size()];
      const bool aIn = keepBelow ? a[axis] <= limit : a[axis] >= limit;
      const bool bIn = keepBelow ? b[axis] <= limit : b[axis] >= limit;
      if (aIn) {
        out.push_back(a);
      }
      if (aIn != bIn) {
        // The ends lie on different sides of the limit, so the divisor cannot be zero. Going from
        // 4 to 16 with the limit at 10 gives t = 0.5.
        const float t = (limit - a[axis]) / (b[axis] - a[axis]);
        out.push_back(a + (b - a) * t);
      }
    }
    polygon = std::move(out);
  };
  clip(0, lo.x, false);
  clip(0, hi.x, true);
  clip(1, lo.y, false);
  clip(1, hi.y, true);
  // Empty when the box misses the polygon. A concave outline that enters the box twice comes back
  // as one polygon, its parts joined along the box's edge.
  return polygon;
}

// Takes all three bands from whichever of the corner's two arms has the wider kerb and pavement
// together. The verge is copied along but not compared, and on a tie the first arm stays.
EdgeBands cornerBands(const MapModel& map, const Junction& j, const Corner& corner) {
  EdgeBands best;
  for (const int armIndex : {corner.fromArm, corner.toArm}) {
    const Arm& arm = j.arms[static_cast<std::size_t>(armIndex)];
    const Segment& seg = map.segments()[static_cast<std::size_t>(arm.segment)];
    const CrossSection& s = map.roads()[static_cast<std::size_t>(seg.road)].section;
    if (s.kerb + s.pavement > best.kerb + best.pavement) {
      best = {s.kerb, s.verge, s.pavement};
    }
  }
  return best;
}

}  // namespace

void addJunctionSurfaces(SurfaceSink& sink, const MapModel& map) {
  for (const Junction& j : map.junctions()) {
    const glm::vec2 c = ground(j.centre);
    // Paves the floor as a fan of triangles around the centre, level at the centre's height. This
    // fits outlines whose every edge can be seen from the centre.
    for (std::size_t i = 0; i < j.outline.size(); ++i) {
      const glm::vec2& a = j.outline[i];
      const glm::vec2& b = j.outline[(i + 1) % j.outline.size()];
      groundTriangle(sink, SurfaceKind::Asphalt, c, a, b, j.centre.y);
    }
    for (const Corner& corner : j.corners) {
      kerbedEdge(sink, corner.kerbLine, cornerBands(map, j, corner));
    }
  }
}

void addAreaSurfaces(SurfaceSink& sink, const MapModel& map) {
  for (const Area& area : map.areas()) {
    const bool grass = area.kind == AreaKind::Park;
    // Parks become grass and paved areas asphalt; other kinds get no surface here.
    if (!area.paved() && !grass) {
      continue;
    }
    const SurfaceKind kind = grass ? SurfaceKind::Verge : SurfaceKind::Asphalt;
    // Cut along the tile grid first, so every piece is drawn and culled with its own tile.
    glm::vec2 lo = area.outline.front(), hi = lo;
    // Finds the bounding box, which limits the tiles visited. The starting value needs a non-empty
    // outline; readAreas asks for at least three points.
    for (const glm::vec2& p : area.outline) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const float tile = sink.tileSize();
    // floor, unlike a cast, also rounds down below zero: with 50 metre tiles an outline starting
    // at -20 begins at the tile edge -50.
    for (float z = std::floor(lo.y / tile) * tile; z < hi.y; z += tile) {
      for (float x = std::floor(lo.x / tile) * tile; x < hi.x; x += tile) {
        const auto piece = clipToBox(area.outline, {x, z}, {x + tile, z + tile});
        // The bounding box can cover tiles that the outline itself does not reach.
        if (piece.size() < 3) {
          continue;
        }
        for (const auto& t : triangulate(piece)) {
          groundTriangle(sink, kind, t[0], t[1], t[2], area.height - kAreaDrop);
        }
      }
    }
  }
}

}  // namespace game::map

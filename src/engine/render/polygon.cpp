#include "engine/render/polygon.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

float cross2(const glm::vec2& a, const glm::vec2& b) {
  return a.x * b.y - a.y * b.x;
}

// Points on the triangle's edges count as inside: an ear touching another corner would leave a
// remainder that folds over itself. Points on its corners do not (repeated points).
bool insideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b,
                    const glm::vec2& c) {
  if (p == a || p == b || p == c) {
    return false;
  }
  return cross2(b - a, p - a) >= 0.0f && cross2(c - b, p - b) >= 0.0f &&
         cross2(a - c, p - c) >= 0.0f;
}

bool isEar(const std::vector<glm::vec2>& points, const std::vector<std::uint32_t>& ring,
           std::size_t at) {
  std::size_t n = ring.size();
  const glm::vec2& a = points[ring[(at + n - 1) % n]];
  const glm::vec2& b = points[ring[at]];
  const glm::vec2& c = points[ring[(at + 1) % n]];
  if (cross2(b - a, c - b) <= 0.0f) {
    return false;  // a reflex corner
  }
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t prev = (at + n - 1) % n;
    std::size_t next = (at + 1) % n;
    if (k == prev || k == at || k == next) {
      continue;
    }
    if (insideTriangle(points[ring[k]], a, b, c)) {
      return false;
    }
  }
  return true;
}

}  // namespace

float signedArea(const std::vector<glm::vec2>& outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += cross2(outline[i], outline[(i + 1) % outline.size()]);
  }
  return area;
}

std::vector<std::uint32_t> triangulate(const std::vector<glm::vec2>& outline) {
  std::vector<std::uint32_t> triangles;
  if (outline.size() < 3) {
    return triangles;
  }
  std::vector<std::uint32_t> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0u);
  if (signedArea(outline) < 0.0f) {
    std::reverse(ring.begin(), ring.end());
  }
  while (ring.size() > 3) {
    bool clipped = false;
    for (std::size_t at = 0; at < ring.size(); ++at) {
      if (isEar(outline, ring, at)) {
        std::size_t n = ring.size();
        triangles.insert(triangles.end(), {ring[(at + n - 1) % n], ring[at], ring[(at + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        clipped = true;
        break;
      }
    }
    if (!clipped) {
      break;  // a self-crossing outline: leave the rest open rather than loop forever
    }
  }
  if (ring.size() == 3) {
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  }
  return triangles;
}

}  // namespace engine

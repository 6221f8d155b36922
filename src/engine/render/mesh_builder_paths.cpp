// The mesh builder's shapes made from outlines, profiles and paths.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/render/polygon.h"

namespace engine {

namespace {

// At a bend, a ribbon's corners move out so its width holds; very sharp bends are capped.
constexpr float kMaxMitre = 3.0f;

// Gives zero instead of NaN for a segment of no length, so a repeated point adds nothing to its
// neighbour's sum.
glm::vec2 safeNormalize(const glm::vec2& v) {
  float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec2(0.0f);
}

// Normal of each vertex of an open polyline of 2D points, from the segments either side.
// `segmentNormal` maps a segment's direction to its face normal.
template <typename SegmentNormal>
std::vector<glm::vec2> polylineNormals(const std::vector<glm::vec2>& points,
                                       SegmentNormal segmentNormal) {
  std::size_t n = points.size();
  std::vector<glm::vec2> segment(n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    segment[i] = safeNormalize(segmentNormal(points[i + 1] - points[i]));
  }
  std::vector<glm::vec2> normals(n);
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec2 before = i > 0 ? segment[i - 1] : glm::vec2(0.0f);
    glm::vec2 after = i + 1 < n ? segment[i] : glm::vec2(0.0f);
    // An end point takes the normal of its only segment. A repeated point has a zero segment
    // between its copies, so the first keeps the normal before and the second the one after: in
    // lathe(), (1, 0), (1, 1), (1, 1), (0, 1) gives (1, 0) and (0, 1) at the middle two, a sharp
    // rim.
    normals[i] = safeNormalize(before + after);
  }
  return normals;
}

std::vector<float> runningLength(const std::vector<glm::vec2>& points) {
  std::vector<float> length(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) {
    length[i] = length[i - 1] + glm::length(points[i] - points[i - 1]);
  }
  return length;
}

// `right` is level but not of unit length: 1 at the ends and where the path runs straight, up to
// kMaxMitre at bends, so an offset across is simply multiplied by it. `up` has unit length.
struct PathFrame {
  glm::vec3 point;
  glm::vec3 right;  // across the path, stretched at bends to keep widths
  glm::vec3 up;
  float along;  // metres from the start
};

// Neighbouring points must differ, and the path may neither stand upright nor turn straight back
// on itself, since the normalizes here have no fallback for a zero vector.
std::vector<PathFrame> pathFrames(const std::vector<glm::vec3>& path) {
  std::vector<PathFrame> frames;
  std::size_t n = path.size();
  float along = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : glm::vec3(0.0f);
    glm::vec3 out = i + 1 < n ? glm::normalize(path[i + 1] - path[i]) : glm::vec3(0.0f);
    glm::vec3 tangent = glm::normalize(in + out);
    glm::vec3 flat = glm::normalize(glm::vec3(tangent.x, 0.0f, tangent.z));
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), flat);
    // Keep the offset edges parallel to both segments at a bend.
    glm::vec3 segment = i + 1 < n ? out : in;
    glm::vec3 segmentRight =
        glm::normalize(glm::cross(glm::vec3(0, 1, 0), glm::vec3(segment.x, 0, segment.z)));
    // In a level 90 degree bend the bisecting right is 45 degrees off the segment's, so the dot is
    // 0.707 and the stretch 1.41. The cap takes hold once a level path turns by more than about
    // 141 degrees; the ribbon then narrows instead of growing a long spike.
    float mitre = std::min(1.0f / std::max(glm::dot(right, segmentRight), 1e-3f), kMaxMitre);
    glm::vec3 up = glm::normalize(glm::cross(tangent, right));
    if (i > 0) {
      along += glm::length(path[i] - path[i - 1]);
    }
    frames.push_back({path[i], right * mitre, up, along});
  }
  return frames;
}

}  // namespace

MeshBuilder& MeshBuilder::extrude(const std::vector<glm::vec2>& outline, float depth, bool caps,
                                  float smoothDegrees) {
  std::size_t n = outline.size();
  if (n < 3) {
    return *this;
  }
  float half = depth * 0.5f;
  // Outward normal of each edge: to the right of an anticlockwise walk.
  float winding = signedArea(outline) >= 0.0f ? 1.0f : -1.0f;
  std::vector<glm::vec2> edge(n);
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec2 d = outline[(i + 1) % n] - outline[i];
    // Along the bottom of an anticlockwise square, d = (1, 0) gives (0, -1), which is outwards; a
    // clockwise outline needs the sign flipped.
    edge[i] = safeNormalize(glm::vec2(d.y, -d.x) * winding);
  }
  float smoothCos = std::cos(glm::radians(smoothDegrees));
  // Normal at a corner for one of the two edges that meet there. If they turn by no more than
  // smoothDegrees both get the same blend, else each keeps its own. At 30 degrees a square stays
  // sharp, while a regular 24-sided outline, turning 15 at each corner, looks round.
  auto cornerNormal = [&](std::size_t corner, std::size_t ownEdge) {
    glm::vec2 a = edge[(corner + n - 1) % n];
    glm::vec2 b = edge[corner % n];
    glm::vec2 own = edge[ownEdge];
    return glm::dot(a, b) >= smoothCos ? safeNormalize(a + b) : own;
  };
  // u runs on in metres round the outline. Each side has four vertices of its own, so the last one
  // ends at the full perimeter instead of jumping back to 0.
  float u = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    float length = glm::length(outline[j] - outline[i]);
    glm::vec2 ni = cornerNormal(i, i);
    glm::vec2 nj = cornerNormal(j, i);
    glm::vec3 normalI(ni, 0.0f);
    glm::vec3 normalJ(nj, 0.0f);
    std::uint32_t a = vertex({outline[i], -half}, normalI, {u, -half});
    std::uint32_t b = vertex({outline[i], half}, normalI, {u, half});
    std::uint32_t c = vertex({outline[j], half}, normalJ, {u + length, half});
    std::uint32_t d = vertex({outline[j], -half}, normalJ, {u + length, -half});
    quad(a, b, c, d);
    u += length;
  }
  if (!caps) {
    return *this;
  }
  std::vector<std::uint32_t> triangles = triangulate(outline);
  // One index list serves both caps, as triangle() turns each towards its own normal. u changes
  // sign with the side, so the picture runs the same way round seen from either end.
  for (float side : {-1.0f, 1.0f}) {
    auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (const glm::vec2& p : outline) {
      vertex({p, half * side}, {0, 0, side}, {side * p.x, -p.y});
    }
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      triangle(first + triangles[t], first + triangles[t + 1], first + triangles[t + 2]);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::lathe(const std::vector<glm::vec2>& profile, int sides) {
  if (profile.size() < 2) {
    return *this;
  }
  sides = std::max(sides, 3);
  // Walking up the profile, away from the axis is to the right.
  std::vector<glm::vec2> normals =
      polylineNormals(profile, [](const glm::vec2& d) { return glm::vec2(d.y, -d.x); });
  std::vector<float> length = runningLength(profile);
  float total = std::max(length.back(), 1e-6f);
  auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  auto rows = static_cast<std::uint32_t>(profile.size());
  for (int s = 0; s <= sides; ++s) {
    float u = static_cast<float>(s) / static_cast<float>(sides);
    float angle = u * glm::two_pi<float>();
    glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    for (std::size_t i = 0; i < profile.size(); ++i) {
      glm::vec3 p = out * profile[i].x + glm::vec3(0, profile[i].y, 0);
      glm::vec3 n = out * normals[i].x + glm::vec3(0, normals[i].y, 0);
      vertex(p, n, {u, 1.0f - length[i] / total});
    }
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) {
    for (std::uint32_t i = 0; i + 1 < rows; ++i) {
      // Each column holds the whole profile, so a + 1 is one point further along it and a + rows
      // the same point one step round. Where the profile touches the axis, triangle() drops the
      // halves without area.
      std::uint32_t a = first + s * rows + i;
      quad(a, a + 1, a + rows + 1, a + rows);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::strip(const std::vector<glm::vec3>& path, float left, float right) {
  if (path.size() < 2) {
    return *this;
  }
  std::vector<PathFrame> frames = pathFrames(path);
  auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  for (const PathFrame& f : frames) {
    // At a level 90 degree bend an offset of 2 puts the point 2.83 metres from the path, which
    // keeps the straight parts 2 metres wide on that side.
    vertex(f.point + f.right * left, f.up, {0.0f, f.along});
    vertex(f.point + f.right * right, f.up, {1.0f, f.along});
  }
  for (std::uint32_t i = 0; i + 1 < frames.size(); ++i) {
    std::uint32_t a = first + i * 2;
    quad(a, a + 1, a + 3, a + 2);
  }
  return *this;
}

MeshBuilder& MeshBuilder::sweep(const std::vector<glm::vec3>& path,
                                const std::vector<glm::vec2>& section) {
  if (path.size() < 2 || section.size() < 2) {
    return *this;
  }
  std::vector<PathFrame> frames = pathFrames(path);
  std::vector<glm::vec2> normals =
      polylineNormals(section, [](const glm::vec2& d) { return glm::vec2(-d.y, d.x); });
  std::vector<float> across = runningLength(section);
  auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  auto columns = static_cast<std::uint32_t>(section.size());
  for (const PathFrame& f : frames) {
    // Back to unit length for the normals: with a bend's stretch left in, those of sloping faces
    // would lean too far sideways.
    glm::vec3 right = glm::normalize(f.right);
    for (std::size_t i = 0; i < section.size(); ++i) {
      glm::vec3 p = f.point + f.right * section[i].x + f.up * section[i].y;
      glm::vec3 n = right * normals[i].x + f.up * normals[i].y;
      vertex(p, n, {across[i], f.along});
    }
  }
  // Joins the skin along the path only; the two ends stay open.
  for (std::uint32_t r = 0; r + 1 < frames.size(); ++r) {
    for (std::uint32_t i = 0; i + 1 < columns; ++i) {
      std::uint32_t a = first + r * columns + i;
      quad(a, a + 1, a + columns + 1, a + columns);
    }
  }
  return *this;
}

}  // namespace engine

/*
 * Turns solids, grids and whole other meshes into indexed triangles, all gathered in the one mesh
 * the builder holds. A shape writes its corners through vertex(), which applies the current
 * transform and colour, then joins them with quad() or triangle(), which pick the winding from the
 * stored normals; so vertices must come before the triangles that use them. append() copies its
 * triangles directly instead. build() hands out a copy, so the builder can go on growing.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// For the faces boxFaces() makes, cross(right, up) points along -normal, so corners laid out right
// and then up come out wound backwards and triangle() turns them.
struct FaceAxes {
  glm::vec3 normal;
  glm::vec3 right;
  glm::vec3 up;
};

// The six faces of a box, each with its picture's right and up as seen from outside.
std::vector<FaceAxes> boxFaces() {
  std::vector<FaceAxes> faces;
  const glm::vec3 sides[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  for (const glm::vec3& n : sides) {
    faces.push_back({n, glm::cross(n, glm::vec3(0, 1, 0)), {0, 1, 0}});
  }
  faces.push_back({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}});
  faces.push_back({{0, -1, 0}, {1, 0, 0}, {0, 0, -1}});
  return faces;
}

// Texture coordinates in metres from the direction a flat face looks along.
glm::vec2 projectedUv(const glm::vec3& p, const glm::vec3& n) {
  // The largest part of the normal picks the plane to project on, and ties go to y, then x. A
  // bevel strip with normal (0.71, 0.71, 0) takes the top's coordinates and so runs on from the
  // top face without a jump.
  glm::vec3 a = glm::abs(n);
  if (a.y >= a.x && a.y >= a.z) {
    return {p.x, -p.z};
  }
  if (a.x >= a.z) {
    return {n.x > 0 ? -p.z : p.z, -p.y};
  }
  return {n.z > 0 ? p.x : -p.x, -p.y};
}

}  // namespace

MeshBuilder& MeshBuilder::setTransform(const glm::mat4& transform) {
  transform_ = transform;
  // The inverse transpose keeps normals square to their surface when the scale differs by axis:
  // scaling x by 2 halves a normal's x. The transform must be invertible, so no axis may be scaled
  // to 0.
  normalTransform_ = glm::transpose(glm::inverse(glm::mat3(transform)));
  return *this;
}

MeshBuilder& MeshBuilder::setColor(const glm::vec4& color) {
  color_ = color;
  return *this;
}

std::uint32_t MeshBuilder::vertex(const glm::vec3& position, const glm::vec3& normal,
                                  const glm::vec2& uv) {
  mesh_.positions.emplace_back(transform_ * glm::vec4(position, 1.0f));
  glm::vec3 n = normalTransform_ * normal;
  float length = glm::length(n);
  mesh_.normals.push_back(length > 0.0f ? n / length : glm::vec3(0, 1, 0));
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(color_);
  return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const std::vector<glm::vec3>& p = mesh_.positions;
  glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
  // The cross product's length is twice the area, so this drops triangles under about 5e-8 square
  // metres. Their vertices stay in the mesh.
  if (glm::dot(face, face) < 1e-14f) {
    return;  // a sliver with no area draws nothing
  }
  glm::vec3 facing = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
  bool reversed = glm::dot(face, facing) < 0.0f;
  mesh_.indices.insert(mesh_.indices.end(), {a, reversed ? c : b, reversed ? b : c});
}

// The corners go round the edge, in either direction. Each half is tested on its own, so a quad
// squeezed to a triangle still draws the half that has area.
void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  triangle(a, b, c);
  triangle(a, c, d);
}

void MeshBuilder::flatQuad(const glm::vec3 corners[4], const glm::vec3& normal,
                           const glm::vec2 uvs[4]) {
  std::uint32_t i[4];
  for (int k = 0; k < 4; ++k) {
    i[k] = vertex(corners[k], normal, uvs[k]);
  }
  quad(i[0], i[1], i[2], i[3]);
}

MeshBuilder& MeshBuilder::box(const glm::vec3& size, bool uvPerFace) {
  glm::vec3 half = size * 0.5f;
  const glm::vec2 steps[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const FaceAxes& f : boxFaces()) {
    // The absolute axis picks one component of the half size: for size (2, 1, 4) the +x face gets
    // depth 1, across 2 and tall 0.5.
    float depth = glm::dot(glm::abs(f.normal), half);
    float across = glm::dot(glm::abs(f.right), half);
    float tall = glm::dot(glm::abs(f.up), half);
    glm::vec3 corners[4];
    glm::vec2 uvs[4];
    for (int k = 0; k < 4; ++k) {
      corners[k] = f.normal * depth + f.right * across * steps[k].x + f.up * tall * steps[k].y;
      // v grows downwards, so the upper corners, step +1, get 0 per face or -tall in metres. Metre
      // coordinates are measured from the middle of the face.
      uvs[k] = uvPerFace ? glm::vec2((steps[k].x + 1) * 0.5f, (1 - steps[k].y) * 0.5f)
                         : glm::vec2(across * steps[k].x, -tall * steps[k].y);
    }
    flatQuad(corners, f.normal, uvs);
  }
  return *this;
}

MeshBuilder& MeshBuilder::bevelBox(const glm::vec3& size, float bevel) {
  glm::vec3 h = size * 0.5f;
  // Kept under the smallest half size so that opposite sides of a face do not cross over. With
  // size (1, 2, 3) and bevel 0.1, `inner` is (0.4, 0.9, 1.4). A bevel of 0 leaves strips and
  // corners without area, which triangle() drops.
  float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.99f);
  glm::vec3 inner = h - b;
  // The six faces, shrunk by the bevel.
  const glm::vec2 steps[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const FaceAxes& f : boxFaces()) {
    glm::vec3 corners[4];
    glm::vec2 uvs[4];
    for (int k = 0; k < 4; ++k) {
      glm::vec3 p = f.normal * glm::dot(glm::abs(f.normal), h) +
                    f.right * glm::dot(glm::abs(f.right), inner) * steps[k].x +
                    f.up * glm::dot(glm::abs(f.up), inner) * steps[k].y;
      corners[k] = p;
      uvs[k] = projectedUv(p, f.normal);
    }
    flatQuad(corners, f.normal, uvs);
  }
  // Twelve edge strips: between the faces of axes i and j, running along axis k.
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      int k = 3 - i - j;
      for (float si : {-1.0f, 1.0f}) {
        for (float sj : {-1.0f, 1.0f}) {
          glm::vec3 onI(0.0f), onJ(0.0f);
          // onI is the strip's edge on face i, onJ the one on face j. The bevel cuts the same
          // length off both, so the 45 degree normal is exact.
          onI[i] = si * h[i];
          onI[j] = sj * inner[j];
          onJ[i] = si * inner[i];
          onJ[j] = sj * h[j];
          glm::vec3 along(0.0f);
          along[k] = inner[k];
          glm::vec3 n(0.0f);
          n[i] = si;
          n[j] = sj;
          n = glm::normalize(n);
          glm::vec3 corners[4] = {onI - along, onI + along, onJ + along, onJ - along};
          glm::vec2 uvs[4];
          for (int c = 0; c < 4; ++c) {
            uvs[c] = projectedUv(corners[c], n);
          }
          flatQuad(corners, n, uvs);
        }
      }
    }
  }
  // Eight corner triangles.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        glm::vec3 s(sx, sy, sz);
        glm::vec3 n = glm::normalize(s);
        std::uint32_t v[3];
        for (int axis = 0; axis < 3; ++axis) {
          // Each corner of the triangle lies on a different face: at `inner` on two axes and
          // pushed out to the full half size on the third.
          glm::vec3 p = s * inner;
          p[axis] = s[axis] * h[axis];
          v[axis] = vertex(p, n, projectedUv(p, n));
        }
        triangle(v[0], v[1], v[2]);
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, int sides, bool caps) {
  sides = std::max(sides, 3);
  float top = height * 0.5f;
  std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
  // One column more than there are sides: the last lies on the first but has u = 1, so the texture
  // does not run backwards across the seam.
  for (int i = 0; i <= sides; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(sides);
    float angle = u * glm::two_pi<float>();
    glm::vec3 n(std::cos(angle), 0.0f, std::sin(angle));
    vertex(n * radius + glm::vec3(0, top, 0), n, {u, 0.0f});
    vertex(n * radius - glm::vec3(0, top, 0), n, {u, 1.0f});
  }
  for (int i = 0; i < sides; ++i) {
    std::uint32_t a = first + static_cast<std::uint32_t>(i) * 2;
    quad(a, a + 1, a + 3, a + 2);
  }
  if (!caps) {
    return *this;
  }
  for (float side : {1.0f, -1.0f}) {
    glm::vec3 n(0, side, 0);
    std::uint32_t centre = vertex({0, top * side, 0}, n, {0.5f, 0.5f});
    std::uint32_t ring = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int i = 0; i <= sides; ++i) {
      float angle = static_cast<float>(i) / static_cast<float>(sides) * glm::two_pi<float>();
      glm::vec2 c(std::cos(angle), std::sin(angle));
      vertex({c.x * radius, top * side, c.y * radius}, n, c * 0.5f + 0.5f);
    }
    for (int i = 0; i < sides; ++i) {
      triangle(centre, ring + static_cast<std::uint32_t>(i),
               ring + static_cast<std::uint32_t>(i) + 1);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::wheel(float radius, float width, int sides) {
  glm::mat4 saved = transform_;
  glm::mat4 toAxle = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(0, 0, 1));
  // The turn comes first and the caller's transform after it, which lays the cylinder along x in
  // the caller's own space. Restoring through setTransform() brings the normal matrix back as
  // well.
  setTransform(saved * toAxle);
  cylinder(radius, width, sides, true);
  setTransform(saved);
  return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
  // Rows run from the +y pole down to the -y pole. A pole is a whole row of points in one place,
  // each with its own u; triangle() leaves out the halves without area there.
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / static_cast<float>(rings);
    float polar = v * glm::pi<float>();
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / static_cast<float>(segments);
      float azimuth = u * glm::two_pi<float>();
      glm::vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                  std::sin(polar) * std::sin(azimuth));
      vertex(n * radius, n, {u, v});
    }
  }
  auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      quad(a, a + 1, a + row + 1, a + row);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::plane(const glm::vec2& size, const glm::ivec2& cells) {
  int nx = std::max(cells.x, 1);
  int nz = std::max(cells.y, 1);
  std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
  for (int z = 0; z <= nz; ++z) {
    for (int x = 0; x <= nx; ++x) {
      glm::vec2 t(static_cast<float>(x) / static_cast<float>(nx),
                  static_cast<float>(z) / static_cast<float>(nz));
      glm::vec3 p((t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y);
      vertex(p, {0, 1, 0}, {t.x, 1.0f - t.y});
    }
  }
  auto row = static_cast<std::uint32_t>(nx + 1);
  for (int z = 0; z < nz; ++z) {
    for (int x = 0; x < nx; ++x) {
      std::uint32_t a = first + static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      quad(a, a + 1, a + row + 1, a + row);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::append(const Mesh& other) {
  // `other` must not be the mesh being built, which grows while the loop reads `other`.
  auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  // An array whose length does not match the positions, an empty one included, counts as missing
  // and gets a default: normals up, uvs zero, colours white.
  bool hasNormals = other.normals.size() == other.positions.size();
  bool hasUvs = other.uvs.size() == other.positions.size();
  bool hasColors = other.colors.size() == other.positions.size();
  glm::vec4 saved = color_;
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    color_ = saved * (hasColors ? other.colors[i] : glm::vec4(1.0f));
    vertex(other.positions[i], hasNormals ? other.normals[i] : glm::vec3(0, 1, 0),
           hasUvs ? other.uvs[i] : glm::vec2(0.0f));
  }
  color_ = saved;
  // A mirroring transform turns faces inside out; swapping two corners turns them back.
  bool mirrored = glm::determinant(glm::mat3(transform_)) < 0.0f;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    std::uint32_t a = base + other.indices[i];
    std::uint32_t b = base + other.indices[i + 1];
    std::uint32_t c = base + other.indices[i + 2];
    // Added without triangle(), so the source's own winding counts, whatever its normals say, and
    // slivers are kept.
    mesh_.indices.insert(mesh_.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
  return *this;
}

MeshPtr MeshBuilder::build() const {
  // Bounds are worked out on the copy only; those of mesh() stay as they were.
  auto mesh = std::make_shared<Mesh>(mesh_);
  mesh->recalculateBounds();
  return mesh;
}

void transformMesh(Mesh& mesh, const glm::mat4& transform) {
  glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (glm::vec3& p : mesh.positions) {
    p = glm::vec3(transform * glm::vec4(p, 1.0f));
  }
  for (glm::vec3& n : mesh.normals) {
    n = glm::normalize(normals * n);
  }
  if (glm::determinant(glm::mat3(transform)) < 0.0f) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
  }
  // Worked out afresh from the moved points, as turning the old box could give a looser one.
  mesh.recalculateBounds();
  mesh.touch();
}

}  // namespace engine

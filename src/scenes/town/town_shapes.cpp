/*
 * Builds walls, roofs, boxes and trees by appending to meshes the caller owns. Flat faces get
 * their corners from Footprint::at and go through addQuad or addTriangle, which settle the normal
 * and the winding from an outward hint. Boxes and trees are first made in a MeshBuilder and then
 * copied over by merge. Both ways add a position, normal, uv and colour for each vertex, so the
 * four arrays stay in step, and what a mesh already holds is left as it was.
 */
#include "scenes/town/town_shapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_textures.h"

namespace scenes::town {

namespace {

constexpr float kRoofTexture = 4.0f;  // metres per repeat of roof and box textures

// Returns the index of the new vertex, which holds only while the four arrays have equal lengths.
std::uint32_t vertex(engine::Mesh& mesh, const glm::vec3& p, const glm::vec3& n,
                     const glm::vec2& uv, const glm::vec4& colour) {
  mesh.positions.push_back(p);
  mesh.normals.push_back(n);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(colour);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// The corners may run either way round, as the result is flipped to agree with `outward`. When
// they lie on one line or coincide, the cross product has no usable length and `outward` itself is
// returned, which avoids a division by zero.
glm::vec3 faceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec3& outward) {
  glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  n = length > 1e-8f ? n / length : outward;
  return glm::dot(n, outward) < 0 ? -n : n;
}

// Orders the triangle so that its winding agrees with the normal stored at its first vertex. The
// vertices must therefore be in the mesh, normals included, before this is called.
void wind(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 n =
      glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  if (glm::dot(n, mesh.normals[a]) < 0) {
    std::swap(b, c);
  }
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A vertical wall from a to b (left to right seen from outside), `bottom` to `top`, with its
// facade texture offset so that v = 0 falls on `top`.
void wall(engine::Mesh& mesh, const glm::vec3& a, const glm::vec3& b, float bottom, float top,
          const glm::vec4& colour, const glm::vec3& outward) {
  const float width = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
  // Texture repeats, not metres. With a facade of four bays, a 10 m wall takes 10 / 12 = 0.83 of a
  // repeat, so windows keep their size whatever the wall's length.
  const float u = width / (kBayWidth * kFacadeBays);
  const float v = (top - bottom) / (kStoreyHeight * kFacadeStoreys);
  const glm::vec3 up{0, 1, 0};
  const glm::vec3 p[4] = {a + up * bottom, b + up * bottom, b + up * top, a + up * top};
  const glm::vec2 uv[4] = {{0, v}, {u, v}, {u, 0}, {0, 0}};
  addQuad(mesh, p, uv, colour, outward);
}

}  // namespace

// `front` and `right()` are ground directions whose y is the world's z. With front {0, 1}, right
// is {1, 0}, so at(2, 3, 1) is the base moved by 2 in x, 1 in y and 3 in z.
glm::vec3 Footprint::at(float across, float ahead, float up) const {
  const glm::vec2 r = right();
  return {base.x + r.x * across + front.x * ahead, base.y + up,
          base.z + r.y * across + front.y * ahead};
}

// The angle is measured from +z toward +x: front {0, 1} gives 0 and {1, 0} gives 90. solidBox
// turns its box the same way, so the box's x runs along the width and its z along the depth.
float Footprint::yawDegrees() const {
  return glm::degrees(std::atan2(front.x, front.y));
}

// Uses four vertices of its own, so neighbouring faces keep hard edges. The normal comes from the
// first three corners only, so the fourth should lie in their plane.
void addQuad(engine::Mesh& mesh, const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4],
             const glm::vec4& colour, const glm::vec3& outward) {
  const glm::vec3 n = faceNormal(p[0], p[1], p[2], outward);
  std::uint32_t i[4];
  for (int k = 0; k < 4; ++k) {
    i[k] = vertex(mesh, p[k], n, uv[k], colour);
  }
  // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must
  // follow the edge and not cross over.
  wind(mesh, i[0], i[1], i[2]);
  wind(mesh, i[0], i[2], i[3]);
}

void addTriangle(engine::Mesh& mesh, const glm::vec3 (&p)[3], const glm::vec2 (&uv)[3],
                 const glm::vec4& colour, const glm::vec3& outward) {
  const glm::vec3 n = faceNormal(p[0], p[1], p[2], outward);
  std::uint32_t i[3];
  for (int k = 0; k < 3; ++k) {
    i[k] = vertex(mesh, p[k], n, uv[k], colour);
  }
  wind(mesh, i[0], i[1], i[2]);
}

void merge(engine::Mesh& into, const engine::Mesh& from, const glm::vec4& colour) {
  // Taken before anything is appended, so the copied indices can be shifted past the vertices
  // already there. With 100 vertices present, index 3 becomes 103.
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  for (std::size_t k = 0; k < from.positions.size(); ++k) {
    into.positions.push_back(from.positions[k]);
    // A source mesh may lack normals, uvs or colours. The gaps are filled with an upward normal, a
    // zero uv and the plain tint, so the target's arrays stay equally long.
    into.normals.push_back(k < from.normals.size() ? from.normals[k] : glm::vec3(0, 1, 0));
    into.uvs.push_back(k < from.uvs.size() ? from.uvs[k] : glm::vec2(0));
    into.colors.push_back(k < from.colors.size() ? from.colors[k] * colour : colour);
  }
  for (const std::uint32_t i : from.indices) {
    into.indices.push_back(base + i);
  }
}

void facadeWalls(engine::Mesh& mesh, const Footprint& f, float bottom, float top,
                 const glm::vec4& colour, bool frontOnly) {
  const float w = f.width / 2;
  const float d = f.depth / 2;
  // Taken at height 0 of the footprint, since wall() adds `bottom` and `top` itself. The names are
  // left and right as seen from in front, and the calls below go round the building so that each
  // wall runs left to right from outside.
  const glm::vec3 fl = f.at(-w, d, 0), fr = f.at(w, d, 0);
  const glm::vec3 bl = f.at(-w, -d, 0), br = f.at(w, -d, 0);
  const glm::vec3 front(f.front.x, 0, f.front.y);
  const glm::vec3 right(f.right().x, 0, f.right().y);
  wall(mesh, fl, fr, bottom, top, colour, front);
  if (frontOnly) {
    return;
  }
  wall(mesh, fr, br, bottom, top, colour, right);
  wall(mesh, br, bl, bottom, top, colour, -front);
  wall(mesh, bl, fl, bottom, top, colour, -right);
}

void frontPanel(engine::Mesh& mesh, const Footprint& f, float bottom, float top, float bayWidth,
                const glm::vec4& colour) {
  // A hair in front of the wall behind it, so the two never fight for a pixel.
  constexpr float kProud = 0.03f;
  const float w = f.width / 2;
  const float d = f.depth / 2 + kProud;
  // Rounds to whole repeats, at least one, so no shop front or door is cut off at the edge. A 10 m
  // front with 3 m bays gives 3 repeats, each stretched to 3.33 m.
  const float u = std::max(1.0f, std::round(f.width / bayWidth));
  const glm::vec3 p[4] = {f.at(-w, d, bottom), f.at(w, d, bottom), f.at(w, d, top),
                          f.at(-w, d, top)};
  const glm::vec2 uv[4] = {{0, 1}, {u, 1}, {u, 0}, {0, 0}};
  addQuad(mesh, p, uv, colour, glm::vec3(f.front.x, 0, f.front.y));
}

void flatRoof(engine::Mesh& mesh, const Footprint& f, float top, const glm::vec4& colour) {
  const float w = f.width / 2;
  const float d = f.depth / 2;
  const glm::vec3 p[4] = {f.at(-w, -d, top), f.at(w, -d, top), f.at(w, d, top), f.at(-w, d, top)};
  glm::vec2 uv[4];
  for (int k = 0; k < 4; ++k) {
    // Mapped from world x and z, not from the footprint, so the texture runs on unbroken between
    // roofs that touch and does not turn with the building.
    uv[k] = glm::vec2(p[k].x, p[k].z) / kRoofTexture;
  }
  addQuad(mesh, p, uv, colour, {0, 1, 0});
}

void solidBox(engine::Mesh& mesh, const glm::vec3& centre, const glm::vec3& size, float yaw,
              const glm::vec4& colour) {
  engine::MeshBuilder b;
  b.setTransform(
      glm::rotate(glm::translate(glm::mat4(1), centre), glm::radians(yaw), glm::vec3(0, 1, 0)));
  b.box(size);
  merge(mesh, b.mesh(), colour);
}

// Each box is moved in by half its thickness, so its outer face is flush with the wall below. All
// four run the full length of their side and overlap at the corners.
void parapet(engine::Mesh& mesh, const Footprint& f, float top, float height, float thickness,
             const glm::vec4& colour) {
  const float w = f.width / 2;
  const float d = f.depth / 2;
  const float yaw = f.yawDegrees();
  const float y = top + height / 2;
  solidBox(mesh, f.at(0, d - thickness / 2, y), {f.width, height, thickness}, yaw, colour);
  solidBox(mesh, f.at(0, -d + thickness / 2, y), {f.width, height, thickness}, yaw, colour);
  solidBox(mesh, f.at(-w + thickness / 2, 0, y), {thickness, height, f.depth}, yaw, colour);
  solidBox(mesh, f.at(w - thickness / 2, 0, y), {thickness, height, f.depth}, yaw, colour);
}

void gableRoof(engine::Mesh& roof, engine::Mesh& gables, const Footprint& f, float eaves,
               float rise, float overhang, const glm::vec4& gableColour) {
  const float w = f.width / 2 + overhang;
  const float d = f.depth / 2 + overhang;
  // The eaves drop by the overhang's share of the slope, so the roof line stays straight.
  const float drop = rise * overhang / (f.depth / 2);
  const float low = eaves - drop;
  const float ridge = eaves + rise;
  const glm::vec3 ridgeL = f.at(-w, 0, ridge), ridgeR = f.at(w, 0, ridge);
  // Length of the slope from low edge to ridge in texture repeats: sqrt(5.5² + 3.3²) / 4 = 1.6 in
  // the example above. Measuring along the slope and not on the ground keeps the texture from
  // stretching on steep roofs.
  const float slope = std::sqrt(d * d + (rise + drop) * (rise + drop)) / kRoofTexture;
  const float along = (2 * w) / kRoofTexture;
  const glm::vec3 front(f.front.x, 0, f.front.y);
  const glm::vec3 up(0, 1, 0);
  {
    const glm::vec3 p[4] = {f.at(-w, d, low), f.at(w, d, low), ridgeR, ridgeL};
    const glm::vec2 uv[4] = {{0, slope}, {along, slope}, {along, 0}, {0, 0}};
    addQuad(roof, p, uv, glm::vec4(1), front + up);
  }
  {
    // Starts from the other end, so this slope is also listed left to right as seen from behind
    // and its texture stands upright too.
    const glm::vec3 p[4] = {f.at(w, -d, low), f.at(-w, -d, low), ridgeL, ridgeR};
    const glm::vec2 uv[4] = {{0, slope}, {along, slope}, {along, 0}, {0, 0}};
    addQuad(roof, p, uv, glm::vec4(1), up - front);
  }
  const float wallW = f.width / 2;
  const float wallD = f.depth / 2;
  const glm::vec3 right(f.right().x, 0, f.right().y);
  for (const float side : {-1.0f, 1.0f}) {
    // The gables stand on the walls, without the overhang. Their slanted edges still meet the
    // underside of the roof, because the slope passes through the eaves height right above the
    // wall.
    const glm::vec3 p[3] = {f.at(side * wallW, wallD, eaves), f.at(side * wallW, -wallD, eaves),
                            f.at(side * wallW, 0, ridge)};
    const glm::vec2 uv[3] = {{0, 0}, {1, 0}, {0.5f, 1}};
    addTriangle(gables, p, uv, gableColour, right * side);
  }
}

namespace {

// How far out a sphere of `rings` reaches at its widest ring, as a share of its radius: an odd
// count has no ring on the equator.
float ringReach(int rings) {
  constexpr float kPi = 3.14159265f;
  // The halving is a whole-number division: 4 rings give sin(90°) = 1, 3 rings give sin(60°) =
  // 0.87. Fewer than 2 rings would give no usable reach for reachOf to divide by.
  return std::sin(kPi * static_cast<float>(rings / 2) / static_cast<float>(rings));
}

// Widens a coarser blob round y so its widest ring reaches as far as the near tree's does.
glm::vec3 reachOf(int nearRings, int rings) {
  // The crown goes from 4 rings to 3 and is widened by 1 / 0.87 = 1.15. The side blob goes from 3
  // to 2 and is narrowed to 0.87. For the near tree itself the factor is 1.
  const float widen = ringReach(nearRings) / ringReach(rings);
  return {widen, 1, widen};
}

}  // namespace

// Every variation comes from `seed` through a numbered hash, so a near and a far tree agree in
// size, lean and tint only if they are given the same foot, height and seed. Use a new number for
// a new variation, or it will move together with an old one.
void tree(engine::Mesh& trunk, engine::Mesh& crown, const glm::vec3& foot, float height,
          unsigned seed, const TreeDetail& detail) {
  const float girth = 0.12f + 0.03f * height / 8;
  const float trunkHeight = height * (0.38f + 0.1f * hashUnit(seed, 1));
  engine::MeshBuilder t;
  t.setTransform(glm::translate(glm::mat4(1), foot + glm::vec3(0, trunkHeight / 2, 0)));
  t.cylinder(girth, trunkHeight + 0.4f, detail.trunkSides, false);
  merge(trunk, t.mesh());
  // Two overlapping blobs read as a crown from every side for few triangles.
  const float radius = height * (0.30f + 0.06f * hashUnit(seed, 2));
  const float lean = radius * 0.35f;
  const float angle = hashUnit(seed, 3) * 6.2832f;
  engine::MeshBuilder c;
  // The crown's centre is one radius below `height`, and the blob is flattened to 0.9, so it ends
  // slightly short of it. For a height of 8 and a hash of 0.5 the radius is 2.64 and the top is
  // near 7.74.
  const glm::vec3 top = foot + glm::vec3(0, height - radius, 0);
  const glm::vec3 reach = reachOf(kNearTree.crown.y, detail.crown.y);
  c.setTransform(glm::scale(glm::translate(glm::mat4(1), top), glm::vec3(1, 0.9f, 1) * reach));
  c.sphere(radius, detail.crown.x, detail.crown.y);
  c.setTransform(glm::scale(
      glm::translate(glm::mat4(1), top + glm::vec3(std::cos(angle) * lean, -radius * 0.35f,
                                                   std::sin(angle) * lean)),
      reachOf(kNearTree.sideBlob.y, detail.sideBlob.y)));
  c.sphere(radius * 0.72f, detail.sideBlob.x, detail.sideBlob.y);
  const float shade = 0.82f + 0.3f * hashUnit(seed, 4);
  // The shade scales the whole crown, and green gets a second factor of its own, so trees differ
  // in hue as well as brightness.
  merge(crown, c.mesh(), glm::vec4(shade, shade * (0.95f + 0.1f * hashUnit(seed, 5)), shade, 1));
}

}  // namespace scenes::town

/*
 * Keeps a GPU copy of each mesh that is drawn, made on first request and refreshed when the mesh's
 * version changes. get finds the entry by address, and upload interleaves the vertices, has the
 * triangles clustered and fills the buffers. Entries hold only a weak reference, so the cache does
 * not keep a mesh alive; collect frees the buffers of meshes that are gone. Uploading, collecting
 * and destruction all call GL and need its context current.
 */
#include "engine/render/gl/mesh_cache.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::gl {

namespace {

// Eight floats and four bytes make 36 bytes with no padding; describeLayout takes its stride and
// offsets from this struct.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};

std::uint8_t unitByte(float value) {
  float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

// An attribute counts only if it has one entry per position. Otherwise normals are computed,
// texture coordinates are zero and colours white.
std::vector<Vertex> interleave(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  bool hasNormals = mesh.normals.size() == mesh.positions.size();
  bool hasUvs = mesh.uvs.size() == mesh.positions.size();
  bool hasColors = mesh.colors.size() == mesh.positions.size();
  Mesh smoothed;
  if (!hasNormals) {
    // The mesh is const, so normals are worked out on a scratch copy holding just what that needs.
    smoothed.positions = mesh.positions;
    smoothed.indices = mesh.indices;
    smoothed.recalculateNormals();
  }
  const std::vector<glm::vec3>& normals = hasNormals ? mesh.normals : smoothed.normals;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    for (int k = 0; k < 3; ++k) {
      v.position[k] = mesh.positions[i][k];
      v.normal[k] = normals[i][k];
    }
    v.uv[0] = hasUvs ? mesh.uvs[i].x : 0.0f;
    v.uv[1] = hasUvs ? mesh.uvs[i].y : 0.0f;
    glm::vec4 c = hasColors ? mesh.colors[i] : glm::vec4(1.0f);
    for (int k = 0; k < 4; ++k) {
      v.color[k] = unitByte(c[k]);
    }
  }
  return vertices;
}

// Records the attributes in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. Locations 0 to 3 have to agree with the vertex
// shader's inputs.
void describeLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE maps the bytes back to 0..1, undoing unitByte: 255 reads as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

void release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = GpuMesh{};
}

void upload(const Mesh& mesh, GpuMesh& gpu) {
  // A changed mesh keeps its GL names and only has its buffers refilled.
  if (gpu.vertexArray == 0) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  std::vector<Vertex> vertices = interleave(mesh);
  std::vector<std::uint32_t> indices;
  // Drawing uses the index list filled here, not the mesh's own, and the clusters belong to that
  // list.
  gpu.clusters = clusterTriangles(mesh, indices);
  // The element buffer binding is stored in the vertex array, so the array is bound before it and
  // unbound at the end, where later index buffer binds cannot alter it.
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  describeLayout();
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gpu.version = mesh.version;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [mesh, gpu] : meshes_) {
    release(gpu);
  }
}

const GpuMesh* MeshCache::get(const MeshPtr& mesh) {
  if (!mesh || mesh->indices.empty() || mesh->positions.empty()) {
    return nullptr;
  }
  GpuMesh& gpu = meshes_[mesh.get()];
  // A new mesh can be given the address of a freed one. The weak owner tells them apart, and as it
  // is empty in a new entry, it also triggers the first upload.
  bool sameMesh = gpu.owner.lock() == mesh;
  // Edits to a mesh reach the GPU only if its version changes too.
  if (!sameMesh || gpu.version != mesh->version) {
    upload(*mesh, gpu);
    gpu.owner = mesh;
  }
  return &gpu;
}

void MeshCache::collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      release(it->second);
      // erase returns the next entry, so the loop advances by itself only when nothing was
      // removed.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl

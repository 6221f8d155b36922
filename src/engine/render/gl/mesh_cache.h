#pragma once
// GPU copies of meshes: one vertex array per mesh, uploaded again when the mesh's version moves
// on, and dropped once the mesh itself is gone.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/mesh_clusters.h"
#include "engine/render/mesh.h"

namespace engine::gl {

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  std::vector<MeshCluster> clusters;  // empty: drawn whole only
  std::uint64_t version = 0;
  std::weak_ptr<const Mesh> owner;  // tells a freed mesh from a new one at the same address
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The mesh's buffers, uploading first when needed; null for an empty mesh.
  const GpuMesh* get(const MeshPtr& mesh);
  // Frees the buffers of meshes that no longer exist.
  void collect();
  std::size_t size() const { return meshes_.size(); }

 private:
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine::gl

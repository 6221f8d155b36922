#pragma once
// Merges many static meshes into one mesh per material, so a town block costs a few draws
// instead of hundreds. Merge what never moves apart from its block: the merged mesh is drawn at
// the block's pose, and culled as one box.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Object;

struct MergedPart {
  MaterialPtr material;
  MeshPtr mesh;
};

class MeshMerger {
 public:
  // `transform` places the mesh in the merged mesh's space.
  void add(const Mesh& mesh, const MaterialPtr& material, const glm::mat4& transform);
  // One mesh per material, in the order the materials were first added.
  std::vector<MergedPart> build() const;
  bool empty() const { return groups_.empty(); }

 private:
  struct Group {
    MaterialPtr material;
    Mesh mesh;
  };
  std::vector<Group> groups_;
};

// Merges the enabled mesh renderers of `block`'s active children into one MeshRenderer on the
// block and disables theirs. Returns how many mesh parts went in.
int mergeChildRenderers(Object& block);

}  // namespace engine

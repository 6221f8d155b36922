/*
 * Gathers meshes into groups by material pointer, baking each transform into the vertices, then
 * hands out a copy of each group as a shared mesh with fresh bounds. mergeChildRenderers() feeds
 * it the parts found under a block, moved into the block's space, and hangs the results on the
 * block's own renderer.
 */
#include "engine/render/mesh_merger.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {

void MeshMerger::add(const Mesh& mesh, const MaterialPtr& material, const glm::mat4& transform) {
  if (!material || mesh.indices.empty()) {
    return;
  }
  Group* group = nullptr;
  for (Group& g : groups_) {
    if (g.material == material) {
      group = &g;
      break;
    }
  }
  if (group == nullptr) {
    groups_.push_back({material, Mesh{}});
    group = &groups_.back();
  }
  MeshBuilder builder;
  builder.setTransform(transform).append(mesh);
  Mesh& into = group->mesh;
  const Mesh& part = builder.mesh();
  // A part's indices count from its own first vertex, so they shift by what the group already
  // holds: after 24 positions, index 2 becomes 26. Read the size before inserting.
  auto base = static_cast<std::uint32_t>(into.positions.size());
  into.positions.insert(into.positions.end(), part.positions.begin(), part.positions.end());
  into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
  into.uvs.insert(into.uvs.end(), part.uvs.begin(), part.uvs.end());
  into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
  for (std::uint32_t index : part.indices) {
    into.indices.push_back(base + index);
  }
}

std::vector<MergedPart> MeshMerger::build() const {
  std::vector<MergedPart> parts;
  for (const Group& g : groups_) {
    auto mesh = std::make_shared<Mesh>(g.mesh);
    mesh->recalculateBounds();
    parts.push_back({g.material, mesh});
  }
  return parts;
}

int mergeChildRenderers(Object& block) {
  MeshMerger merger;
  // World to block space. The block's pose is applied again at drawing, so it has to be taken out
  // of each child's matrix here.
  glm::mat4 toBlock = glm::inverse(block.worldMatrix());
  int merged = 0;
  for (MeshRenderer* renderer : block.getAllInChildren<MeshRenderer>()) {
    if (&renderer->object() == &block || !renderer->enabled()) {
      continue;
    }
    glm::mat4 transform = toBlock * renderer->object().worldMatrix();
    for (const MeshPart& part : renderer->parts) {
      if (part.mesh) {
        merger.add(*part.mesh, part.material, transform);
        ++merged;
      }
    }
    renderer->setEnabled(false);
  }
  if (merger.empty()) {
    return 0;
  }
  MeshRenderer* target = block.get<MeshRenderer>();
  if (target == nullptr) {
    target = &block.add<MeshRenderer>();
  }
  for (MergedPart& part : merger.build()) {
    target->add(part.mesh, part.material);
  }
  return merged;
}

}  // namespace engine

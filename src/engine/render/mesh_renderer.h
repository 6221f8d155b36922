#pragma once
// Draws meshes at its object's pose: one mesh with one material, or several parts each with its
// own. The object's layer decides which cameras see it.
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

struct MeshPart {
  MeshPtr mesh;
  MaterialPtr material;
  // Drawn in place of `mesh` beyond the renderer's `lodDistance`; without one the part is not
  // drawn there at all (small detail).
  MeshPtr far;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material) { set(std::move(mesh), std::move(material)); }

  void set(MeshPtr mesh, MaterialPtr material) {
    parts.clear();
    add(std::move(mesh), std::move(material));
  }
  void add(MeshPtr mesh, MaterialPtr material, MeshPtr far = nullptr) {
    parts.push_back({std::move(mesh), std::move(material), std::move(far)});
  }

  std::vector<MeshPart> parts;
  // Beyond this many metres from the camera the renderer is skipped (0: the quality's draw
  // distance). Small detail sets a short one.
  float cullDistance = 0.0f;
  // Beyond this many metres from the camera each part draws its `far` mesh (0: always `mesh`).
  float lodDistance = 0.0f;
  bool castShadows = true;  // and the material's own flag
  // Big and solid (ground, buildings): laid into the depth buffer before anything is shaded, so
  // what it hides costs no shading.
  bool occluder = false;
};

}  // namespace engine

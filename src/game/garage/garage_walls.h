#pragma once
// The garage walls take one of their paint sets at random each visit.
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class GarageColors : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> garage1, garage2, garage3, garage4;
  // Index-aligned paint sets, one list per wall; each as long as the first.
  std::vector<engine::MaterialPtr> garage1Colors, garage2Colors, garage3Colors, garage4Colors;

  void start() override;
  // Paints the walls with set `index`.
  void Paint(std::size_t index);
};

}  // namespace game

#pragma once
// The lit showroom that the garage and the deals preview share: a glossy floor, a turntable, a
// curved backdrop, studio lights, and the main camera on its pivot with the turntable's drag.
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "scenes/garage/stage_framing.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

namespace scenes::garage {

struct Showroom {
  engine::Object* spawnPoint = nullptr;  // where cars appear, on the turntable
  engine::Object* camera = nullptr;      // local position moves to each vehicle's framing
  engine::MeshRenderer* backdrop = nullptr;
  std::vector<engine::MaterialPtr> backdropPaints;  // dark tints it may take, its own first
};

// `menus`: what the menus cover at each edge of the screen; the car stands in the middle of the
// space they leave, as large as it fits.
Showroom buildShowroom(engine::Scene& scene, const Menus& menus);

}  // namespace scenes::garage

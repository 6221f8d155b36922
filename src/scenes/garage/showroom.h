#pragma once
// The lit showroom that the garage and the deals preview share: a glossy floor, a turntable, a
// curved backdrop, studio lights, and the main camera on its pivot with the turntable's drag.
#include "engine/scene/scene.h"

namespace engine {
class Object;
}

namespace scenes::garage {

struct Showroom {
  engine::Object* spawnPoint = nullptr;  // where cars appear, on the turntable
  engine::Object* camera = nullptr;      // local position moves to each vehicle's framing
};

// `stageShift`: canvas units from the screen's centre to the middle of the space the menus
// leave free for the car (negative: left of it); the car stands there at every aspect.
Showroom buildShowroom(engine::Scene& scene, float stageShift);

}  // namespace scenes::garage

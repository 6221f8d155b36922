#include "game/vehicle/lamp_flash.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

void LampFlash::onEnable() {
  since_ = 0;  // a lamp switched on starts lit, as a real flasher does
}

void LampFlash::update() {
  since_ += world().time().deltaTime;
  bool lit = std::fmod(since_, kPeriod) < kPeriod * kLitShare;
  for (engine::MeshRenderer* renderer : object().getAllInChildren<engine::MeshRenderer>()) {
    renderer->setEnabled(lit);
  }
}

}  // namespace game

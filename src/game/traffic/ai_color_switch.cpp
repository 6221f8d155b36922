// Painting a road user.
#include "game/traffic/ai_color_switch.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

// Draws one index each time the object is enabled and uses it for the body, both doors and the
// decal, so the parts match. Every write goes through paint(), which skips an empty renderer or a
// slot outside its parts.
void paint(engine::MeshRenderer* renderer, int slot, const engine::MaterialPtr& material) {
  if (renderer != nullptr && slot >= 0 && static_cast<std::size_t>(slot) < renderer->parts.size()) {
    renderer->parts[static_cast<std::size_t>(slot)].material = material;
  }
}

}  // namespace

void AiColorSwitch::onEnable() {
  if (myMaterials.empty()) {
    return;
  }
  // The last material of the list is never chosen.
  const int choices = static_cast<int>(myMaterials.size()) - 1;
  // With four materials choices is 3, and the index is 0, 1 or 2. With a single one choices is 0,
  // and that material is used without a draw.
  SwitchColor(choices > 0 ? world().random().range(0, choices) : 0);
  const auto& run = ZelGameConstants::run;
  const bool night = run.curMode == ZelEnums::ChapterMode::NIGHT ||
                     run.CurFreeDriveMode == ZelEnums::FreeDriveMode::NIGHT;
  // By day the light is left as it stands, not switched off.
  if (HeadLight && night) {
    HeadLight->setActive(true);
  }
}

void AiColorSwitch::SwitchColor(int num) {
  if (num < 0 || static_cast<std::size_t>(num) >= myMaterials.size()) {
    return;
  }
  const auto n = static_cast<std::size_t>(num);
  if (body) {
    paint(body.get(), myMaterialNumInOrder, myMaterials[n]);
    // A shorter decal list leaves the decal slot unchanged.
    if (n < myDecalMaterials.size()) {
      paint(body.get(), myDecalMaterialNum, myDecalMaterials[n]);
    }
  }
  paint(leftDoor.get(), leftDoorMaterilNum, myMaterials[n]);
  paint(rightDoor.get(), rightDoorMaterialNum, myMaterials[n]);
}

}  // namespace game

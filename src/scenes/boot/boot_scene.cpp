#include "scenes/boot/boot_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_style.h"
#include "game/level/start_panel.h"
#include "scenes/sound/sound_bank.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

constexpr int kBootCanvasOrder = 100;           // above anything else that might be up
constexpr glm::vec2 kMarkSize{300.0f, 300.0f};  // canvas units, half the screen's height

}  // namespace

void buildBootScene(engine::Scene& scene, const Assets&) {
  // The panel shows for a fixed time with little to do; the music needs most of a second to
  // make, and the title scene after it plays it.
  sound::prepareSoundBank();
  engine::Object& page = ui::canvas(scene, "BootCanvas", kBootCanvasOrder);
  page.add<game::StartPanel>();
  engine::Object& background = ui::fill(page, "Background");
  ui::panel(background, engine::style::kAsphalt);
  engine::Object& mark = ui::rect(page, "StudioMark", ui::kCentre, {0, 0}, kMarkSize);
  ui::picture(mark, "boot_panel");
}

}  // namespace scenes

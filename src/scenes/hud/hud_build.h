#pragma once
// What the parts of the HUD's builder share while they make one HUD.
#include "engine/scene/object.h"
#include "game/hud/ui_manager.h"
#include "scenes/hud/hud_kit.h"
#include "scenes/hud/hud_scene.h"

namespace scenes::hud {

struct HudBuild {
  Kit kit;
  engine::Object& canvas;
  game::UIManager& ui;
  HudKind kind;
};

// The on-screen controls (onScreenUIPanel): wheel, pedals, steering buttons, car buttons.
void buildControls(HudBuild& b);
// The top row: instructor face, lives, speed, stars, clock and coins.
void buildStatus(HudBuild& b);
// Messages and pop-ups: instructor panel, coin pop-up, full-screen message, hints.
void buildMessages(HudBuild& b);
// The revive offer, the start button, the first-run panels and the night tutorial.
void buildOverlays(HudBuild& b);

}  // namespace scenes::hud

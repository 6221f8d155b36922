/*
 * Makes the canvas and its UIManager first, because the builders store the widgets they make in
 * that manager, then runs them in turn on one shared HudBuild and returns the canvas.
 */
#include "scenes/hud/hud_scene.h"

#include "engine/ui/canvas.h"
#include "game/hud/hud_keys.h"
#include "scenes/hud/hud_build.h"

namespace scenes {

namespace {

constexpr int kHudSortOrder = 10;  // above the level's world-space widgets, below overlays

}  // namespace

engine::Object& buildHudScene(engine::Scene& scene, HudKind kind) {
  engine::Object& canvas = scene.create(kind == HudKind::Free ? kHudFreeScene : kHudScene);
  canvas.add<engine::Canvas>().sortOrder = kHudSortOrder;
  auto& ui = canvas.add<game::UIManager>();
  ui.transferCharacters = kind != HudKind::LevelStart;
  canvas.add<game::HudKeys>();
  // Holds references, so it lives only for this call.
  hud::HudBuild build{hud::Kit{scene}, canvas, ui, kind};
  hud::buildStatus(build);
  hud::buildControls(build);
  hud::buildMessages(build);
  hud::buildOverlays(build);
  return canvas;
}

}  // namespace scenes

/*
 * Builds the pause overlay: one card with the resume button, four tiles, the steering side choice
 * and three sliders, plus three confirmation cards on the same canvas. The Pause component is
 * added to the canvas first, because the buttons and sliders take it as their target. As the
 * widgets are made, references to the ones it works with are written into its fields. Taps come
 * back to it by handler name, a string the compiler does not check against the component.
 */
#include "scenes/screens/pause_scene.h"

#include "engine/ui/slider.h"
#include "game/screens/pause.h"
#include "scenes/screens/screen_kit.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr int kPauseOrder = 50;  // over the HUD
constexpr glm::vec2 kCard{720, 500};
constexpr glm::vec2 kTile{150, 64};

// Each side gets two objects in the same place: a plain button that sends SelectControl with "2"
// for left or "1" for right, and a yellow panel that marks the choice. Both start as built, and
// their references go to Pause, since nothing here decides which of the two is visible.
void handSide(Object& card, game::Pause& pause) {
  label(card, "HandSide", ui::kTopLeft, {40, 262}, {260, 32}, tr("方向盘位置", "Steering wheel"),
        {style::kTextBody, style::kMuted, false, false, TextAlign::Left});
  struct Side {
    const char* name;
    const char* argument;
    float x;
    std::string words;
    // Points at the field of Pause to fill, so one loop can serve both sides.
    engine::Ref<Object>* plain;
    engine::Ref<Object>* selected;
  };
  Side sides[] = {
      {"Left", "2", 40, tr("左侧", "Left"), &pause.lhcSelectBtn, &pause.lhcSelectedBtn},
      {"Right", "1", 200, tr("右侧", "Right"), &pause.rhcSelectBtn, &pause.rhcSelectedBtn}};
  for (const Side& side : sides) {
    Button& plain =
        textButton(card, std::string(side.name) + "Side", ui::kTopLeft, {side.x, 298}, {148, 48},
                   side.words, "SelectControl", &pause, false, side.argument);
    Object& chosen =
        ui::rect(card, std::string(side.name) + "Chosen", ui::kTopLeft, {side.x, 298}, {148, 48});
    // The marker lies exactly over the button, and with its raycast off this panel does not catch
    // taps itself.
    ui::panel(chosen, style::kSignalYellow, style::kCorner).raycastTarget = false;
    label(chosen, "Label", ui::kCentre, {0, 0}, {130, 36}, side.words,
          {style::kTextButton, style::kInk, true});
    *side.plain = &plain.object();
    *side.selected = &chosen;
  }
  // What the choice does, under the two buttons, beside the sliders.
  Object& hint = ui::rect(card, "HandSideHint", ui::kTopLeft, {40, 362}, {308, 96});
  ui::picture(ui::rect(hint, "Wheel", ui::kTopLeft, {0, 4}, {40, 40}), icon("wheel"));
  ui::TextStyle words{style::kTextSmall, style::kMuted, false, false, TextAlign::Left};
  label(hint, "Words", ui::kTopLeft, {52, 0}, {256, 96},
        tr("方向盘移到你选的一侧，踏板在另一侧。",
           "The steering wheel goes to the side you choose, the pedals to the other."),
        words);
}

void sliders(Object& card, game::Pause& pause) {
  struct Row {
    std::string words;
    float max;
    const char* handler;
    engine::Ref<Slider>* slot;
  };
  Row rows[] = {
      {tr("倾斜灵敏度", "Tilt sensitivity"), 11, "ChangeSensitivity", &pause.sensitivitySlider},
      {tr("音效", "Effects"), 6, "UpdateSFX", &pause.sfxSlider},
      {tr("音乐", "Music"), 6, "UpdateMusic", &pause.musicSlider}};
  // Rows are 72 apart, so the labels sit at 262, 334 and 406, with each slider 26 below its label.
  // The sliders run in whole steps from 0, so a maximum of 6 gives seven positions and 11 gives
  // twelve.
  float y = 262;
  for (const Row& row : rows) {
    label(card, "Label", ui::kTopLeft, {380, y}, {300, 28}, row.words,
          {style::kTextBody, style::kMuted, false, false, TextAlign::Left});
    *row.slot =
        &slider(card, "Slider", ui::kTopLeft, {376, y + 26}, 300, 0, row.max, row.handler, &pause);
    y += 72;
  }
}

// Returns the full-screen root rather than the card, so that switching it on or off takes the
// scrim along. The root comes back hidden from modal(). Only the Yes button has the primary look;
// the two are 220 wide with centres 240 apart, which leaves 20 between them.
Object& confirm(Object& canvas, game::Pause& pause, const std::string& name,
                const std::string& title, const std::string& text, const std::string& yes,
                const std::string& no) {
  Object& card = modal(canvas, name, {520, 280}, title);
  label(card, "Message", ui::kTop, {0, 80}, {460, 80}, text, {style::kTextBody, style::kWhite});
  textButton(card, "No", ui::kBottom, {-120, -24}, {220, 56}, tr("取消", "Cancel"), no, &pause,
             false);
  textButton(card, "Yes", ui::kBottom, {120, -24}, {220, 56}, tr("确定", "Yes"), yes, &pause, true);
  return modalRoot(card);
}
}  // namespace

void buildPauseScene(Scene& scene) {
  Object& canvas = ui::canvas(scene, "PauseCanvas", kPauseOrder);
  auto& pause = canvas.add<game::Pause>();
  Object& card = modal(canvas, "PausePanel", kCard, tr("已暂停", "Paused"));
  // The root is stored, not the card, because modal() hides the root. The pause panel is switched
  // on at once, while the confirmations stay hidden.
  pause.pausePanel = &modalRoot(card);
  pause.pausePanel->setActive(true);
  textButton(card, "Resume", ui::kTop, {0, 72}, {300, 60}, tr("继续驾驶", "Resume"), "Resume",
             &pause);
  struct Tile {
    const char* name;
    const char* picture;
    std::string words;
    const char* handler;
  };
  Tile tiles[] = {{"Restart", "replay", tr("重玩", "Restart"), "Restart"},
                  {"Levels", "list", tr("关卡", "Levels"), "LevelSelect"},
                  {"Home", "home", tr("主页", "Home"), "Home"},
                  {"Garage", "garage", tr("车库", "Garage"), "AskGoToGarage"}};
  // Starts one and a half steps left of the middle, so the four tiles fall at -1.5, -0.5, 0.5 and
  // 1.5 steps and the row is centred. A fifth tile would need a factor of 2.
  float x = -(kTile.x + style::kGap) * 1.5f;
  for (const Tile& tile : tiles) {
    IconButtonStyle look;
    look.label = tile.words;
    look.iconScale = 0.5f;
    iconButton(card, tile.name, ui::kTop, {x, 156}, kTile, tile.picture, tile.handler, &pause, {},
               look);
    x += kTile.x + style::kGap;
  }
  iconButton(card, "Settings", ui::kTopRight, {-16, 16}, {48, 48}, "settings", "OpenSettings",
             &pause);
  handSide(card, pause);
  sliders(card, pause);
  pause.reallyWantToQuitPanel = &confirm(
      canvas, pause, "QuitPanel", tr("离开关卡？", "Leave the level?"),
      tr("本关的进度将会丢失。", "Your progress in this level will be lost."), "Yes", "No");
  pause.reallyWantToRestartPanel =
      &confirm(canvas, pause, "RestartPanel", tr("重新开始？", "Restart the level?"),
               tr("关卡将从头开始。", "The level starts again from the beginning."), "RestartYes",
               "RestartNo");
  pause.reallyWantToGoToGaragePanel =
      &confirm(canvas, pause, "GaragePanel", tr("去车库？", "Go to the garage?"),
               tr("本关会结束，你可以换一辆车。", "The level ends and you can pick another car."),
               "GoToGarageYes", "GoToGarageNo");
}

}  // namespace scenes

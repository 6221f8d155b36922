/*
 * Builds the overlay that covers the game while a level loads: a dimmed shield, a tip panel and a
 * percentage line. The builder first creates the widgets and stores pointers to them in the
 * LoadingTips component on the panel, then fills the tip lists of that same component from a JSON
 * file. Nothing here picks a tip; the builder only hands over the lists and the widgets.
 */
#include "scenes/screens/loading_scene_build.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/screens/loading_scene.h"
#include "scenes/screens/screen_kit.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr int kOverlayOrder = 100;  // above every screen and the HUD
constexpr glm::vec2 kSign{200, 200};

// A group that is absent or not an array gives an empty list, so the caller needs no check. A
// missing key becomes an empty string, but an entry has to be a JSON object, because value()
// throws on other types.
std::vector<game::LoadingTip> readTips(const nlohmann::json& tips, const char* group) {
  std::vector<game::LoadingTip> out;
  auto it = tips.find(group);
  if (it == tips.end() || !it->is_array()) {
    return out;
  }
  for (const auto& tip : *it) {
    out.push_back({scenes::assets().picture(icon(tip.value("sign", ""))), tip.value("en", ""),
                   tip.value("zh", "")});
  }
  return out;
}

void loadTips(game::LoadingTips& tips) {
  std::ifstream in(scenes::assets().path("texts/loading_tips.json"));
  // With exceptions off, a file that cannot be opened or parsed yields a discarded value instead
  // of a throw. That value is not an object, so the one test below covers both failures.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    spdlog::warn("the loading tips are missing; the overlay shows only its title");
    return;
  }
  tips.tips_Pravel = readTips(json, "lessons");
  tips.tips_Challenges = readTips(json, "challenges");
  tips.tips_Night = readTips(json, "night");
}
}  // namespace

void buildLoadingScene(Scene& scene) {
  Object& canvas = screenCanvas(scene, "LoadingCanvas", kOverlayOrder);
  canvas.add<game::LoadingScene>();
  // Swallows every tap while a level loads, so a second launch cannot start under it.
  Object& shield = ui::fill(canvas, "TapShield");
  ui::panel(shield, glm::vec4(0, 0, 0, 0.25f));

  Object& panel = ui::rect(canvas, "TipsPanel", ui::kCentre, {0, -20}, {720, 300});
  ui::panel(panel, glm::vec4(0, 0, 0, 0.45f), style::kCorner * 2).raycastTarget = false;
  auto& tips = panel.add<game::LoadingTips>();
  Object& sign = ui::rect(panel, "Sign", ui::kLeft, {40, 0}, kSign);
  tips.signImage = &ui::picture(sign, icon("sign_stop"));
  ui::TextStyle header{style::kTextBody, style::kSignalYellow, true, true};
  header.align = TextAlign::Left;
  tips.header = &label(panel, "Header", ui::kTopLeft, {272, 36}, {400, 32},
                       tr("高手提示", "Pro tip"), header);
  ui::TextStyle body{style::kTextTitle, style::kWhite, true};
  body.align = TextAlign::Left;
  tips.signText = &label(panel, "Tip", ui::kLeft, {272, 10}, {410, 190}, "", body);

  ui::TextStyle progress{style::kTextTitle, style::kSignalYellow, true};
  tips.loadingPercentage =
      &label(canvas, "Percentage", ui::kBottom, {0, -48}, {420, 44}, "", progress);
  loadTips(tips);
}

}  // namespace scenes

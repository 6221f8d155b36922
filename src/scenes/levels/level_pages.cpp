// The page before a level: its title, what to do, and the signs it judges, with the button that
// starts the drive. Both languages come from the level file.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/ui_style.h"
#include "game/hud/in_game_hud.h"
#include "game/services/ad_show.h"
#include "scenes/assets.h"
#include "scenes/levels/level_build.h"
#include "scenes/levels/picture_lettering.h"
#include "scenes/ui_kit.h"

namespace scenes::levels {

namespace {

namespace style = engine::style;

constexpr int kPagesOrder = 40;  // above the level's own HUD
constexpr glm::vec2 kCardSize{620, 420};
constexpr float kSignIcon = 72;
constexpr float kSignGap = 16;
// The words' band, from the card's middle: alone they have the middle of the card; over a row of
// signs they keep between the title (84 units from the top) and the signs (228 from the top).
constexpr float kWordsAlone = -30;
constexpr float kWordsAloneHeight = 170;
constexpr float kWordsOverSigns = -54;
constexpr float kWordsOverSignsHeight = 140;
constexpr int kMostSigns = 5;
constexpr float kCapCentre = 0.36f;  // of the font size: from a line's baseline up to its middle

// Traffic lights are the town's own and carry no picture of their kind; the page shows them by
// the board that warns of them.
constexpr const char* kLightsPicture = "menu/sign_signal";

// What the page shows for a zone whose sign the level puts up none of: the control the town
// already has there (a junction's own stop sign, its lights), as the zone's kind draws it.
std::string townControlPicture(const game::levels::PlacedZone& zone) {
  if (zone.kind == nullptr) {
    return "";
  }
  if (zone.kind->name == "red_light") {
    return kLightsPicture;
  }
  return zone.kind->signFor ? zone.kind->signFor(zone.line) : zone.kind->sign;
}

// The distinct sign pictures of the level, in the order its rules name them.
std::vector<std::string> signsOf(const game::levels::LevelLayout& layout) {
  std::vector<std::string> pictures;
  std::set<std::string> seen;
  auto add = [&](const std::string& picture) {
    if (!picture.empty() && seen.insert(picture).second && pictures.size() < kMostSigns) {
      pictures.push_back(picture);
    }
  };
  for (const auto& zone : layout.zones) {
    for (const auto& post : zone.signs) {
      add(post.picture);
    }
    if (zone.signs.empty()) {
      add(townControlPicture(zone));
    }
  }
  return pictures;
}

PictureText wordsOf(const std::string& picture) {
  std::ifstream in(assets().picture(picture));
  std::stringstream source;
  source << in.rdbuf();
  return pictureText(source.str());
}

// The picture loader draws an SVG's shapes but not its text, which left a limit board on this
// page a blank plate; the board's lines are laid over it as texts where the picture puts them.
void letterIcon(engine::Object& icon, const std::string& picture) {
  const PictureText text = wordsOf(picture);
  if (text.lines.empty() || text.width <= 0 || text.height <= 0) {
    return;
  }
  const float scale = std::min(kSignIcon / text.width, kSignIcon / text.height);
  const glm::vec2 corner{(kSignIcon - text.width * scale) / 2,
                         (kSignIcon - text.height * scale) / 2};
  for (const PictureWords& line : text.lines) {
    const float size = line.size * scale;
    const glm::vec2 middle = corner + glm::vec2(line.x, line.y - line.size * kCapCentre) * scale -
                             glm::vec2(0, size / 2);
    engine::Object& row =
        ui::rect(icon, "Words", ui::kTopLeft, {middle.x - text.width * scale / 2, middle.y},
                 {text.width * scale, size});
    const glm::vec4 colour{line.colour.r / 255.0f, line.colour.g / 255.0f, line.colour.b / 255.0f,
                           1};
    ui::text(row, line.text, {size, colour, true});
  }
}

void addSignRow(engine::Object& card, const std::vector<std::string>& pictures) {
  const float width = static_cast<float>(pictures.size()) * (kSignIcon + kSignGap) - kSignGap;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const float x = -width / 2 + kSignIcon / 2 + static_cast<float>(i) * (kSignIcon + kSignGap);
    engine::Object& icon = ui::rect(card, "Sign", ui::kBottom, {x, -120}, {kSignIcon, kSignIcon});
    ui::picture(icon, pictures[i]);
    letterIcon(icon, pictures[i]);
  }
}

}  // namespace

void buildPages(engine::Scene& scene, const game::levels::LevelLayout& layout) {
  engine::Object& canvas = ui::canvas(scene, "InstructionPages", kPagesOrder);
  auto& pages = canvas.add<game::InGameHUD>();
  engine::Object& page = ui::fill(canvas, "Page_1");
  ui::panel(page, {style::kAsphalt.r, style::kAsphalt.g, style::kAsphalt.b, 0.92f});
  engine::Object& card = ui::rect(page, "Card", ui::kCentre, {0, 0}, kCardSize);
  ui::panel(card, style::kAsphaltRaised, 18);

  const auto& file = layout.file;
  engine::Object& title = ui::rect(card, "Title", ui::kTop, {0, 40}, {kCardSize.x - 40, 44});
  ui::text(title, file.title.pick(), {style::kTextTitle, style::kSignalYellow, true, true});
  // With a row of signs the words keep to the band between the title and the signs, shrinking
  // to fit there: four lines centred lower ran into the signs' tops.
  const std::vector<std::string> signs = signsOf(layout);
  const bool withSigns = !signs.empty();
  engine::Object& words =
      ui::rect(card, "Words", ui::kCentre, {0, withSigns ? kWordsOverSigns : kWordsAlone},
               {kCardSize.x - 60, withSigns ? kWordsOverSignsHeight : kWordsAloneHeight});
  ui::text(words, file.page.pick(), {style::kTextBody, style::kWhite}).bestFit = withSigns;
  addSignRow(card, signs);

  engine::Object& go = ui::rect(card, "Start", ui::kBottom, {0, -40}, {220, 56});
  ui::button(go, game::AdShow::AdFanYi("开始", "START"), "StartGame", &pages);
  pages.allPages.emplace_back(&page);
}

}  // namespace scenes::levels

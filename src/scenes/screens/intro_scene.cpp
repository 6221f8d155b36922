/*
 * Builds the title scene: a backdrop, then one canvas with the logo, a motto, a tap prompt and a
 * hidden instructor chooser. A tap area over the whole canvas calls TapToContinue on the Intro
 * component, which also holds the pointer to the chooser panel. Each instructor card calls
 * SelectCharacter on the chooser with its index as text, so cards, ticks and the instructor list
 * all share one order.
 */
#include "scenes/screens/intro_scene.h"

#include <cctype>
#include <string>

#include "game/screens/intro.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/select_instructor.h"
#include "game/services/ad_show.h"
#include "scenes/screens/title_backdrop.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {
using namespace engine;
using game::AdShow;

// Four cards and the sheet round them fit the 800 units of a 4:3 screen.
constexpr glm::vec2 kInstructorCard{172, 240};  // canvas units
// Four cards take 4 * 172 + 3 * 16 = 736 units, which leaves 14 on each side of the 764 wide
// sheet.
constexpr float kCardGap = 16;
constexpr glm::vec2 kSheet{764, 450};
constexpr float kFace = 156;

// Turns an instructor's name into the form used in picture names: "Xyz" leads to "char/xyz_happy".
std::string lowered(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for
    // negative values, which a plain char can hold for non-ASCII bytes.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

void buildTitle(Object& canvas, game::Intro& intro) {
  Object& logo = ui::rect(canvas, "Logo", ui::kTop, {0, 70}, {560, 180});
  ui::picture(logo, "logo");
  Object& name = ui::rect(logo, "Name", ui::kCentre, {0, -18}, {560, 120});
  ui::TextStyle titleStyle{96, style::kWhite, true, true};
  titleStyle.shadow = true;
  ui::text(name, "Kerbside", titleStyle);
  Object& motto = ui::rect(canvas, "Motto", ui::kTop, {0, 262}, {640, 40});
  ui::TextStyle mottoStyle{style::kTextTitle, style::kSignalYellow, true};
  mottoStyle.shadow = true;
  ui::text(motto, AdShow::AdFanYi("驾校小镇：学会开车，遵守交规", "Driving school in a small town"),
           mottoStyle);

  Object& prompt = ui::rect(canvas, "TapPrompt", ui::kBottom, {0, -70}, {520, 64});
  // The radius is half the prompt's height of 64, which makes its ends fully round.
  ui::panel(prompt, style::kScrim, 32);
  Object& hand = ui::rect(prompt, "Hand", ui::kLeft, {36, 0}, {48, 48});
  ui::picture(hand, "tap_hand");
  Object& words = ui::fill(prompt, "Words", 8);
  ui::TextStyle promptStyle{style::kTextTitle, style::kWhite, true, true};
  ui::text(words, AdShow::AdFanYi("点击任意处继续", "Tap to continue"), promptStyle);

  // Covers the canvas, so a tap anywhere counts, not just one on the prompt. The chooser panel is
  // created later and therefore lies over it.
  Object& tap = ui::fill(canvas, "TapArea");
  ui::tapArea(tap, "TapToContinue", &intro);
}

Object& buildInstructorPanel(Object& canvas, game::Intro& intro) {
  Object& panel = ui::fill(canvas, "CharacterSelectPanel");
  ui::panel(panel, style::kScrim);
  Object& sheet = ui::rect(panel, "Sheet", ui::kCentre, {0, 0}, kSheet);
  ui::panel(sheet, style::kAsphalt, style::kCorner).shadow.enabled = true;
  Object& heading = ui::rect(sheet, "Heading", ui::kTop, {0, 24}, {kSheet.x - 40, 48});
  ui::text(heading, AdShow::AdFanYi("选择你的教练", "Choose your instructor"),
           {style::kTextTitle, style::kWhite, true});
  // The chooser sits on the panel itself, so it is inactive for as long as the panel is hidden.
  auto& chooser = panel.add<game::SelectInstructor>();
  const auto& names = game::SelectInstructor::kInstructors;
  float width = names.size() * kInstructorCard.x + (names.size() - 1) * kCardGap;
  for (size_t i = 0; i < names.size(); ++i) {
    // Centres the row on the sheet: with four names the width is 736, the first x is -368 + 86 =
    // -282, and steps of 188 give -94, 94 and 282.
    float x = -width / 2 + kInstructorCard.x / 2 + i * (kInstructorCard.x + kCardGap);
    Object& card = ui::rect(sheet, names[i], ui::kCentre, {x, 20}, kInstructorCard);
    ui::ButtonStyle cardStyle;
    cardStyle.color = style::kAsphaltRaised;
    ui::button(card, "", "SelectCharacter", &chooser, std::to_string(i), cardStyle);
    Object& face = ui::rect(card, "Face", ui::kTop, {0, 12}, {kFace, kFace});
    // Every name in kInstructors needs a matching lower-case "_happy" picture.
    ui::picture(face, "char/" + lowered(names[i]) + "_happy");
    Object& label = ui::rect(card, "Name", ui::kBottom, {0, -12}, {kInstructorCard.x - 12, 40});
    ui::text(label, names[i], {style::kTextButton, style::kWhite, true});
    Object& tick = ui::rect(card, "Tick", ui::kTopRight, {-8, 8}, {40, 40});
    ui::panel(tick, style::kSignalYellow, 20);
    ui::text(ui::fill(tick, "Mark"), "✓", {style::kTextTitle, style::kInk, true});
    tick.setActive(false);
    // Added in card order, so the tick at index i belongs to the card that sends i.
    chooser.Chosen_CharacterTick.emplace_back(&tick);
  }
  (void)intro;
  panel.setActive(false);
  return panel;
}
}  // namespace

void buildIntroScene(Scene& scene) {
  scene.create("DeviceSize").add<game::DeviceSize>();
  buildTitleBackdrop(scene);
  Object& canvas = ui::canvas(scene, "Canvas", 0);
  auto& intro = canvas.add<game::Intro>();
  buildTitle(canvas, intro);
  intro.CharacterSelectPanel = &buildInstructorPanel(canvas, intro);
}

}  // namespace scenes

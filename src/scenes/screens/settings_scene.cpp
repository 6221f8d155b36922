/*
 * Builds the settings overlay: one card with a tab strip and three panels that share the same
 * area, run by a game::Settings component on the canvas. The functions here create the widgets,
 * name each handler as a string and store pointers to the widgets in that component's fields.
 * buildSettingsScene makes the card, then fills in the tabs, the controls, the tutorials and the
 * instructors. The last two panels have components of their own and are left inactive, so the
 * controls panel is the one showing as built.
 */
#include "scenes/screens/settings_scene.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/select_instructor.h"
#include "game/screens/settings.h"
#include "scenes/screens/screen_kit.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr int kSettingsOrder = 60;  // over the pause overlay and every screen
constexpr glm::vec2 kCard{780, 548};
constexpr float kTabsY = 64;
constexpr float kBodyTop = 124;
constexpr glm::vec2 kTab{200, 48};
constexpr ui::TextStyle kMutedLeft{style::kTextBody, style::kMuted, false, false, TextAlign::Left};

// Makes the area that the three panels share. They lie on top of each other, so a panel has to be
// inactive while another is in use. For the 780 by 548 card it is 748 by 408, starting 124 below
// the card's top.
Object& body(Object& card, const std::string& name) {
  Object& panel =
      ui::rect(card, name, ui::kTop, {0, kBodyTop}, {kCard.x - 32, kCard.y - kBodyTop - 16});
  return panel;
}

// Makes the tab buttons from a table. Each entry's `slot` points at the component's field for that
// button, so the loop can fill in different fields with the same code.
void tabs(Object& card, game::Settings& settings) {
  struct Tab {
    const char* name;
    std::string words;
    const char* handler;
    const char* argument;
    engine::Ref<Button>* slot;
  };
  Tab list[] = {
      {"ControlsTab", tr("操控", "Controls"), "ShowControlsPanel", "",
       &settings.ControlPanelButton},
      {"TutorialsTab", tr("教程", "Tutorials"), "ShowTutorials", "", &settings.TutorialPanelButton},
      {"InstructorTab", tr("教练", "Instructor"), "ShowInstructorSelect", "1",
       &settings.InstructorPanelButton}};
  // Positions are measured from the card's middle, so three tabs stand at -(200 + kStep), 0 and
  // 200 + kStep. A fourth tab would need another starting value to keep the row centred.
  float x = -(kTab.x + style::kStep);
  for (const Tab& tab : list) {
    Button& button = textButton(card, tab.name, ui::kTop, {x, kTabsY}, kTab, tab.words, tab.handler,
                                &settings, true, tab.argument);
    // The open tab is underlined; the overlay shows the bar of the tab it has open.
    Object& bar = ui::rect(button.object(), "Underline", ui::kBottom, {0, 0}, {kTab.x - 24, 4});
    // The bar lies over the button's lower edge; it takes no hits itself, so a press there still
    // belongs to the tab.
    ui::panel(bar, style::kSignalYellow, 2).raycastTarget = false;
    bar.setActive(false);
    *tab.slot = &button;
    x += kTab.x + style::kStep;
  }
  // This reads a slot that the loop above fills in, so it has to come after it. The component gets
  // the instructor tab's own caption as a text it can change.
  if (Object* caption = settings.InstructorPanelButton->object().findChild("Label")) {
    settings.SelectInstructor = caption->get<UiText>();
  }
  iconButton(card, "Close", ui::kTopRight, {-14, 14}, {44, 44}, "back", "GoBack", &settings);
}

// Makes one control scheme tile and returns its button for the caller to store. The tiles are 112
// wide and placed at 0, 124 and 248, which leaves gaps of 12 and ends the row at 360, inside the
// 370 wide column.
Button& scheme(Object& panel, game::Settings& settings, const char* name, float x,
               const char* picture, const std::string& words, const char* handler) {
  Object& tile = ui::rect(panel, name, ui::kTopLeft, {x, 34}, {112, 112});
  Button& button = ui::button(tile, "", handler, &settings, {}, {style::kAsphaltRaised});
  Object& art = ui::rect(tile, "Icon", ui::kTop, {0, 12}, {56, 56});
  ui::picture(art, icon(picture));
  label(tile, "Label", ui::kBottom, {0, -8}, {104, 30}, words,
        {style::kTextSmall, style::kWhite, true});
  // The chosen scheme is the one that cannot be pressed: a yellow frame marks it, not grey.
  button.look.disabledGrey = 0;
  button.look.disabledAlpha = 1;
  // The frame covers the whole tile at an alpha of 0.18, so the icon and the words stay readable
  // through it. It starts hidden, as no scheme is chosen while building.
  Object& chosen = ui::fill(tile, "Chosen");
  ui::panel(chosen, glm::vec4(0.96f, 0.85f, 0, 0.18f), style::kCorner).raycastTarget = false;
  Object& bar = ui::rect(chosen, "Bar", ui::kBottom, {0, 0}, {112, 6});
  ui::panel(bar, style::kSignalYellow, 3).raycastTarget = false;
  chosen.setActive(false);
  return button;
}

// Makes the words of a row and hands the row back through `rowOut`, so that the caller can add its
// own control. The label ends at 270; a 64 wide control set 16 in from the right of the 360 wide
// row starts at 280, clear of it.
void switchRow(Object& panel, const std::string& words, float y, Object*& rowOut) {
  Object& row = ui::rect(panel, "Row", ui::kTopLeft, {0, y}, {360, 44});
  label(row, "Label", ui::kLeft, {0, 0}, {270, 40}, words, kMutedLeft);
  rowOut = &row;
}

// Fills the controls panel in two columns: schemes and switches at the left, sound, sliders and
// links at the right. With their margins the columns take 8 + 370 + 350 + 8 = 736 of the panel's
// 748, so widening either one soon makes them overlap.
void controls(Object& card, game::Settings& settings) {
  Object& panel = body(card, "ControlsPanel");
  settings.controlsPanel = &panel;
  Object& left = ui::rect(panel, "Left", ui::kTopLeft, {8, 0}, {370, 400});
  label(left, "Heading", ui::kTopLeft, {0, 0}, {360, 28}, tr("操控方式", "Control scheme"),
        kMutedLeft);
  settings.RHC = &scheme(left, settings, "Wheel", 0, "wheel", tr("方向盘", "Wheel"), "SelectRHC");
  settings.RightHandButtonSelect = &scheme(left, settings, "Buttons", 124, "arrows",
                                           tr("按钮", "Buttons"), "SelectButtonsRight");
  settings.RHCTilt =
      &scheme(left, settings, "Tilt", 248, "tilt", tr("倾斜", "Tilt"), "SelectAccelerometer");

  Object* row = nullptr;
  switchRow(left, tr("方向盘在右侧", "Wheel on the right"), 166, row);
  settings.flipControlsToggle =
      &toggle(*row, "FlipControls", ui::kRight, {-16, 0}, "FlipControls", &settings);
  switchRow(left, tr("手动挡", "Manual gearbox"), 222, row);
  Object& manual = ui::rect(*row, "Manual", ui::kRight, {-16, 0}, {64, 34});
  ui::button(manual, "", "MaultransmissionBtn", &settings, {},
             {style::kAsphaltRaised, style::kInk, 16, false});
  // The two faces cover the same switch. ON brings its own yellow ground, while OFF has only words
  // and lets the button's asphalt show. The component gets both objects.
  Object& on = ui::fill(manual, "ManualOn");
  ui::panel(on, style::kSignalYellow, 17).raycastTarget = false;
  label(on, "Label", ui::kCentre, {0, 0}, {56, 28}, tr("开", "ON"),
        {style::kTextSmall, style::kInk, true});
  Object& off = ui::fill(manual, "ManualOff");
  label(off, "Label", ui::kCentre, {0, 0}, {56, 28}, tr("关", "OFF"),
        {style::kTextSmall, style::kWhite, true});
  settings.Manual_on = &on;
  settings.Manual_off = &off;
  switchRow(left, tr("最后一条命时复活", "Revive on the last life"), 278, row);
  Object& revive = ui::rect(*row, "Revive", ui::kRight, {-16, 0}, {64, 34});
  ui::button(revive, "", "SwitchRevive", &settings, {},
             {style::kAsphaltRaised, style::kInk, 16, false});
  // ui::button has already given this object its image, so it is fetched and not added again. The
  // radius of 17 is half the height of 34, which rounds the ends fully.
  settings.switchButton = revive.get<UiImage>();
  settings.switchButton->cornerRadius = 17;
  settings.reviveText = &label(revive, "State", ui::kCentre, {0, 0}, {56, 28}, "",
                               {style::kTextSmall, style::kWhite, true});

  Object& right = ui::rect(panel, "Right", ui::kTopRight, {-8, 0}, {350, 400});
  Object& sound = ui::rect(right, "Sound", ui::kTopLeft, {0, 0}, {48, 48});
  Button& audio = sound.add<Button>();
  audio.handler = "ShowAudioPanel";
  audio.target = &settings;
  sound.add<UiImage>().spritePath = scenes::assets().picture(icon("sound_on"));
  settings.audioButton = &audio;
  // Both picture paths are looked up once here and kept in the component; the button itself starts
  // with the sound-on picture.
  settings.audioOnButton = scenes::assets().picture(icon("sound_on"));
  settings.audioMuteButton = scenes::assets().picture(icon("sound_off"));
  label(right, "Volume", ui::kTopLeft, {60, 0}, {280, 24}, tr("总音量", "Volume"), kMutedLeft);
  settings.volumeController = &slider(right, "VolumeSlider", ui::kTopLeft, {56, 22}, 290, 0, 1,
                                      "ChangeAudioVolume", &settings);
  // The range is 0 to 1, so whole steps would leave nothing between silent and full.
  settings.volumeController->wholeNumbers = false;
  settings.volumeController->setValue(1, false);
  struct Row {
    std::string words;
    float max;
    const char* handler;
    engine::Ref<Slider>* slot;
  };
  // Effects and music run from 0 to 6 and tilt from 0 to 11. The labels land at y 66, 130 and 194,
  // each slider 22 lower, so the last one at 216 stays above the links at 270.
  Row rows[] = {{tr("音效", "Effects"), 6, "UpdateSFX", &settings.sfxSlider},
                {tr("音乐", "Music"), 6, "UpdateMusic", &settings.musicSlider},
                {tr("倾斜灵敏度", "Tilt sensitivity"), 11, "ChangeSensitivity",
                 &settings.tiltSensitivitySlider}};
  float y = 66;
  for (const Row& slot : rows) {
    label(right, "Label", ui::kTopLeft, {0, y}, {340, 24}, slot.words, kMutedLeft);
    *slot.slot = &slider(right, "Slider", ui::kTopLeft, {-4, y + 22}, 350, 0, slot.max,
                         slot.handler, &settings);
    y += 64;
  }
  struct Link {
    const char* name;
    const char* picture;
    std::string words;
    const char* handler;
    engine::Ref<Button>* slot;
  };
  Link links[] = {
      {"MoreGames", "games", tr("更多游戏", "More games"), "MoreGames", &settings.moreGamesButton},
      {"Share", "share", tr("分享", "Share"), "OnFacebook", &settings.shareButton},
      {"Email", "mail", tr("邮件", "E-mail"), "ShowEmailComposer", nullptr},
      {"Privacy", "shield", tr("隐私", "Privacy"), "PrivacyPolicyPressed",
       &settings.privacyButton}};
  // Places are matched to links by index, so a new link needs a new place too. Two columns of 170
  // with a gap of 10 fill the 350 wide column exactly.
  constexpr glm::vec2 kPlaces[] = {{0, 270}, {180, 270}, {0, 326}, {180, 326}};
  for (size_t i = 0; i < std::size(links); ++i) {
    const Link& link = links[i];
    IconButtonStyle look;
    look.label = link.words;
    look.iconScale = 0.5f;
    Button& button = iconButton(right, link.name, ui::kTopLeft, kPlaces[i], {170, 48}, link.picture,
                                link.handler, &settings, {}, look);
    // The e-mail link has no field in the component, hence the null check before writing.
    if (link.slot != nullptr) {
      *link.slot = &button;
    }
    // A null slot is also what picks out the e-mail link here; another link without a slot would
    // fall under the same test. The addresses must be loaded before this runs.
    if (link.slot == nullptr && game::OutsideAddresses::get().storePage.empty()) {
      button.setInteractable(false);  // the e-mail carries the store link; without one, nothing
    }
  }
}

// Draws a row of key caps in two passes: the first adds up the widths to find the left end, the
// second places the caps. The width formula stands in both and must stay the same. An empty list
// draws nothing.
void keyCaps(Object& page, const std::vector<std::string>& keys) {
  constexpr float kCap = 52;
  float width = 0;
  for (const std::string& key : keys) {
    width += std::max(kCap, 16.0f * static_cast<float>(key.size()) + 24) + style::kStep;
  }
  float x = -width / 2;
  for (const std::string& key : keys) {
    // One letter needs 16 + 24 = 40 and gets the minimum of 52; "Space" gets 5 * 16 + 24 = 104.
    // size() counts bytes, so a non-ASCII name comes out wider than its letters.
    const float w = std::max(kCap, 16.0f * static_cast<float>(key.size()) + 24);
    Object& cap = ui::rect(page, "Key" + key, ui::kBottom, {x + w / 2, -20}, {w, kCap});
    ui::panel(cap, style::kWhite, 8).shadow.enabled = true;
    cap.get<UiImage>()->raycastTarget = false;
    label(cap, "Label", ui::kCentre, {0, -3}, {w - 8, 40}, key,
          {style::kTextButton, style::kInk, true});
    x += w + style::kStep;
  }
}

void tutorials(Object& card, game::Settings& settings) {
  Object& panel = body(card, "TutorialsPanel");
  settings.tutorialsPanel = &panel;
  auto& viewer = panel.add<game::Tutorials>();
  std::ifstream in(scenes::assets().path("texts/tutorial_pages.json"));
  // With exceptions turned off, a missing or broken file gives a discarded value, which is not an
  // object. The overlay is then still built, with a warning and no pages.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    spdlog::warn("the tutorial pages are missing");
  }
  int n = 0;
  // An object without "pages" gives a null value here, which loops zero times. The pages are all
  // built at the same place, and the viewer gets them in file order.
  for (const auto& entry : json.is_object() ? json["pages"] : nlohmann::json::array()) {
    Object& page = ui::rect(panel, "Page" + std::to_string(++n), ui::kTop, {0, 0}, {560, 400});
    Object& art = ui::rect(page, "Picture", ui::kTop, {0, 4}, {120, 120});
    ui::picture(art, entry.value("picture", "menu/play"));
    label(page, "Title", ui::kTop, {0, 136}, {540, 40},
          tr(entry.value("titleZh", ""), entry.value("titleEn", "")),
          {style::kTextTitle, style::kSignalYellow, true});
    label(page, "Text", ui::kTop, {0, 184}, {540, 110},
          tr(entry.value("zh", ""), entry.value("en", "")), {style::kTextBody, style::kWhite});
    label(page, "KeysHint", ui::kBottom, {0, -80}, {540, 24}, tr("键盘按键", "On a keyboard"),
          {style::kTextSmall, style::kMuted});
    keyCaps(page, entry.value("keys", std::vector<std::string>{}));
    viewer.tutorialPages.emplace_back(&page);
  }
  viewer.prevButton = &iconButton(panel, "Previous", ui::kLeft, {0, -20}, {56, 72}, "back",
                                  "ShowPrevTutorial", &viewer);
  viewer.nextButton = &iconButton(panel, "Next", ui::kRight, {0, -20}, {56, 72}, "next",
                                  "ShowNextTutorial", &viewer);
  // Hidden only after its contents are made; the tab's handler is what asks for it.
  panel.setActive(false);
}

void instructors(Object& card, game::Settings& settings) {
  Object& panel = body(card, "InstructorPanel");
  settings.selectInstructorPanel = &panel;
  auto& chooser = panel.add<game::SelectInstructor>();
  constexpr glm::vec2 kFace{170, 230};
  const auto& names = game::SelectInstructor::kInstructors;
  for (size_t i = 0; i < names.size(); ++i) {
    // The 1.5 centres a row of four: the tiles stand at -1.5, -0.5, 0.5 and 1.5 times the tile
    // width plus gap. Another number of instructors needs another offset.
    const float x = (static_cast<float>(i) - 1.5f) * (kFace.x + style::kGap);
    Object& tile = ui::rect(panel, names[i], ui::kTop, {x, 40}, kFace);
    // The argument is the instructor's index, and the ticks below are added in the same order, so
    // index i belongs to tick i.
    ui::button(tile, "", "SelectCharacter", &chooser, std::to_string(i), {style::kAsphaltRaised});
    // The picture names use a lower-case first letter, while the displayed name keeps its capital.
    // Only that one letter is changed, so the rest of the name must match the file's.
    std::string lower = names[i];
    lower[0] = static_cast<char>(std::tolower(lower[0]));
    Object& face = ui::rect(tile, "Face", ui::kTop, {0, 10}, {150, 150});
    ui::picture(face, "char/" + lower + "_happy");
    label(tile, "Name", ui::kBottom, {0, -14}, {150, 36}, names[i],
          {style::kTextButton, style::kWhite, true});
    Object& tick = ui::rect(tile, "Tick", ui::kTopRight, {-6, 6}, {40, 40});
    ui::panel(tick, style::kSignalYellow, 20).raycastTarget = false;
    Object& mark = ui::fill(tick, "Mark", 6);
    ui::picture(mark, icon("tick"));
    tick.setActive(false);
    chooser.Chosen_CharacterTick.emplace_back(&tick);
  }
  label(panel, "Hint", ui::kTop, {0, 300}, {600, 60},
        tr("你的教练会在每节课上给你指导。", "Your instructor guides you through every lesson."),
        {style::kTextBody, style::kMuted});
  panel.setActive(false);
}
}  // namespace

// Loads the addresses before anything else, because controls() reads the store page while it sets
// up the e-mail button.
void buildSettingsScene(Scene& scene) {
  game::OutsideAddresses::load(scenes::assets().path("config/addresses.json"));
  Object& canvas = ui::canvas(scene, "SettingsCanvas", kSettingsOrder);
  auto& settings = canvas.add<game::Settings>();
  Object& card = modal(canvas, "SettingsPanel", kCard, "");
  // The scrim is what shows and hides a modal, so it is the scrim, not the card, that is switched
  // on.
  modalRoot(card).setActive(true);
  label(card, "Title", ui::kTopLeft, {24, 14}, {300, 40}, tr("设置", "Settings"),
        {style::kTextTitle, style::kWhite, true, false, TextAlign::Left});
  tabs(card, settings);
  controls(card, settings);
  tutorials(card, settings);
  instructors(card, settings);
}

}  // namespace scenes

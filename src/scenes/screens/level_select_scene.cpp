#include "scenes/screens/level_select_scene.h"

#include "game/screens/chapter_status.h"
#include "game/screens/level_select.h"
#include "game/screens/mode_unlock_popups.h"
#include "game/screens/screen_settings.h"
#include "scenes/screens/screen_kit.h"
#include "scenes/screens/unlock_popups_build.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr float kSpacing = game::LevelStatus::kButtonSpacing;  // between level buttons
constexpr float kViewWidth = 640;                              // about seven buttons
constexpr float kRoadHeight = 176;  // the row, its stars and room for the list's own lift
constexpr glm::vec2 kLevelButton{76, 76};
// Room in the container before the first button and after the last. At x 4179, where the lessons
// list starts, its container begins a unit left of the list's edge; more room before the first
// button than after the last keeps the first lesson's ring whole.
constexpr float kRowStartPad = 12;
constexpr float kRowEndPad = 4;
constexpr float kChooserCardWidth = 230;  // the choosers' cards: three fit a 4:3 screen

// The row's height in the road, as the lessons list shows it: every list draws its buttons there,
// whatever height the list's own container takes.
constexpr float kLessonsSlotY = -12;

using Mode = game::ZelGameConstants::ChapterMode;

struct ListLayout {
  std::string title;
  std::string prefix;  // of the level scenes: "Level_1_"
  int levels = 0;
  std::string backHandler = "BackButton";
  std::string heading;  // the line above the road
  Mode mode = Mode::PRAVEL;
};

// The row's y in a list's container, so that it sits where the lessons list shows it.
float rowY(Mode mode) {
  return kLessonsSlotY + game::LevelStatus::ContainerY(Mode::PRAVEL) -
         game::LevelStatus::ContainerY(mode);
}

void buildLevelButton(Object& content, game::LevelSelect& screen, const ListLayout& layout, int n) {
  const float x = kRowStartPad + kSpacing / 2 + kSpacing * static_cast<float>(n - 1);
  Object& slot = ui::rect(content, "Level_" + std::to_string(n), ui::kLeft,
                          {x - kLevelButton.x / 2, rowY(layout.mode)}, kLevelButton);
  UiImage& face = ui::panel(slot, style::kAsphaltRaised, kLevelButton.x / 2);
  face.shadow.enabled = true;
  auto& button = slot.add<ScrollButton>();
  button.handler = "StartLevel";
  button.argument = layout.prefix + std::to_string(n);
  button.target = &screen;
  Object& ring = ui::rect(slot, "Pulse", ui::kCentre, {0, 0}, kLevelButton + glm::vec2(14));
  ui::panel(ring, style::kSignalYellow, kLevelButton.x / 2 + 7).raycastTarget = false;
  Object& disc = ui::rect(ring, "Disc", ui::kCentre, {0, 0}, kLevelButton);
  ui::panel(disc, style::kAsphaltRaised, kLevelButton.x / 2).raycastTarget = false;
  label(slot, "Number", ui::kCentre, {0, 0}, {60, 40}, std::to_string(n),
        {style::kTextTitle, style::kWhite, true});
  Object& lock = ui::rect(slot, "lock", ui::kTopRight, {4, -4}, {28, 28});
  ui::panel(lock, style::kInk, 14).raycastTarget = false;
  Object& padlock = ui::rect(lock, "Padlock", ui::kCentre, {0, 0}, {18, 18});
  ui::picture(padlock, icon("lock"));
  auto& status = slot.add<game::LevelStatus>();
  status.LockImg = &lock;
  status.pulse = &ring;
  status.StarON = scenes::assets().picture(icon("star_on"));
  status.StarOff = scenes::assets().picture(icon("star_off"));
  auto stars = starRow(slot, ui::kBottom, {0, 30}, 22, false);
  for (size_t i = 0; i < 3; ++i) {
    status.star[i] = stars[i];
  }
}

void buildRoad(Object& canvas, game::LevelSelect& screen, const ListLayout& layout) {
  const float contentWidth =
      kRowStartPad + kSpacing * static_cast<float>(layout.levels) + kRowEndPad;
  label(canvas, "Heading", ui::kCentre, {0, -kRoadHeight / 2 - 40}, {kViewWidth, 36},
        layout.heading, {style::kTextBody, style::kMuted});
  Object& road = ui::rect(canvas, "Road", ui::kCentre, {0, 10}, {kViewWidth + 40, kRoadHeight});
  ui::panel(road, glm::vec4(0.09f, 0.1f, 0.11f, 1), style::kCorner * 2).raycastTarget = false;
  ScrollParts scroll = horizontalScroll(road, "LevelScroll", ui::kCentre, {0, 0},
                                        {kViewWidth, kRoadHeight}, contentWidth);
  scroll.content->setName("LevelSelectContainer");
  // Where the list puts its container when it scrolls to the next level; a list that does not
  // scroll (every level won, or the fourth next) shows its start, its row at the same height.
  scroll.content->get<UiRect>()->anchoredPosition = {
      game::LevelStatus::ContainerStartX(layout.mode), game::LevelStatus::ContainerY(layout.mode)};
  // The road's lane paint runs along the list, under the buttons.
  Object& lane =
      ui::rect(*scroll.content, "Lane", ui::kLeft, {0, rowY(layout.mode)}, {contentWidth, 6});
  lane.get<UiRect>()->anchorMin = {0, 0.5f};
  lane.get<UiRect>()->anchorMax = {1, 0.5f};
  lane.get<UiRect>()->sizeDelta = {0, 4};
  UiImage& paint = ui::panel(lane, glm::vec4(0.96f, 0.85f, 0, 0.35f), 2);
  paint.raycastTarget = false;
  for (int n = 1; n <= layout.levels; ++n) {
    buildLevelButton(*scroll.content, screen, layout, n);
  }
  IconButtonStyle arrow;
  arrow.color = glm::vec4(0, 0, 0, 0.55f);
  iconButton(canvas, "ScrollLeft", ui::kCentre, {-kViewWidth / 2 - 44, 10}, {40, 72}, "back",
             "ScrollPrevious", scroll.view, {}, arrow);
  iconButton(canvas, "ScrollRight", ui::kCentre, {kViewWidth / 2 + 44, 10}, {40, 72}, "next",
             "ScrollNext", scroll.view, {}, arrow);
}

game::LevelSelect& buildFrame(Scene& scene, const std::string& title,
                              const std::string& backHandler, Object*& canvasOut) {
  ensureBackButtonHelper(scene);
  Object& canvas = screenCanvas(scene, "Canvas");
  auto& screen = canvas.add<game::LevelSelect>();
  TopBar bar = topBar(canvas, title, backHandler, &screen);
  screen.coinBalance = bar.coins;
  iconButton(*bar.right, "Settings", ui::kRight, {0, 0}, {52, 52}, "settings", "SettingsBtn",
             &screen);
  iconButton(*bar.right, "Store", ui::kRight, {-60, 0}, {52, 52}, "store", "OpenStore", &screen);
  IconButtonStyle garage;
  garage.color = style::kSignalYellow;
  garage.label = tr("车库", "Garage");
  iconButton(canvas, "Garage", ui::kBottomLeft, {style::kGap * 2, -22}, {200, 60}, "garage",
             "GarageBtn", &screen, {}, garage);
  ui::TextStyle grace{style::kTextBody, style::kSignalYellow, true};
  screen.gracePlayMsg =
      &label(canvas, "GracePlayMsg", ui::kBottom, {110, -30}, {520, 48}, "", grace);
  canvasOut = &canvas;
  return screen;
}

void buildList(Scene& scene, const ListLayout& layout) {
  Object* canvas = nullptr;
  game::LevelSelect& screen = buildFrame(scene, layout.title, layout.backHandler, canvas);
  buildRoad(*canvas, screen, layout);
}

// A chooser's card: a picture, a title and a line, all one button. With `unlockKey` the line
// gives way to the "Tap to unlock" pill until that stored flag is set.
void chooserCard(Object& canvas, game::LevelSelect& screen, const std::string& name, float x,
                 const std::string& picture, const std::string& title, const std::string& line,
                 const std::string& handler, const std::string& argument,
                 std::string_view unlockKey = {}) {
  constexpr glm::vec2 kCard{kChooserCardWidth, 300};
  Object& card = ui::rect(canvas, name, ui::kCentre, {x, 20}, kCard);
  UiImage& face = ui::panel(card, style::kAsphaltRaised, style::kCorner * 1.5f);
  face.shadow.enabled = true;
  auto& button = card.add<Button>();
  button.handler = handler;
  button.argument = argument;
  button.target = &screen;
  Object& art = ui::rect(card, "Picture", ui::kTop, {0, 10}, {kCard.x - 20, 156});
  ui::picture(art, icon(picture), false);
  label(card, "Title", ui::kTop, {0, 178}, {kCard.x - 24, 40}, title,
        {style::kTextTitle, style::kWhite, true});
  UiText& words = label(card, "Line", ui::kTop, {0, 222}, {kCard.x - 24, 60}, line,
                        {style::kTextBody, style::kMuted});
  if (!unlockKey.empty()) {
    auto& status = card.add<game::ChapterStatus>();
    status.playerprefs_name = unlockKey;
    status.starImage = &words.object();
    status.lockImage = &lockPill(card, 228, kCard.x - 40);
  }
}
}  // namespace

void buildLevelSelectScene(Scene& scene) {
  buildList(scene,
            {tr("驾驶课程", "Driving lessons"), "Level_1_", 100, "BackButton",
             tr("从第一课开始，学会安全驾驶", "Start with lesson 1 and learn to drive safely"),
             Mode::PRAVEL});
}

void buildMissionsLevelSelectScene(Scene& scene) {
  buildList(scene,
            {tr("挑战", "Challenges"), "Mission_1_", 25, "BackButton",
             tr("更难的停车和路线挑战", "Harder parking and route challenges"), Mode::CHALLENGES});
}

void buildNightLevelSelectScene(Scene& scene) {
  buildList(scene,
            {tr("夜间驾驶", "Night driving"), "Night_1_", 25, "BackButton",
             tr("打开车灯，在夜色中驾驶", "Lights on: drive the town after dark"), Mode::NIGHT});
}

void buildFogLevelSelectScene(Scene& scene) {
  buildList(scene, {tr("雾天驾驶", "Fog"), "Fog_1_", kSeasonLevels, "BackFromSeasons",
                    tr("能见度低，放慢速度", "Low visibility: take it slowly"), Mode::SEASONS});
}

void buildSnowLevelSelectScene(Scene& scene) {
  buildList(scene, {tr("雪天驾驶", "Snow"), "Snow_1_", kSeasonLevels, "BackFromSeasons",
                    tr("路面湿滑，轻踩刹车", "Slippery roads: brake gently"), Mode::SEASONS});
}

void buildSeasonsSelectScene(Scene& scene) {
  Object* canvas = nullptr;
  game::LevelSelect& screen = buildFrame(scene, tr("四季", "Seasons"), "BackButton", canvas);
  constexpr float kX = 150;
  chooserCard(*canvas, screen, "Fog", -kX, "card_fog", tr("雾天", "Fog"),
              tr("在浓雾中看清道路", "Find your way through thick fog"), "OpenFog", {},
              game::ScreenSettings::FogUnlocked.key);
  chooserCard(*canvas, screen, "Snow", kX, "card_snow", tr("雪天", "Snow"),
              tr("在冰雪路面上安全驾驶", "Drive safely on snow and ice"), "OpenSnow", {},
              game::ScreenSettings::SnowUnlocked.key);
  UnlockPopupSetup fog{"Fog",
                       tr("雾天模式", "Fog mode"),
                       icon("card_fog"),
                       &screen,
                       "",
                       "FogOpenStore",
                       "FogLaterLocked",
                       "FogUnlocked",
                       "FogLater",
                       "FogCongratsTryNow",
                       "FogCongratsLater",
                       true};
  UnlockPopupSetup snow{"Snow",
                        tr("雪天模式", "Snow mode"),
                        icon("card_snow"),
                        &screen,
                        "",
                        "SnowOpenStore",
                        "SnowLaterLocked",
                        "SnowUnlocked",
                        "SnowLater",
                        "SnowCongratsTryNow",
                        "SnowCongratsLater",
                        true};
  screen.fog = &buildUnlockPopups(*canvas, fog);
  game::LevelSelect::ConfigureSeasonOffer(*screen.fog, true);
  screen.snow = &buildUnlockPopups(*canvas, snow);
  game::LevelSelect::ConfigureSeasonOffer(*screen.snow, false);
}

void buildFreeModeSelectScene(Scene& scene) {
  Object* canvas = nullptr;
  game::LevelSelect& screen = buildFrame(scene, tr("自由驾驶", "Free drive"), "BackButton", canvas);
  // Three cards side by side leave a margin at the edges of a 4:3 screen too.
  constexpr float kX = kChooserCardWidth + style::kGap;
  chooserCard(*canvas, screen, "Day", -kX, "card_day", tr("白天", "Day"),
              tr("阳光明媚，收集星星", "Sunshine and stars to collect"), "OpenFreeDrive", "1");
  chooserCard(*canvas, screen, "Dusk", 0, "card_dusk", tr("黄昏", "Dusk"),
              tr("夕阳西下，记得开灯", "Sunset: mind your lights"), "OpenFreeDrive", "2");
  chooserCard(*canvas, screen, "Night", kX, "card_night_drive", tr("夜晚", "Night"),
              tr("夜色中的小镇", "The town after dark"), "OpenFreeDrive", "3");
}

}  // namespace scenes

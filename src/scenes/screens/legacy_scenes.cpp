/*
 * Builds four separate scenes: a splash, a chapter menu with paged level buttons, a pause
 * controller with a wheel-side panel, and the win and lose cards of a level's end. Each build
 * function makes a canvas, adds the component that runs the screen and, where that component needs
 * them, stores pointers to the objects it works on. Buttons mostly name a handler on such a
 * component; the wheel-side button instead runs a lambda that joins the pause component, the panel
 * and the world's time scale.
 */
#include "scenes/screens/legacy_scenes.h"

#include "engine/scene/world.h"
#include "game/screens/control_select.h"
#include "game/screens/legacy_screens.h"
#include "scenes/screens/screen_kit.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr glm::vec2 kChapterCard{260, 64};
constexpr glm::vec2 kLevelButton{72, 72};
constexpr float kLevelGap = 18;
// Exactly one page of five columns and two rows, with gaps only between buttons: 5 * 72 + 4 * 18 =
// 432 wide and 2 * 72 + 18 = 162 high. It has to hold kLegacyButtonsPerPage buttons, so the two
// change together.
constexpr glm::vec2 kPanel{5 * kLevelButton.x + 4 * kLevelGap, 2 * kLevelButton.y + kLevelGap};

void chapterButtons(Object& canvas, game::Chapters& chapters) {
  struct Card {
    const char* name;
    std::string words;
    const char* handler;
  };
  const Card cards[] = {{"Parking", tr("停车", "Parking"), "Parking"},
                        {"Racing", tr("竞速", "Racing"), "Racing"},
                        {"TimeTrial", tr("计时赛", "Time trial"), "TimeTrial"}};
  // Starts one card and one gap left of the middle, which centres the row for exactly three cards;
  // a fourth would need a new start.
  float x = -(kChapterCard.x + style::kGap);
  for (const Card& card : cards) {
    textButton(canvas, card.name, ui::kBottom, {x, -48}, kChapterCard, card.words, card.handler,
               &chapters);
    x += kChapterCard.x + style::kGap;
  }
}

// One button of the older panel: its number is its object's name.
void levelButton(Object& page, int number, int slot) {
  // Slots fill a row from left to right before the next one: slot 7 is column 2, row 1, placed at
  // 2 * 90 = 180 across and 90 down. The 5 must match the columns in kPanel.
  const int column = slot % 5;
  const int row = slot / 5;
  Object& button = ui::rect(
      page, std::to_string(number), ui::kTopLeft,
      {column * (kLevelButton.x + kLevelGap), row * (kLevelButton.y + kLevelGap)}, kLevelButton);
  ui::panel(button, style::kAsphaltRaised, style::kCorner).shadow.enabled = true;
  // No handler or target is set on this button here; SelectLevelButtons gets a pointer to it
  // instead.
  auto& press = button.add<Button>();
  auto& look = button.add<game::SelectLevelButtons>();
  look.thisButton = &press;
  look.text = &label(button, "Number", ui::kCentre, {0, -8}, {60, 36}, std::to_string(number),
                     {style::kTextTitle, style::kWhite, true})
                   .object();
  Object& lock = ui::rect(button, "Lock", ui::kCentre, {0, -6}, {30, 30});
  ui::picture(lock, icon("lock"));
  lock.setActive(false);  // the first level, and any with a stored state, show their number
  look.locksprite = &lock;
  // Reaches 5 units past the button on each side, and its corner radius grows by the same 5 so the
  // curves stay parallel. It is made after the number and the lock and so lies over them, which is
  // why its colour is translucent and it takes no presses.
  Object& ring = ui::rect(button, "Pulse", ui::kCentre, {0, 0}, kLevelButton + glm::vec2(10));
  ui::panel(
      ring,
      glm::vec4(style::kSignalYellow.r, style::kSignalYellow.g, style::kSignalYellow.b, 0.35f),
      style::kCorner + 5)
      .raycastTarget = false;
  ring.setActive(false);
  look.pingpong = &ring;
  // These fields take the names that icon() gives, not loaded pictures.
  look.star = icon("star_on");
  look.noStar = icon("star_off");
  auto stars = starRow(button, ui::kBottom, {0, -14}, 16, false);
  look.star1 = stars[0]->get<UiImage>();
  look.star2 = stars[1]->get<UiImage>();
  look.star3 = stars[2]->get<UiImage>();
}

void pagedLevels(Object& canvas) {
  Object& frame = ui::rect(canvas, "LevelPanels", ui::kCentre, {0, 10}, kPanel);
  // The frame is the size of a single page, so whatever a page draws outside it is cut off.
  frame.get<UiRect>()->clipChildren = true;
  auto& paging = frame.add<game::LevelSelectionAnim>();
  for (int p = 0; p < kLegacyPages; ++p) {
    Object& page = ui::fill(frame, "Panel" + std::to_string(p + 1));
    for (int slot = 0; slot < kLegacyButtonsPerPage; ++slot) {
      // Numbers run on across pages and start at 1: page index 1, slot 3 gives 1 * 10 + 3 + 1 =
      // 14, and two pages cover levels 1 to 20.
      levelButton(page, p * kLegacyButtonsPerPage + slot + 1, slot);
    }
    // The pages lie on top of each other, so only the first starts active.
    page.setActive(p == 0);
    paging.panels.emplace_back(&page);
  }
  IconButtonStyle arrow;
  arrow.color = glm::vec4(0, 0, 0, 0.55f);
  // The arrows are children of the canvas, as the frame would clip them: their centres are 216 +
  // 48 = 264 from the middle, outside its half width of 216.
  paging.left = &iconButton(canvas, "Left", ui::kCentre, {-kPanel.x / 2 - 48, 10}, {44, 80}, "back",
                            "Leftbutton", &paging, {}, arrow);
  paging.right = &iconButton(canvas, "Right", ui::kCentre, {kPanel.x / 2 + 48, 10}, {44, 80},
                             "next", "RightBtn", &paging, {}, arrow);
}

// A full-screen result card of the end panel, with its own way on.
Object& resultCard(Object& panel, game::LevelEnd& end, const std::string& name,
                   const std::string& title, const std::string& line) {
  // Win and lose cards are centred on the same spot with the same size, so one covers the other
  // when both are active; neither is hidden here.
  Object& card = ui::rect(panel, name, ui::kCentre, {0, 0}, {560, 360});
  ui::panel(card, style::kAsphalt, style::kCorner * 1.5f).shadow.enabled = true;
  label(card, "Title", ui::kTop, {0, 36}, {500, 48}, title,
        {style::kTextDisplay, style::kSignalYellow, true, true});
  label(card, "Line", ui::kTop, {0, 100}, {500, 60}, line, {style::kTextBody, style::kWhite});
  textButton(card, "Menu", ui::kBottom, {-130, -36}, {240, 60}, tr("返回菜单", "Menu"),
             "GotoChapterSelect", &end, false);
  textButton(card, "Home", ui::kBottom, {130, -36}, {240, 60}, tr("主页", "Home"), "Home", &end);
  return card;
}
}  // namespace

void buildIntroductionScene(Scene& scene) {
  Object& canvas = screenCanvas(scene, "Canvas");
  canvas.add<game::Introduction>();
  Object& logo = ui::rect(canvas, "Logo", ui::kCentre, {0, -20}, {560, 180});
  ui::picture(logo, "logo");
  label(logo, "Name", ui::kCentre, {0, -18}, {560, 120}, "Kerbside",
        {96, style::kWhite, true, true});
}

void buildChaptersScene(Scene& scene) {
  Object& canvas = screenCanvas(scene, "Canvas");
  auto& chapters = canvas.add<game::Chapters>();
  label(canvas, "Title", ui::kTop, {0, 40}, {600, 48}, tr("选择章节", "Choose a chapter"),
        {style::kTextTitle, style::kWhite, true});
  pagedLevels(canvas);
  chapterButtons(canvas, chapters);
}

// The hand-side panel of a paused level: two pictures of the wheel's side and a continue button.
void handSidePanel(Object& canvas) {
  Object& card = modal(canvas, "ControlSelectPanel", {520, 340},
                       tr("方向盘在哪一侧？", "Which side is the wheel on?"));
  // Placed on the modal's root, so the component is active only while the panel is.
  auto& select = modalRoot(card).add<game::ControlSelect>();
  IconButtonStyle look;
  look.iconScale = 0.5f;
  look.label = tr("左侧", "Left");
  // The picture on the left belongs to RHC and the one on the right to LHC, in both the field and
  // the handler name. Keep field, handler and side together when editing.
  select.RHC = &iconButton(card, "Left", ui::kTop, {-118, 96}, {212, 64}, "back", "SelectRHC",
                           &select, {}, look);
  look.label = tr("右侧", "Right");
  select.LHC = &iconButton(card, "Right", ui::kTop, {118, 96}, {212, 64}, "next", "SelectLHC",
                           &select, {}, look);
  textButton(card, "Continue", ui::kBottom, {0, -28}, {260, 60}, tr("继续", "Continue"),
             "OnContinue", &select);
}

void buildGamePlayScene(Scene& scene) {
  Object& canvas = screenCanvas(scene, "Canvas");
  auto& play = canvas.add<game::GamePlay>();
  iconButton(canvas, "Pause", ui::kTopRight, {-24, 24}, {56, 56}, "pause", "PauseGame", &play);
  Object& card = modal(canvas, "PausePanel", {480, 440}, tr("已暂停", "Paused"));
  play.pauseScreenPanel = &modalRoot(card);
  // The buttons of this card are 76 apart, 60 for the button and 16 for the gap; the fourth starts
  // at 308 and ends at 368 on a card 440 high.
  textButton(card, "Resume", ui::kTop, {0, 80}, {320, 60}, tr("继续", "Resume"), "ResumeGame",
             &play);
  textButton(card, "Retry", ui::kTop, {0, 156}, {320, 60}, tr("重试", "Retry"), "Retry", &play,
             false);
  textButton(card, "Levels", ui::kTop, {0, 232}, {320, 60}, tr("关卡列表", "Levels"),
             "OpenLevelSelect", &play, false);
  // Must come before the wheel-side button is set up, because that lambda looks the panel up by
  // name once, while the scene is being built, and keeps the result.
  handSidePanel(canvas);
  // The hand-side panel takes the pause panel's place with the level stopped; its continue
  // button starts the level again.
  Button& side = textButton(card, "HandSide", ui::kTop, {0, 308}, {320, 60},
                            tr("方向盘位置", "Wheel side"), "ShowControlSelect", nullptr, false);
  // The button has no target, so this lambda does its work. Panel and pause component are held as
  // Refs and tested before use, while the world is captured by plain reference and has to outlive
  // the button.
  side.onClick = [panel = Ref<Object>(canvas.findChild("ControlSelectPanel")),
                  pause = Ref<game::GamePlay>(&play), &world = scene.world()] {
    if (pause) {
      // Runs before the time scale is set to 0, so the stop has the last word. In the reverse
      // order, a time scale restored by resuming would let the level run behind the open panel.
      pause->ResumeGame();
    }
    world.setTimeScale(0);
    if (panel) {
      panel->setActive(true);
    }
  };
}

void buildLevelEndScene(Scene& scene) {
  Object& canvas = screenCanvas(scene, "Canvas");
  Object& panel = ui::fill(canvas, "LevelEnd");
  // The component is added to the panel that holds both cards, and the same instance is the target
  // of their Menu and Home buttons.
  auto& end = panel.add<game::LevelEnd>();
  end.winScreen = &resultCard(panel, end, "WinScreen", tr("过关！", "Level complete!"),
                              tr("干得好，继续前进。", "Well driven. On to the next one."));
  end.loseScreen = &resultCard(panel, end, "LoseScreen", tr("失败", "Level failed"),
                               tr("再试一次，注意交通规则。", "Try again and mind the rules."));
  // The rate-us badge shows on a win only; the share button is always hidden by the panel.
  end.rateus = &ui::rect(canvas, "RateUs", ui::kCentre, {0, 0}, {278.41f, 110});
  // The badge is a child of the canvas and made after the end panel, so it is drawn over the cards
  // and is not hidden along with either one. Its background takes no presses.
  ui::panel(*end.rateus, style::kAsphaltRaised, style::kCorner).raycastTarget = false;
  Object& thumb = ui::rect(*end.rateus, "Thumb", ui::kLeft, {44, 0}, {48, 48});
  ui::picture(thumb, icon("thumb"));
  label(*end.rateus, "Words", ui::kRight, {-16, 0}, {180, 60}, tr("喜欢吗？", "Enjoying it?"),
        {style::kTextBody, style::kWhite, true});
  end.share = &ui::rect(canvas, "Share", ui::kTopRight, {-24, 24}, {56, 56});
  ui::picture(*end.share, icon("share"));
}

}  // namespace scenes

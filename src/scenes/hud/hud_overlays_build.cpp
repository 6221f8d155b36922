// Panels over the HUD: the revive offer, the start button and first-run hints, and the night
// headlight tutorial.
#include "engine/ui/ui_image.h"
#include "game/hud/night_tutorial.h"
#include "game/state/zel_game_constants.h"
#include "scenes/hud/hud_build.h"
#include "scenes/ui_kit.h"

namespace scenes::hud {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kReviveCard{440, 330};
constexpr float kClock = 96;
constexpr glm::vec2 kChoice{176, style::kButtonHeight};

// The panel is made with no size and then stretched over the whole canvas. Rounded corners and a
// shadow suit a card; here they would leave the screen's corners uncovered, so both are undone.
engine::Object& scrimOver(HudBuild& b, const char* name) {
  engine::Object& scrim = b.kit.panel(name, b.canvas, kCentre, {0, 0}, {0, 0}, style::kScrim);
  scrim.get<engine::UiRect>()->stretch();
  scrim.get<engine::UiImage>()->shadow.enabled = false;
  scrim.get<engine::UiImage>()->cornerRadius = 0;
  return scrim;
}

// Moves a button's label right of the icon at its left end; returns the label.
engine::Object* makeRoomForIcon(engine::Button& button) {
  constexpr float kIconRoom = 40;
  engine::Object* label = button.object().findChild("Label");
  auto* rect = label->get<engine::UiRect>();
  // Stretching first resets the rect, so the changes below start from the plain inset.
  rect->stretch(style::kStep);
  // Narrowing by 40 about the centre pulls each side in by 20; the shift of 20 then puts the right
  // edge back, so the left edge alone moves, by 40.
  rect->sizeDelta.x -= kIconRoom;
  rect->anchoredPosition.x = kIconRoom / 2;
  return label;
}

void buildRevive(HudBuild& b) {
  engine::Object& scrim = scrimOver(b, "RevivePanel");
  engine::Object& card = b.kit.panel("Card", scrim, kCentre, {0, 0}, kReviveCard, style::kAsphalt);
  auto& title = b.kit.text("Title", card, say("没有生命了!", "OUT OF LIVES!"), style::kTextTitle,
                           {0.5f, 0}, {0, 34}, {400, 36});
  title.color = style::kSignalYellow;
  b.kit.text("Question", card, say("继续这一关?", "KEEP DRIVING THIS LESSON?"), style::kTextBody,
             {0.5f, 0}, {0, 68}, {400, 26});
  engine::Object& clock = b.kit.node("Clock", card, {0.5f, 0}, {0, 140}, {kClock, kClock});
  auto& back = clock.add<engine::UiImage>();
  back.spritePath = picture("clock_ring");
  back.raycastTarget = false;
  auto& fill = b.kit.image("Fill", clock, picture("clock_fill"), kCentre, {0, 0}, {kClock, kClock});
  // A radial fill lets the disc be drawn as a part of a circle, through reviveTimer, to show the
  // time left. The ring behind it is a separate image and stays whole.
  fill.fill = engine::FillMethod::Radial;
  fill.preserveAspect = false;
  b.ui.reviveTimer = &fill;
  b.ui.reviveSecondsText =
      &b.kit.text("Seconds", clock, "7", style::kTextDisplay * 0.8f, kCentre, {0, 0}, {64, 48});
  // The label is empty because the price goes in later through reviveUsingCoinsText. The two
  // choices are centred at -94 and 94, half of 176 plus 6, which leaves 12 between them and 38 to
  // each side of the 440 card.
  engine::Button& coins = b.kit.labelButton("ReviveCoins", card, "", true, "ReviveUsingCoins",
                                            &b.ui, {0.5f, 1}, {-kChoice.x / 2 - 6, -94}, kChoice);
  engine::Object& price = *makeRoomForIcon(coins);
  constexpr float kDisc = 34;
  ui::coinOnDisc(b.kit.node("CoinDisc", coins.object(), {0, 0.5f}, {26, 0}, {kDisc, kDisc}), kDisc,
                 "hud/coin");
  b.ui.reviveUsingCoinsText = price.get<engine::UiText>();
  b.ui.reviveCoinsButton = &coins;
  engine::Button& video =
      b.kit.labelButton("ReviveVideo", card, say("看视频", "WATCH VIDEO"), false, "WatchAd", &b.ui,
                        {0.5f, 1}, {kChoice.x / 2 + 6, -94}, kChoice);
  b.kit.image("Play", video.object(), picture("video"), {0, 0.5f}, {24, 0}, {24, 24});
  makeRoomForIcon(video);
  b.kit.labelButton("NoThanks", card, say("不用了", "NO THANKS"), false, "NoThanksOnRevive", &b.ui,
                    {0.5f, 1}, {0, -34}, {150, 36});
  b.ui.revivePanel = &scrim;
  // Starts hidden; revivePanel is the scrim, so showing it brings up the card and dims the rest in
  // one step.
  scrim.setActive(false);
}

// A full-screen catcher with a badge: a tap anywhere starts the drive.
engine::Object& startCatcher(HudBuild& b, const char* name, bool withHand) {
  engine::Object& start = b.kit.node(name, b.canvas, kCentre, {0, 0}, {0, 0});
  start.get<engine::UiRect>()->stretch();
  auto& catcher = start.add<engine::UiImage>();
  // Invisible, but the image gives the full-screen button an area that a tap can hit.
  catcher.color = kClear;
  auto& button = start.add<engine::Button>();
  // At a level's start the tap begins the game directly; in the other kinds of HUD it calls
  // ShowStartButton instead.
  button.handler = b.kind == HudKind::LevelStart ? "StartGame" : "ShowStartButton";
  button.target = &b.ui;
  // A scale of 1 turns off the press effect, which would otherwise shrink the whole screen-sized
  // object and its badge.
  button.look.pressedScale = 1;
  engine::Object& badge =
      b.kit.panel("Badge", start, {0.5f, 1}, {0, -120}, {300, 64}, style::kSignalYellow);
  // With the hand, the label is 60 narrower and moved 20 right, so it spans -90 to 130 from the
  // badge's centre and leaves the left end to the picture.
  auto& label = b.kit.text("Label", badge, say("点击开始", "TAP TO START"), style::kTextTitle,
                           kCentre, {withHand ? 20.0f : 0.0f, 0}, {withHand ? 220.0f : 280.0f, 48});
  label.color = style::kInk;
  label.shadow.enabled = false;
  if (withHand) {
    b.kit.image("Hand", badge, "pictures/tap_hand.svg", {0, 0.5f}, {40, 0}, {44, 44});
  }
  return start;
}

void buildStart(HudBuild& b) {
  b.ui.startbutton2 = &startCatcher(b, "StartButton", false);
  // The first drive of a first run: the same start, with the hand that shows where to tap.
  engine::Object& first = startCatcher(b, "FirstStartButton", true);
  // The two start buttons cover the same area, so only the plain one is left active.
  first.setActive(false);
  b.ui.startbutton3 = &first;
}

void buildFirstRun(HudBuild& b) {
  // Low between the wheel and the pedals, clear of the instructor's opening card.
  engine::Object& tutorial = b.kit.panel("TutorialPanel", b.canvas, {0.5f, 1}, {0, -56}, {380, 72});
  b.kit.image("Hand", tutorial, "pictures/tap_hand.svg", {0, 0.5f}, {40, 0}, {48, 48});
  b.kit.text("Text", tutorial,
             say("按住踏板行驶,转动方向盘转向", "HOLD A PEDAL TO DRIVE, TURN THE WHEEL TO STEER"),
             style::kTextSmall, kCentre, {30, 0}, {290, 60});
  tutorial.setActive(false);
  b.ui.tutorialPanel = &tutorial;
  // This welcome and the pedal hint above are separate panels, both hidden at first, so each can
  // be shown by itself.
  engine::Object& first = scrimOver(b, "FirstTimeTutorial");
  b.kit.text("Text", first, say("欢迎来到驾校!", "WELCOME TO DRIVING SCHOOL!"), style::kTextTitle,
             kCentre, {0, -20}, {500, 48});
  b.kit.labelButton("Go", first, say("开始", "START"), true, "ShowStartButton", &b.ui, kCentre,
                    {0, 50}, {180, style::kButtonHeight});
  first.setActive(false);
  b.ui.firstTimeTutorial = &first;
}

// Returns the panel and fills face and words for the caller, so one builder can wire either pair
// of NightTutorial's fields. Picture and text start empty.
engine::Object& nightPanel(HudBuild& b, engine::Object& parent, const char* name,
                           engine::Ref<engine::UiImage>& face, engine::Ref<engine::UiText>& words) {
  // Low in the middle, between the wheel and the pedals, clear of the messages above.
  engine::Object& panel = b.kit.panel(name, parent, {0.5f, 1}, {0, -160}, {340, 100});
  engine::Object& frame = b.kit.node("Frame", panel, {0, 0.5f}, {44, 0}, {64, 64});
  auto& ring = frame.add<engine::UiImage>();
  ring.spritePath = picture("instructor_frame");
  ring.raycastTarget = false;
  face = &b.kit.image("Face", frame, "", kCentre, {0, 0}, {56, 56});
  // The text box runs from 86 to 330 across the 340 panel; the frame ends at 76, so they stay 10
  // apart.
  auto& text = b.kit.text("Text", panel, "", style::kTextSmall, {1, 0.5f}, {-132, 0}, {244, 92});
  text.align = engine::TextAlign::Left;
  words = &text;
  return panel;
}

void buildNightTutorial(HudBuild& b) {
  // The mode is read once, while the HUD is built, so it must be set by then. Outside night mode
  // no NightTutorial object exists at all.
  if (game::ZelGameConstants::run.curMode != game::ZelEnums::ChapterMode::NIGHT) {
    return;
  }
  engine::Object& holder = b.kit.node("NightTutorial", b.canvas, kCentre, {0, 0}, {0, 0});
  holder.get<engine::UiRect>()->stretch();
  auto& tutorial = holder.add<game::NightTutorial>();
  tutorial.panel1 =
      &nightPanel(b, holder, "WheelLeft", tutorial.instructorImage, tutorial.instructionsText);
  tutorial.panel2 =
      &nightPanel(b, holder, "WheelRight", tutorial.instructorImage2, tutorial.instructionsText2);
}

}  // namespace

// After this the plain start button is showing, while the first-run panels and the revive offer
// wait hidden.
void buildOverlays(HudBuild& b) {
  buildNightTutorial(b);
  buildFirstRun(b);
  buildStart(b);
  buildRevive(b);
}

}  // namespace scenes::hud

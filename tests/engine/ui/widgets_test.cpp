/*
 * Drives buttons, sliders, toggles, dropdowns, text fields, dialogs and tweens in a small world,
 * and checks both their state and the named actions they send out. Input comes in two ways:
 * finger, text and key events are pushed and then followed by frame(), while ui->tap looks for a
 * widget by its action name and reports success or the reason for a refusal. A widget's handler
 * and argument reach a Recorder, which notes them as "Name(argument)". So a test builds its
 * widgets, runs a frame, acts, runs another frame and then reads the calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "platform/host_dialogs.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

class WidgetsTest : public UiFixture {
 protected:
  // Creates the shared recorder on first use, so a test that asks for it several times gets one
  // list of calls. The pointer only remembers a component that lives in the world, and it starts
  // null in each test because GoogleTest builds a new fixture for each.
  Recorder& recorder() {
    if (recorder_ == nullptr) {
      recorder_ = &world.create("game").add<Recorder>();
    }
    return *recorder_;
  }
  Recorder* recorder_ = nullptr;
};

TEST_F(WidgetsTest, OneFingerHoldsTheWheelWhileAnotherTapsAButton) {
  Object& wheel = world.create("wheel", canvas);
  rectAt(wheel, {40, 300}, {240, 240});
  wheel.add<UiImage>().color = glm::vec4(0);  // clear, but it takes pointers
  auto& events = wheel.add<PointerEvents>();
  std::vector<std::string> seen;
  float dragged = 0;
  events.onDown = [&](const PointerData& p) { seen.push_back("down" + std::to_string(p.id)); };
  events.onDrag = [&](const PointerData& p) { dragged += p.delta.x; };
  events.onUp = [&](const PointerData& p) { seen.push_back("up" + std::to_string(p.id)); };
  Button& horn = button("Horn", {700, 400}, {120, 80});
  // The button has no target, so the recorder must sit on the button's own object to be called.
  horn.object().add<Recorder>().listen("Horn");
  frame();

  down(1, {160, 420});
  frame();
  move(1, {190, 420});
  // Finger 2 presses in the same frame in which finger 1 moves, so the two must be told apart by
  // id and not treated as one cursor.
  down(2, {760, 440});
  frame();
  // The wheel's finger slides over the button: the wheel keeps it (capture).
  move(1, {760, 430});
  up(2, {760, 440});
  frame();
  EXPECT_EQ(horn.object().get<Recorder>()->calls, std::vector<std::string>{"Horn()"});
  // The drag adds up over both moves: 190 - 160 = 30, then 760 - 190 = 570, which makes 600.
  EXPECT_NEAR(dragged, 600, 0.01f);
  up(1, {760, 430});
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"down1", "up1"}));
  EXPECT_EQ(horn.object().get<Recorder>()->calls.size(), 1u) << "the wheel's finger is no tap";
}

TEST_F(WidgetsTest, ButtonCallsItsHandlerWithItsArgument) {
  struct Case {
    const char* what;
    bool onTarget;
    const char* argument;
    const char* expected;
  };
  const Case cases[] = {
      {"target component, argument", true, "Level_1_3", "StartLevel(Level_1_3)"},
      {"own object, argument", false, "2", "StartLevel(2)"},
      {"own object, none", false, "", "StartLevel()"},
  };
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Button& b = button("StartLevel", {20, y}, {200, 60});
    // Rows are 80 apart and the buttons 60 high, so no case's button lies over another's.
    y += 80;
    b.argument = c.argument;
    Recorder* answers = nullptr;
    // With a target the call goes to a recorder on another object; without one the button's own
    // object answers.
    if (c.onTarget) {
      answers = &recorder();
      b.target = answers;
    } else {
      answers = &b.object().add<Recorder>();
    }
    answers->listen("StartLevel");
    frame();
    // The action name joins handler and argument with a colon, and is the bare handler when the
    // argument is empty. This is the name that tap looks for.
    std::string action = b.actionName();
    EXPECT_EQ(action,
              std::string("StartLevel") + (c.argument[0] ? std::string(":") + c.argument : ""));
    TapResult result = ui->tap(action);
    ASSERT_TRUE(result.ok) << result.error;
    frame();
    EXPECT_EQ(answers->calls, std::vector<std::string>{c.expected});
    b.object().setActive(false);  // out of the way of the next case's name
  }
}

TEST_F(WidgetsTest, TapRefusesAbsentDisabledAndCoveredButtonsSayingWhy) {
  Button& disabled = button("Buy", {20, 20}, {200, 60});
  disabled.setInteractable(false);
  Recorder& play = button("Play", {20, 120}, {200, 60}).object().add<Recorder>();
  play.listen("Play");
  // Covers y 100 to 200 and so the whole of Play at 120 to 180. Buy, at 20 to 80, stays clear of
  // it and is refused for being disabled alone.
  Object& cover = world.create("Popup", canvas);
  rectAt(cover, {0, 100}, {400, 100});
  cover.add<UiImage>();
  // Spans x from -400 to -200, wholly to the left of the canvas.
  button("OffScreen", {-400, 20}, {200, 60});
  frame();

  struct Case {
    const char* action;
    const char* reason;
  };
  const Case cases[] = {
      {"Missing", "no button 'Missing'"},
      {"Buy", "'Buy' is disabled"},
      {"Play", "'Play' is covered by 'Popup'"},
      {"OffScreen", "'OffScreen' is off screen"},
  };
  for (const Case& c : cases) {
    TapResult result = ui->tap(c.action);
    EXPECT_FALSE(result.ok) << c.action;
    EXPECT_EQ(result.error, c.reason);
  }
  std::vector<std::string> actions;
  for (const TappableAction& a : ui->tappableActions()) {
    actions.push_back(a.action);
  }
  EXPECT_TRUE(actions.empty()) << "none of these can be tapped, got " << actions.size();

  // No frame runs between this and the tap, so tap has to see at once that the cover is gone.
  cover.setActive(false);
  EXPECT_TRUE(ui->tap("Play").ok);
  frame();
  EXPECT_EQ(play.calls.size(), 1u);
}

TEST_F(WidgetsTest, PressedLookDarkensAndShrinksThenSettles) {
  Button& b = button("Go", {100, 100}, {200, 60});
  frame();
  // Presses the middle of the button and holds it. Ten frames are a sixth of a second, time enough
  // for the look to settle.
  down(1, {200, 130});
  for (int i = 0; i < 10; ++i) {
    frame();
  }
  auto* rect = b.object().get<UiRect>();
  EXPECT_FLOAT_EQ(rect->scale, 0.96f);
  EXPECT_LT(b.object().get<UiImage>()->tint.r, 1.0f);
  move(1, {600, 500});  // sliding off releases the look, as a finger expects
  for (int i = 0; i < 10; ++i) {
    frame();
  }
  EXPECT_FLOAT_EQ(rect->scale, 1.0f);
  // The finger is still down, but off the button. Being disabled has its own look, half alpha and
  // full grey, checked once it has settled.
  b.setInteractable(false);
  for (int i = 0; i < 10; ++i) {
    frame();
  }
  EXPECT_FLOAT_EQ(rect->alpha, 0.5f);
  EXPECT_FLOAT_EQ(rect->grey, 1.0f);
}

TEST_F(WidgetsTest, SliderFollowsTheFingerInWholeNumbers) {
  Object& object = world.create("Volume", canvas);
  rectAt(object, {100, 100}, {400, 40});
  object.add<UiImage>();
  auto& slider = object.add<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.handler = "SetVolume";
  object.add<Recorder>().listen("SetVolume");
  Object& fill = world.create("fill", &object);
  auto& fillRect = fill.add<UiRect>();
  fillRect.stretch();
  slider.fill = &fillRect;
  frame();

  // (200 - 100) / 400 = 0.25 of the range 0 to 10 gives 2.5. Rounding halves to the even number
  // would give 2 here, not 3.
  down(1, {200, 120});  // a quarter along
  frame();
  EXPECT_EQ(slider.value(), 3.0f) << "2.5 rounds to a whole 3";
  // (900 - 100) / 400 = 2 is clamped to 1, so the value stops at the maximum of 10.
  move(1, {900, 300});  // past the end, and off the slider: still held
  frame();
  EXPECT_EQ(slider.value(), 10.0f);
  EXPECT_FLOAT_EQ(fillRect.anchorMax.x, 1.0f);
  up(1, {900, 300});
  frame();
  // One call for each change of value: the release leaves it at 10 and adds none.
  EXPECT_EQ(object.get<Recorder>()->calls,
            (std::vector<std::string>{"SetVolume(3)", "SetVolume(10)"}));
}

TEST_F(WidgetsTest, TogglesInAGroupActAsRadioButtons) {
  auto& group = canvas->add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Object& object = world.create("view" + std::to_string(i), canvas);
    rectAt(object, {20.0f + 120 * i, 20}, {100, 60});
    object.add<UiImage>();
    auto& toggle = object.add<Toggle>();
    // The group sits on the canvas, and a toggle joins it by pointing to it; being a child of the
    // same canvas is not what links them.
    toggle.group = &group;
    toggle.handler = "SetView";
    toggle.argument = std::to_string(i);
    toggle.target = &recorder();
    toggles.push_back(&toggle);
  }
  recorder().listen("SetView");
  // The recorder is already listening, so the false passed here is what keeps SetView(0) out of
  // the calls.
  toggles[0]->setIsOn(true, false);
  frame();
  ASSERT_TRUE(ui->tap("SetView:2").ok);
  frame();
  ASSERT_TRUE(ui->tap("SetView:2").ok);  // tapping the chosen one keeps it on
  frame();
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // Neither the switching off of toggle 0 nor the second tap on toggle 2 makes a call.
  EXPECT_EQ(recorder().calls, std::vector<std::string>{"SetView(2)"});
}

TEST_F(WidgetsTest, DropdownOpensItsListAndAnOptionIsTappedByIndex) {
  Object& object = world.create("Quality", canvas);
  rectAt(object, {100, 100}, {240, 48});
  object.add<UiImage>();
  auto& dropdown = object.add<Dropdown>();
  dropdown.options = {"Low", "Medium", "High"};
  dropdown.handler = "SetQuality";
  object.add<Recorder>().listen("SetQuality");
  frame();

  EXPECT_FALSE(ui->tap("SetQuality:2").ok) << "options are not there until it opens";
  // The bare handler names the dropdown itself, and handler with index names an option. Opening
  // makes no call; only the choice does.
  ASSERT_TRUE(ui->tap("SetQuality").ok);
  frame();
  ASSERT_TRUE(dropdown.isOpen());
  TapResult chosen = ui->tap("SetQuality:2");
  ASSERT_TRUE(chosen.ok) << chosen.error;
  // The dropdown ends at 100 + 48 = 148 and rows are 44 high, so the centre of index 2 lies at 148
  // + 110 = 258.
  EXPECT_NEAR(chosen.point.y, 148 + 44 * 2.5f, 0.01f) << "the third row, under the dropdown";
  frame();
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_FALSE(dropdown.isOpen());
  EXPECT_EQ(object.get<Recorder>()->calls, std::vector<std::string>{"SetQuality(2)"});
}

TEST_F(WidgetsTest, InputFieldTakesTypingUpToItsLimit) {
  Object& object = world.create("Name", canvas);
  rectAt(object, {100, 100}, {300, 48});
  object.add<UiImage>();
  auto& field = object.add<InputField>();
  field.characterLimit = 4;
  Object& view = world.create("text", &object);
  view.add<UiRect>().stretch();
  field.textView = &view.add<UiText>();
  frame();
  down(1, {200, 120});
  up(1, {200, 120});
  frame();
  ASSERT_TRUE(field.focused());
  platform::InputEvent typed;
  typed.type = platform::InputEvent::Type::Text;
  typed.text = "驾驶学校";  // four characters, twelve bytes
  input->push(typed);
  // The field already holds its four characters, so this fifth one is dropped. A limit counted in
  // bytes would have cut the text before it.
  typed.text = "X";
  input->push(typed);
  frame();
  EXPECT_EQ(field.text(), "驾驶学校");
  platform::InputEvent key;
  key.type = platform::InputEvent::Type::KeyDown;
  // Removes one whole character, three bytes in UTF-8, and not just the last byte.
  key.key = "Backspace";
  input->push(key);
  frame();
  EXPECT_EQ(field.text(), "驾驶学");
  down(1, {900, 500});  // a press elsewhere ends the entry
  frame();
  EXPECT_FALSE(field.focused());
}

TEST_F(WidgetsTest, HostDialogIsAModalLayerTappedByItsLabel) {
  platform::HostDialogs dialogs;
  ui->setHostDialogs(&dialogs);
  Button& play = button("Play", {0, 0}, {2000, 600});  // under the whole dialog
  play.object().add<Recorder>().listen("Play");
  bool answered = false;
  dialogs.showAlert("No connection", "Check your network and try again.",
                    {{"Retry", [&] { answered = true; }, ""}, {"Cancel", nullptr, ""}});
  frame();

  std::vector<std::string> actions;
  for (const TappableAction& a : ui->tappableActions()) {
    actions.push_back(a.action);
  }
  // The dialog's buttons come in the order given, and Play is missing from the list because the
  // dialog lies over it.
  EXPECT_EQ(actions, (std::vector<std::string>{"dialog:Retry", "dialog:Cancel"}));
  EXPECT_EQ(ui->tap("Play").error, "'Play' is covered by a dialog");
  EXPECT_EQ(ui->tap("dialog:Later").error, "the dialog has no button 'Later'");

  down(1, {10, 10});  // a finger on the dimmed screen is swallowed
  up(1, {10, 10});
  frame();
  EXPECT_TRUE(play.object().get<Recorder>()->calls.empty());

  bool sawTitle = false;
  for (const VisibleText& t : ui->visibleTexts()) {
    sawTitle = sawTitle || t.text == "No connection";
  }
  EXPECT_TRUE(sawTitle);
  ASSERT_TRUE(ui->tap("dialog:Retry").ok);
  frame();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(dialogs.openDialogs().empty());
  EXPECT_TRUE(ui->tap("Play").ok) << "the layer is gone with its dialog";
}

TEST_F(WidgetsTest, BackKeyDismissesTheDialogAndNotTheGame) {
  platform::HostDialogs dialogs;
  ui->setHostDialogs(&dialogs);
  // Starts as true, so the false at the end proves that the callback ran.
  bool watched = true;
  dialogs.showVideoCard([&](bool done) { watched = done; });
  frame();
  EXPECT_EQ(ui->tappableActions().size(), 1u);
  EXPECT_EQ(ui->tappableActions()[0].action, "dialog:Close");
  platform::InputEvent back;
  back.type = platform::InputEvent::Type::KeyDown;
  back.key = "Escape";
  input->push(back);
  frame();
  // The dialog has used up the key, so the game sees no back press of its own.
  EXPECT_FALSE(input->backPressed());
  EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(WidgetsTest, CanvasesStackBySortOrderAndHiddenOnesTakeNothing) {
  // Created first but sorted above: the pause canvas takes the tap.
  Object& pause = world.create("PauseCanvas");
  auto& pauseCanvas = pause.add<Canvas>();
  pauseCanvas.sortOrder = 10;
  // Both buttons fill x 100 to 400 and y 100 to 200, so only the order of their canvases decides
  // which one gets their common centre (250, 150).
  Button& resume = button("Resume", {100, 100}, {300, 100}, &pause);
  Button& steer = button("Steer", {100, 100}, {300, 100});
  frame();
  EXPECT_EQ(ui->handlerAt({250, 150}), &resume.object());
  EXPECT_EQ(ui->tap("Steer").error, "'Steer' is covered by 'Resume'");
  // Hiding takes effect without a frame in between, and the button is then refused as hidden, not
  // as absent.
  pauseCanvas.setHidden(true);
  EXPECT_EQ(ui->handlerAt({250, 150}), &steer.object());
  EXPECT_EQ(ui->tap("Resume").error, "'Resume' is hidden");
}

TEST_F(WidgetsTest, ClippedViewportHidesWhatIsScrolledAway) {
  Object& viewport = world.create("List", canvas);
  rectAt(viewport, {0, 0}, {400, 200}).clipChildren = true;
  button("Level:1", {0, 50}, {400, 60}, &viewport);
  // Starts at y 450, far below the viewport's height of 200. With no argument set, the colon is
  // part of the handler, and the whole name is the action.
  button("Level:9", {0, 450}, {400, 60}, &viewport);
  frame();
  EXPECT_EQ(ui->tap("Level:9").error, "'Level:9' is scrolled out of view");
  bool scrolled = false;
  // tap calls this hook for a widget that is scrolled away and then goes on with the new position,
  // so moving the button inside the viewport is enough for it to succeed.
  ui->revealHook = [&](Object& widget) {
    scrolled = true;
    widget.get<UiRect>()->anchoredPosition.y = 120;  // what a scroll view would do
  };
  EXPECT_TRUE(ui->tap("Level:9").ok);
  EXPECT_TRUE(scrolled);
}

TEST_F(WidgetsTest, TweensReachTheirTargetInRealTime) {
  Object& object = world.create("Panel", canvas);
  auto& rect = rectAt(object, {0, 0}, {100, 100});
  // Serves only as a component to run the two routines; it listens to nothing.
  auto& owner = object.add<Recorder>();
  world.setTimeScale(0);  // menus animate while the game is paused
  owner.startRoutine(fadeTo(&rect, 0.0f, 0.2));
  owner.startRoutine(moveTo(&rect, {50, 20}, 0.2));
  // 0.2 seconds take twelve frames at 60 a second. After two of them the fade must be under way,
  // neither waiting nor finished.
  frame();
  frame();
  EXPECT_GT(rect.alpha, 0.0f);
  EXPECT_LT(rect.alpha, 1.0f);
  // These make 17 frames in all, about 0.28 seconds, so both tweens are past their end and must
  // rest on the target without overshooting.
  for (int i = 0; i < 15; ++i) {
    frame();
  }
  EXPECT_FLOAT_EQ(rect.alpha, 0.0f);
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(50, 20));
}

}  // namespace
}  // namespace engine::test

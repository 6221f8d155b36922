// The on-screen controls. Their places come from UIManager::UpdateDrive, which arranges them
// for the chosen hand; here they get their sizes, pictures and handlers.
#include "engine/ui/pointer_events.h"
#include "game/hud/blinkers.h"
#include "game/hud/driving_buttons.h"
#include "game/hud/rotated_image.h"
#include "game/hud/steering.h"
#include "scenes/hud/hud_build.h"

namespace scenes::hud {

namespace {

constexpr float kWheelBox = 100;  // drawn 2.1 times as large
constexpr glm::vec2 kAcceleratorSize{78, 150};
constexpr glm::vec2 kBrakeSize{96, 112};
constexpr glm::vec2 kSteerButtonSize{96, 120};
constexpr float kSteerButtonGap = 16;
// Anchors run from the top left, so y = 1 is the bottom edge and offsets from it go up when
// negative.
constexpr glm::vec2 kBottomLeft{0, 1};
constexpr glm::vec2 kBottomRight{1, 1};

// The rotating picture is handed to Steering as its UI_Element, so the wheel that is drawn and the
// wheel that is steered are one object. UIManager keeps both the rect, for placing, and the
// Steering component.
void buildWheel(HudBuild& b, engine::Object& panel) {
  engine::Object& wheel =
      b.kit.node("SteeringWheel", panel, kBottomLeft, {137, -137}, {kWheelBox, kWheelBox});
  auto& face = wheel.add<game::RotatedImage>();
  face.spritePath = picture("wheel");
  wheel.add<engine::PointerEvents>();
  auto& steering = wheel.add<game::Steering>();
  steering.UI_Element = &face;
  b.ui.steeringWheel = wheel.get<engine::UiRect>();
  b.ui.steering = &steering;
}

// One builder serves both pedals: the flag picks size, picture and press value, and sets isAcce
// and isBrake as opposites. The zero offset is not the final place.
engine::Object& buildPedal(HudBuild& b, engine::Object& panel, const char* name, bool accelerator) {
  engine::Object& pedal =
      b.kit.node(name, panel, kBottomRight, {0, 0}, accelerator ? kAcceleratorSize : kBrakeSize);
  auto& face = pedal.add<engine::UiImage>();
  face.spritePath = picture(accelerator ? "pedal_accelerator" : "pedal_brake");
  face.preserveAspect = true;
  pedal.add<engine::PointerEvents>();
  auto& widget = pedal.add<game::DrivingButtons>();
  widget.isAcce = accelerator;
  widget.isBrake = !accelerator;
  widget.pressValue =
      accelerator ? game::DrivingButtons::kAcceleratorPress : game::DrivingButtons::kBrakePress;
  return pedal;
}

// A set of two steering buttons for one side: left turns negative, right positive.
engine::Object& buildSteerButtons(HudBuild& b, engine::Object& panel, const char* name,
                                  glm::vec2 anchor, float centreX) {
  // Half the distance between the two button centres: 96 / 2 + 16 / 2 = 56. The buttons then span
  // -104 to -8 and 8 to 104, which leaves the 16 gap and fills the set's width of 208 exactly.
  // With centreX 136 the set starts 32 from the left edge; -136 mirrors that on the right.
  const float half = kSteerButtonSize.x / 2 + kSteerButtonGap / 2;
  engine::Object& set = b.kit.node(name, panel, anchor, {centreX, -100},
                                   {2 * kSteerButtonSize.x + kSteerButtonGap, kSteerButtonSize.y});
  struct Side {
    const char* name;
    const char* icon;
    float x;
    float value;
  };
  for (const Side& side :
       {Side{"SteerLeft", "steer_left", -half, -1}, Side{"SteerRight", "steer_right", half, 1}}) {
    engine::Object& button =
        b.kit.panel(side.name, set, {0.5f, 0.5f}, {side.x, 0}, kSteerButtonSize);
    b.kit.image("Icon", button, picture(side.icon), {0.5f, 0.5f}, {0, 0}, {56, 56});
    auto& events = button.add<engine::PointerEvents>();
    game::UIManager* ui = &b.ui;
    // Copied out of the loop variable because the handlers run long after the list of sides is
    // gone.
    const float value = side.value;
    auto hold = [ui, value](float held) {
      // The captured pointer is used only while it is still the current manager; a late press or
      // release after another HUD has taken over, or after none is left, does nothing.
      if (game::UIManager::ui != ui) {
        return;
      }
      // The sign picks the method, and held scales the value: left sends -1 on press and zero on
      // release, right sends 1 and then 0. The release call is what ends the turn, so both events
      // need a handler.
      if (value < 0) {
        ui->TurnLeftButton(value * held);
      } else {
        ui->TurnRightButton(value * held);
      }
    };
    events.onDown = [hold](const engine::PointerData&) { hold(1); };
    events.onUp = [hold](const engine::PointerData&) { hold(0); };
  }
  // Both sets start hidden, so the wheel is the steering control on show until one of them is
  // activated.
  set.setActive(false);
  return set;
}

// The tap is bound by name: handler must match what UIManager answers to, and the compiler can't
// check the string. The rect is returned because UIManager's button fields hold rects, through
// which the buttons are later placed.
engine::UiRect* carButton(HudBuild& b, engine::Object& panel, const char* name, const char* icon,
                          const char* handler) {
  engine::Button& button = b.kit.iconButton(name, panel, picture(icon), handler, &b.ui);
  return button.object().get<engine::UiRect>();
}

// The engine and the belt lock once on; their "on" picture says so, so they must not grey out.
void keepsItsLookWhenLocked(engine::UiRect& rect) {
  // Needs a rect whose object carries a Button, as those from carButton do; the result is used
  // without a null test.
  auto* button = rect.object().get<engine::Button>();
  button->look.disabledAlpha = 1;
  button->look.disabledGrey = 0;
}

void buildBlinkers(HudBuild& b, engine::Object& panel) {
  game::Blinkers* sides[2] = {};
  engine::UiRect* rects[2] = {};
  const char* names[2] = {"LeftBlinker", "RightBlinker"};
  const char* icons[2] = {"blinker_left", "blinker_right"};
  for (int i = 0; i < 2; ++i) {
    engine::Button& button =
        b.kit.iconButton(names[i], panel, picture(icons[i]), "StartBlinker", nullptr);
    auto& blinker = button.object().add<game::Blinkers>();
    blinker.myType =
        i == 0 ? game::Blinkers::BlinkerType::Left : game::Blinkers::BlinkerType::Right;
    // The lit indicator: a glowing ring over the button, first child as the car code expects.
    engine::Object& lit = b.kit.scene.create("Lit", &button.object());
    // A negative inset grows the ring 4 units past each side: 66 across around a button of 58.
    lit.add<engine::UiRect>().stretch(-4);
    auto& glow = lit.add<engine::UiImage>();
    glow.spritePath = picture(i == 0 ? "blinker_left_lit" : "blinker_right_lit");
    // The ring lies over the button, so it must let taps through to it.
    glow.raycastTarget = false;
    lit.setActive(false);
    blinker.myChild = &lit;
    sides[i] = &blinker;
    rects[i] = button.object().get<engine::UiRect>();
  }
  // Linked after the loop because each side needs the other's address, and the right one doesn't
  // exist while the left is being made.
  sides[0]->otherBlinker = sides[1];
  sides[1]->otherBlinker = sides[0];
  b.ui.leftBlinkerButton = rects[0];
  b.ui.rightBlinkerButton = rects[1];
}

void buildGear(HudBuild& b, engine::Object& panel) {
  engine::UiRect* gear = carButton(b, panel, "ManualGear", "gear", "SwitchGear");
  struct Mark {
    const char* name;
    const char* letter;
  };
  engine::Object* marks[2] = {};
  int i = 0;
  // The order of this list fixes the indices used below: 0 is D, 1 is R. Both letters share one
  // spot at the button's top right corner, so just one may be active at a time; D is the starting
  // one.
  for (const Mark& mark : {Mark{"GearOn", "D"}, Mark{"GearReverse", "R"}}) {
    auto& label = b.kit.text(mark.name, gear->object(), mark.letter, style::kTextSmall, {1, 0},
                             {-8, 8}, {22, 22});
    label.color = style::kSignalYellow;
    marks[i++] = &label.object();
  }
  marks[1]->setActive(false);
  b.ui.gearOn = marks[0];
  b.ui.gearReverse = marks[1];
  b.ui.manualGearButton = gear;
}

}  // namespace

// Everything here hangs under one stretched panel, so switching onScreenUIPanel off hides all the
// controls together.
void buildControls(HudBuild& b) {
  engine::Object& panel = b.kit.scene.create("OnScreenUI", &b.canvas);
  panel.add<engine::UiRect>().stretch();
  b.ui.onScreenUIPanel = &panel;
  buildWheel(b, panel);
  b.ui.acc = buildPedal(b, panel, "Accelerator", true).get<engine::UiRect>();
  // Kept as an object because UIManager needs two of its components, the rect and the image.
  engine::Object& brake = buildPedal(b, panel, "Brake", false);
  b.ui.brakes = brake.get<engine::UiRect>();
  b.ui.brakeButton = brake.get<engine::UiImage>();
  b.ui.touchButtonsLeft = &buildSteerButtons(b, panel, "SteerButtonsLeft", kBottomLeft, 136);
  b.ui.touchButtonsRight = &buildSteerButtons(b, panel, "SteerButtonsRight", kBottomRight, -136);
  buildBlinkers(b, panel);
  b.ui.seatBeltButton = carButton(b, panel, "SeatBelt", "belt_off", "SeatBelt");
  keepsItsLookWhenLocked(*b.ui.seatBeltButton);
  // The off picture is the same one the button was built with, so the first look agrees with a
  // belt not yet fastened. The engine pictures below follow the same rule.
  b.ui.seatBeltOffSprite = picture("belt_off");
  b.ui.seatBeltOnSprite = picture("belt_on");
  engine::UiRect* engineRect = carButton(b, panel, "Engine", "engine_off", "StartEngine");
  b.ui.engineStartButton = engineRect;
  b.ui.engineButton = engineRect->object().get<engine::Button>();
  keepsItsLookWhenLocked(*engineRect);
  b.ui.engineStoppedSprite = picture("engine_off");
  b.ui.engineStartedSprite = picture("engine_on");
  b.ui.headlightButton = carButton(b, panel, "Headlights", "lights", "ToggleHeadlights");
  engine::UiRect* beam = carButton(b, panel, "Beam", "headlight_high", "ToggleUpperDipper");
  b.ui.highLowHeadlightButton = beam;
  // Relies on iconButton naming its picture child "Icon"; renaming it there would break this
  // lookup, whose result is used directly.
  b.ui.headlightButtonImage = beam->object().findChild("Icon")->get<engine::UiImage>();
  b.ui.headlightOff = picture("headlight_off");
  b.ui.headlightUpper = picture("headlight_high");
  b.ui.headlightDipper = picture("headlight_dipped");
  // Hidden last, once its rect and icon are stored, so UIManager can reach it while it is
  // inactive.
  beam->object().setActive(false);
  buildGear(b, panel);
  b.ui.camButton = carButton(b, panel, "ViewButton", "camera", "BackCam");
  b.ui.camButton2 = carButton(b, panel, "LookButton", "look", "NormalCam");
  b.ui.honkButton = carButton(b, panel, "Horn", "horn", "Honk");
  b.ui.pauseButton = carButton(b, panel, "PauseButton", "pause", "_Pause");
  b.ui.mapButton = carButton(b, panel, "MapButton", "map", "ShowMap");
}

}  // namespace scenes::hud

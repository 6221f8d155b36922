/*
 * Shows the state of the car controller on the same object once per frame. It polls the controller
 * and writes each linked widget separately, so a scene may leave some out. Without a controller,
 * the widgets keep their last content.
 */
#include "game/hud/vehicle_gui.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/hud/rotated_image.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

namespace {

constexpr glm::vec4 kForwardColour{0, 1, 0, 1};
constexpr glm::vec4 kReverseColour{1, 0, 0, 1};
constexpr glm::vec4 kRestColour{1, 1, 1, 1};

}  // namespace

void VehicleGUI::update() {
  const VehicleControl* car = object().get<VehicleControl>();
  if (car == nullptr) {
    return;
  }
  gearst = car->currentGear;
  if (engine::UiText* text = speedText.get()) {
    text->text = std::to_string(static_cast<int>(car->speed));
  }
  // Speed decides before gear: at or below kMovingSpeed even gear 1 reads "N", and above it gear 0
  // or lower reads "R".
  if (engine::UiText* text = GearText.get()) {
    if (gearst > 0 && car->speed > kMovingSpeed) {
      text->text = std::to_string(gearst);
      text->color = kForwardColour;
    } else if (car->speed > kMovingSpeed) {
      text->text = "R";
      text->color = kReverseColour;
    } else {
      text->text = "N";
      text->color = kRestColour;
    }
  }
  // For example, 3000 rpm gives 150 - 175 = -25 degrees; the needle stops at 90 from 5300 rpm up.
  thisAngle =
      std::clamp(car->motorRPM / kRPMPerDegree + kNeedleRest, kNeedleLowest, kNeedleHighest);
  if (RotatedImage* needle = tachometerNeedle.get()) {
    // A turn of -thisAngle about the view axis, counter-clockwise positive, is thisAngle
    // clockwise on screen.
    needle->degrees = thisAngle;
  }
  if (engine::UiImage* bar = barShiftGUI.get()) {
    bar->fill = engine::FillMethod::Horizontal;
    bar->fillAmount = std::clamp(car->powerShift / kBoostFull, 0.0f, 1.0f);
  }
}

}  // namespace game

/*
 * Builds the experience bar as a dark pill with a badge, a level text, a progress fill and a glow,
 * and hands the changing parts to a CalculateXP component on the bar. The text starts empty and
 * the glow hidden.
 */
#include "scenes/screens/xp_bar_build.h"

#include "engine/ui/slider.h"
#include "game/screens/interim_xp.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::menu {

using namespace engine;

void buildXpBar(Object& parent, glm::vec2 anchor, glm::vec2 position, float width) {
  constexpr float kHeight = 44;
  Object& bar = ui::rect(parent, "XPBar", anchor, position, {width, kHeight});
  ui::panel(bar, glm::vec4(0, 0, 0, 0.45f), kHeight / 2).raycastTarget = false;
  auto& xp = bar.add<game::CalculateXP>();
  Object& badge = ui::rect(bar, "Badge", ui::kLeft, {2, 0}, {40, 40});
  ui::picture(badge, icon("xp"));
  xp.XPLevelText = &label(bar, "Level", ui::kLeft, {46, 0}, {76, 36}, "",
                          {style::kTextBody, style::kWhite, true});
  // Starts right of the level text and stops 12 short of the bar's end: a width of 400 leaves 268.
  Slider& fill = slider(bar, "Fill", ui::kLeft, {120, 0}, width - 132, 0, 1, "", nullptr);
  fill.wholeNumbers = false;
  // Without these two, switching the slider off below would fade and grey the fill.
  fill.look.disabledAlpha = 1;
  fill.look.disabledGrey = 0;
  fill.setInteractable(false);  // it shows progress; a finger cannot change it
  if (Object* handle = fill.handle ? &fill.handle->object() : nullptr) {
    handle->setActive(false);
  }
  xp.XPFillSlider = &fill;
  Object& glow = ui::rect(bar, "Glow", ui::kCentre, {0, 0}, {width + 8, kHeight + 8});
  ui::panel(glow, glm::vec4(0.96f, 0.85f, 0, 0.25f), kHeight / 2 + 4).raycastTarget = false;
  glow.setActive(false);
  xp.XPBarGlow = &glow;
}

}  // namespace scenes::menu

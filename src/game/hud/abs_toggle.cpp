/*
 * Ties the toggle widget to the stored ABSOn setting while the component is enabled. onEnable
 * shows the stored value and hooks up ToggleABS, which stores and logs each change; onDisable
 * unhooks it.
 */
#include "game/hud/abs_toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "game/services/ga_helper.h"
#include "game/state/zel_game_constants.h"

namespace game {

void ABSToggle::onEnable() {
  if (!absToggle) {
    absToggle = object().get<engine::Toggle>();
  }
  if (!absToggle) {
    return;
  }
  absToggle->setIsOn(ZelGameConstants::ABSOn.get(), false);
  // Attached after the stored value is shown, so opening the screen does not store or log a
  // change.
  absToggle->onChanged = [this](bool) { ToggleABS(); };
  listening_ = true;
}

void ABSToggle::onDisable() {
  if (absToggle && listening_) {
    absToggle->onChanged = nullptr;
  }
  listening_ = false;
}

void ABSToggle::ToggleABS() {
  if (!absToggle) {
    return;
  }
  const bool on = absToggle->isOn();
  ZelGameConstants::ABSOn.set(on);
  GAHelper::LogEvent("ABS", on ? "Tap ON" : "Tap OFF", "Source : " + Screenname, 1);
}

}  // namespace game

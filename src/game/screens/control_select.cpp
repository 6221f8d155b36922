/*
 * Lets the player choose the side of the steering wheel and then resume the level. Both choice
 * handlers go through choose(), which disables the picked button, stores the side and, when a game
 * manager exists, passes it on to the HUD. start() derives the same button states from the stored
 * side, so the panel opens matching the last choice.
 */
#include "game/screens/control_select.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/level/game_manager.h"
#include "game/screens/actions.h"
#include "game/screens/screen_links.h"
#include "game/screens/screen_settings.h"
#include "game/state/prefs.h"

namespace game {

namespace {
constexpr int kWheelOnTheRight = 1;
constexpr int kWheelOnTheLeft = 2;
}  // namespace

void ControlSelect::awake() {
  bindActions<ControlSelect>(*this, {{"SelectLHC", &ControlSelect::SelectLHC},
                                     {"SelectRHC", &ControlSelect::SelectRHC},
                                     {"OnContinue", &ControlSelect::OnContinue}});
}

void ControlSelect::start() {
  // The side already chosen is the button that cannot be pressed.
  const bool right = ScreenSettings::drive.get() == kWheelOnTheRight;
  if (LHC) {
    LHC->setInteractable(!right);
  }
  if (RHC) {
    RHC->setInteractable(right);
  }
  SetLevelAudio(true);
}

// A value other than 1 counts as the wheel on the left, here as in start().
void ControlSelect::choose(int drive) {
  if (LHC) {
    LHC->setInteractable(drive != kWheelOnTheRight);
  }
  if (RHC) {
    RHC->setInteractable(drive == kWheelOnTheRight);
  }
  // Stored first: the HUD's new layout reads it.
  ScreenSettings::drive.set(drive);
  Prefs::save();
  // Without a manager only the stored preference changes. A wheel on the right (1) maps to
  // LEFT_HAND, set before the HUD is told.
  if (GameManager* manager = GameManager::gameManager) {
    manager->currentDrive = drive == kWheelOnTheRight ? GameManager::allDrives::LEFT_HAND
                                                      : GameManager::allDrives::RIGHT_HAND;
    RelayHud();
  }
}

void ControlSelect::SelectLHC() {
  choose(kWheelOnTheRight);
}

void ControlSelect::SelectRHC() {
  choose(kWheelOnTheLeft);
}

void ControlSelect::OnContinue() {
  world().setTimeScale(1);
  object().setActive(false);
}

}  // namespace game

/*
 * Walks the player through the headlights in steps: switch them on, go to high beam, well done.
 * Each UpdateText() call moves one step on, counted by textCounter, and the last message hides
 * itself after a delay. The same words go to two panels, of which the one matching the driving
 * side is shown.
 */
#include "game/hud/night_tutorial.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/setting.h"

namespace game {

namespace {

constexpr Setting<int> kDoneAsInt{"nightTutorialDone", 0};
constexpr Setting<bool> kDoneAsBool{"nightTutorialDone", false};
constexpr const char* kHide = "HideNotification";

}  // namespace

bool NightTutorial::nightTutorialDone() {
  return kDoneAsInt.get() == 1;
}

void NightTutorial::setNightTutorialDone(bool done) {
  kDoneAsBool.set(done);
}

NightTutorial::NightTutorial() {
  action(kHide, [this](std::string_view) { HideNotification(); });
}

void NightTutorial::setTexts(const std::string& text) {
  hud::setText(instructionsText, text);
  hud::setText(instructionsText2, text);
}

// The first words are set before any first frame: the HUD's own first frame may already have
// switched the beam on (night levels after the first), which moves the words on to the next.
void NightTutorial::awake() {
  setTexts(AdShow::AdFanYi("没有车灯,夜间驾驶很困难!\n请现在打开车灯。",
                           "NIGHT DRIVING IS DIFFICULT WITHOUT HEADLIGHTS!\nPLEASE SWITCH THEM "
                           "ON NOW."));
}

void NightTutorial::start() {
  if (nightTutorialDone()) {
    object().setActive(false);
  }
  UpdateNightTutorial();
}

void NightTutorial::update() {
  UIManager* hud = UIManager::ui;
  if (hud == nullptr) {
    return;
  }
  // Copied every frame, so a change of the HUD's happy face shows here too. An empty path leaves
  // the picture as it is.
  hud::setPicture(instructorImage, hud->happyFace);
  hud::setPicture(instructorImage2, hud->happyFace);
}

void NightTutorial::UpdateNightTutorial() {
  GameManager* gm = GameManager::gameManager;
  if (gm == nullptr) {
    return;
  }
  // Any drive other than LEFT_HAND gets panel2. Without a game manager the method has already
  // returned and both panels stay as they were.
  const bool wheelRight = gm->currentDrive != GameManager::allDrives::LEFT_HAND;
  hud::show(panel2, wheelRight);
  hud::show(panel1, !wheelRight);
}

void NightTutorial::UpdateText() {
  UpdateNightTutorial();
  // Takes the count before raising it: the first call sees 0 and asks for high beam, the second
  // sees 1 and praises, and any later one falls through to the end.
  const int seen = textCounter++;
  if (seen == 0) {
    setTexts(AdShow::AdFanYi("太好了!再点一次切换到远光灯。",
                             "GREAT! NOW TAP AGAIN TO SHIFT TO HIGH BEAM LIGHTS."));
    return;
  }
  if (seen == 1) {
    // Uses the action name registered in the constructor; the two must stay the same for the
    // delayed hide to find its handler.
    invoke(kHide, kWellDoneSeconds);
    setTexts(AdShow::AdFanYi("做得好!\n安全驾驶!", "WELL DONE!\nDRIVE SAFELY!"));
    return;
  }
  object().setActive(false);
  setNightTutorialDone(true);
}

// Hides the panels but leaves the object active, so the step count is kept and the next
// UpdateText() brings the matching panel back.
void NightTutorial::HidePopUp() {
  spdlog::info("hiding.......");
  hud::show(panel1, false);
  hud::show(panel2, false);
}

void NightTutorial::HideNotification() {
  object().setActive(false);
}

}  // namespace game

/*
 * Runs the instruction pages from the first one to the hand-over to the car camera. Buttons reach
 * the methods through the named actions registered in the constructor. There are three ways out:
 * leafing past the last page, StartGame() with an optional control choice, or, for missions and
 * night levels, a short timed wait with no pages shown. Each of them calls the camera's StartCam
 * link, if connected, and then hides or destroys this object.
 */
#include "game/hud/in_game_hud.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_settings.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ga_helper.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Mode = ZelEnums::ChapterMode;

bool pagesEndByThemselves() {
  const auto& run = ZelGameConstants::run;
  return run.isMissionMode || run.curMode == Mode::NIGHT;
}

}  // namespace

InGameHUD::InGameHUD() {
  action("NextPage", [this](std::string_view) { NextPage(); });
  action("StartGame", [this](std::string_view) { StartGame(); });
  action("StartGameMission", [this](std::string_view) { StartGameMission(); });
  action("ContinuePressedSelectControlScreen",
         [this](std::string_view) { ContinuePressedSelectControlScreen(); });
  action("SelectControl", [this](std::string_view side) {
    // A button that passes no side means 2. Other text must begin with a number, since std::stoi
    // throws on anything else.
    SelectControl(side.empty() ? HudSettings::kWheelRight + 1 : std::stoi(std::string(side)));
  });
  action("ShowTutorial", [this](std::string_view) { ShowTutorial(); });
}

void InGameHUD::start() {
  if (freeDriveTextiphone) {
    freeDriveTextiphone->setActive(true);
  }
  showOnly(0);
  if (isTutorial) {
    if (tutorialCompleted.get()) {
      if (!allPages.empty() && allPages.back()) {
        allPages.back()->setActive(true);
      }
    } else {
      invoke("ShowTutorial", kTutorialDelaySeconds);
    }
  }
  if (pagesEndByThemselves()) {
    // No page has index -1, so this hides them all, including the one shown at the top of start().
    showOnly(-1);
    startRoutine(missionStart());
  }
}

engine::Routine InGameHUD::missionStart() {
  co_await engine::WaitSeconds{kMissionStartSeconds};
  StartGameMission();
}

// Shows at most one page: an index outside the list hides every page, which start() and the last
// NextPage() rely on. Empty slots are skipped but still count as a page.
void InGameHUD::showOnly(int page) {
  for (int i = 0; i < static_cast<int>(allPages.size()); ++i) {
    if (allPages[static_cast<size_t>(i)]) {
      allPages[static_cast<size_t>(i)]->setActive(i == page);
    }
  }
}

void InGameHUD::startCamera() {
  if (const auto& startCam = hudLinks().cameras.StartCam) {
    startCam();
  }
}

void InGameHUD::markTimerStart() {
  ZelGameConstants::run.levelStartTime = std::chrono::system_clock::now();
  spdlog::info("Timing - Timer start");
}

void InGameHUD::ShowTutorial() {
  showOnly(0);
}

void InGameHUD::NextPage() {
  pageCounter += 1;
  showOnly(pageCounter);
  GameManager* gm = GameManager::gameManager;
  if (ZelGameConstants::run.curMode == Mode::PRAVEL && gm != nullptr && gm->thisLevelNumber == 1) {
    GAHelper::LogEvent("Shown Static Tutorial 1 (1st time game play)", "Tapped");
  }
  // With three pages the counter goes 1, 2, 3. At 3 no page matches, so showOnly() has just hidden
  // them all and driving begins.
  if (pageCounter == static_cast<int>(allPages.size())) {
    startCamera();
    object().setActive(false);
    markTimerStart();
  }
}

void InGameHUD::StartGame() {
  tutorialCompleted.set(true);
  markTimerStart();
  // The control choice is offered once. The stored mark is set as the panel opens, not when the
  // player confirms, so later starts go straight to the camera. Until
  // ContinuePressedSelectControlScreen() is called the camera waits; side 2 is already selected in
  // case the player changes nothing.
  if (InitalControlSetup.get() != 0 || !selectControlPanel) {
    ContinuePressedSelectControlScreen();
    return;
  }
  selectControlPanel->setActive(true);
  InitalControlSetup.set(kControlSetupOffered);
  SelectControl(2);
}

void InGameHUD::StartGameMission() {
  tutorialCompleted.set(true);
  startCamera();
  world().destroy(&object());
}

void InGameHUD::ContinuePressedSelectControlScreen() {
  startCamera();
  object().setActive(false);
  spdlog::info("OnLevelWasLoaded sceneName {}", world().activeScene());
}

// Stores the side before the running HUD is told to update. Without a HUD it is only stored. Side
// 1 leaves ControlsFlipped false, side 2 makes it true.
void InGameHUD::SelectControl(int num) {
  HudSettings::drive.set(num);
  if (UIManager* hud = UIManager::ui) {
    hud->UpdateDrive();
  }
  ZelGameConstants::ControlsFlipped.set(num == 2);
}

}  // namespace game

/*
 * Turns one back press into one step back. The registered helper polls the input each frame and
 * calls Back(), which offers the press to the deals hook, the store, the settings overlay and then
 * the active scene's own handler; the first to take it ends the search, so the order of the checks
 * decides what counts as topmost. What is open is read from the flags in ZelGameConstants::run,
 * which are cleared here as overlays close.
 */
#include "game/screens/zel_back_button_helper.h"

#include "engine/input/input.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/screens/chapter_select.h"
#include "game/screens/game_over.h"
#include "game/screens/level_lists.h"
#include "game/screens/screen_links.h"
#include "game/screens/settings.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
bool open(engine::Object* object) {
  return object != nullptr && object->activeInHierarchy();
}
void hide(engine::Object* object) {
  if (object != nullptr) {
    object->setActive(false);
  }
}
}  // namespace

ZelBackButtonHelper::~ZelBackButtonHelper() {
  engine::releaseKeptSingle(*this, instance);
}

void ZelBackButtonHelper::awake() {
  if (!engine::claimKeptSingle(*this, instance)) {
    return;
  }
}

void ZelBackButtonHelper::update() {
  // A helper that is not the registered one stays idle; otherwise a single press could be handled
  // twice.
  if (instance != this) {
    return;
  }
  engine::Input* input = world().system<engine::Input>();
  if (input != nullptr && input->backPressed()) {
    Back();
  }
}

void ZelBackButtonHelper::Back() {
  auto& run = ZelGameConstants::run;
  auto& links = screenLinks();
  const std::string& scene = world().activeScene();
  if (links.backFromDeals && links.backFromDeals()) {
    return;
  }
  // Settings or a daily reward lying over the store goes first: with settings open, this press
  // closes settings and the next one unloads the store.
  if (run.isStoreLoaded && !run.SettingsOpen && !run.DailyRewardOpen) {
    run.isStoreLoaded = false;
    run.isStoreOpen = false;
    world().unloadScene("Store");
    return;
  }
  if (run.SettingsOpen) {
    // Cleared even when no Settings object exists, so a leftover flag uses up one press at most.
    run.SettingsOpen = false;
    if (Settings::settings != nullptr) {
      Settings::settings->GoBack();
    }
    return;
  }
  if (scene == "ChapterSelect" && !run.isStoreLoaded) {
    home();
  } else if (scene == "LevelSelect" || scene == "LevelSelect_missions" ||
             scene == "LevelSelect_FreeMode") {
    levelList();
  } else if (scene == "LevelSelect_night") {
    // In the night list a reward screen opened from the free gift ignores the key; another open
    // daily reward is closed by levelList().
    const bool rewardsFromGift =
        run.DailyRewardOpen && run.isRewardedScreenOpen && run.ShowingDailyRewardsFromFreeGift;
    if (!run.isStoreLoaded && !rewardsFromGift) {
      levelList();
    }
  } else if (scene == "GameOver") {
    endScreen();
  } else if (scene == "Garage" && !run.isStoreLoaded) {
    garage();
  }
}

void ZelBackButtonHelper::home() {
  ChapterSelect* screen = ChapterSelect::_inst;
  // An open pop-up uses up the press, and all three are hidden together; the Intro scene then
  // takes another press.
  if (screen != nullptr &&
      (open(screen->FreeDriveLockedPopUp()) || open(screen->FreeDriveUnLockedPopUp()) ||
       open(screen->CongratsPopUp()))) {
    hide(screen->FreeDriveLockedPopUp());
    hide(screen->FreeDriveUnLockedPopUp());
    hide(screen->CongratsPopUp());
    return;
  }
  ZelGameConstants::run.gameState = GameStates::INTRO;
  world().loadScene("Intro");
}

void ZelBackButtonHelper::levelList() {
  auto& run = ZelGameConstants::run;
  // The three reward flags are cleared together and the scene stays, so leaving the list takes a
  // second press.
  if (run.DailyRewardOpen) {
    run.DailyRewardOpen = false;
    run.isRewardedScreenOpen = false;
    run.ShowingDailyRewardsFromFreeGift = false;
    return;
  }
  run.gameState = GameStates::CHAPTER_SELECT;
  world().loadScene("ChapterSelect");
}

void ZelBackButtonHelper::endScreen() {
  auto& run = ZelGameConstants::run;
  auto& links = screenLinks();
  if (run.DailyRewardOpen) {
    run.DailyRewardOpen = false;
    run.isRewardedScreenOpen = false;
    run.ShowingDailyRewardsFromFreeGift = false;
    return;
  }
  if (run.isStoreLoaded) {
    run.isStoreLoaded = false;
    world().unloadScene("Store");
    return;
  }
  if (GameOver::_inst != nullptr && open(GameOver::_inst->FeedbackPanel.get())) {
    hide(GameOver::_inst->FeedbackPanel.get());
    return;
  }
  // An open offer uses up the press even when no close hook is set, so the scene does not change
  // beneath it.
  if (links.newCarOfferOpen && links.newCarOfferOpen()) {
    if (links.closeNewCarOffer) {
      links.closeNewCarOffer();
    }
    return;
  }
  run.gameState = GameStates::LEVEL_SELECT;
  world().loadScene(LevelListOrLessons());
}

void ZelBackButtonHelper::garage() {
  auto& run = ZelGameConstants::run;
  auto& links = screenLinks();
  if (links.backInGarage && links.backInGarage()) {
    return;
  }
  // Either origin leads back to the level list. The flag is cleared on leaving, so a later visit
  // that sets neither returns to ChapterSelect.
  if (run.GarageFromLevelSelect || run.GarageFromLevelEnd) {
    if (run.GarageFromLevelSelect) {
      run.GarageFromLevelSelect = false;
    } else {
      run.GarageFromLevelEnd = false;
    }
    run.gameState = GameStates::LEVEL_SELECT;
    world().loadScene(LevelListOrLessons());
    return;
  }
  run.gameState = GameStates::CHAPTER_SELECT;
  world().loadScene("ChapterSelect");
}

}  // namespace game

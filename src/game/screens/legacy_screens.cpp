/*
 * Runs the older scenes' end panel, pause control, menus, level list and coin panels, mostly by
 * showing objects and requesting scene loads. Components with named button actions bind them in
 * awake(), and the end panel and the pause controller also poll the back key in update(). What the
 * next scene needs to know is written to shared run state or Prefs before the load is requested.
 * In the paged list the static canSwitch is shared by all instances and lets one slide run at a
 * time.
 */
#include "game/screens/legacy_screens.h"

#include <charconv>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/garage/new_car_unlocked.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/game_constants.h"
#include "game/state/game_data.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
// A world without an input system counts as "not pressed", so callers need no check of their own.
bool backPressed(engine::World& world) {
  engine::Input* input = world.system<engine::Input>();
  return input != nullptr && input->backPressed();
}
// The hook is optional: when nobody has set it, the scene change that follows simply goes ahead.
void interstitial() {
  if (screenLinks().checkForInterstitial) {
    screenLinks().checkForInterstitial();
  }
}
constexpr int kCityScenesFrom = 41;  // build numbers of the city scenes, 41 to 60
constexpr int kCityScenesTo = 60;
}  // namespace

// End panel inside a level -------------------------------------------------------------------

void LevelEnd::awake() {
  // The strings are the names the scene's buttons call. Next and UpdateStars are bound as well,
  // but their bodies are empty, so pressing them changes nothing.
  bindActions<LevelEnd>(*this, {{"GotoChapterSelect", &LevelEnd::GotoChapterSelect},
                                {"Home", &LevelEnd::Home},
                                {"Next", &LevelEnd::Next},
                                {"UpdateStars", &LevelEnd::UpdateStars}});
}

void LevelEnd::start() {
  // Copied before ClearLevelData() runs below, so the choice between the win and lose panels
  // cannot depend on what that call resets.
  const bool won = GameData::run.levelWon;
  show(winScreen, won);
  show(loseScreen, !won);
  show(rateus, won);
  GameData::ClearLevelData();
  // A component without a scene gets build 0, which lies outside the city range and leaves the
  // garage button as the scene set it.
  const int build = object().scene() != nullptr ? object().scene()->buildIndex() : 0;
  if (build >= kCityScenesFrom && build <= kCityScenesTo && garage) {
    show(garage, false);
  }
  if (GameConstants* constants = GameConstants::run.constants) {
    using Modes = GameConstants::Modes;
    // These three modes hide the hideText objects; in other modes, or with no GameConstants
    // instance, they keep the state they have in the scene.
    if (constants->currentMode == Modes::City_test || constants->currentMode == Modes::Snow ||
        constants->currentMode == Modes::Rain) {
      for (auto& object : hideText) {
        show(object, false);
      }
    }
  }
  show(share, false);
  if (rateus) {
    if (auto* rect = rateus->get<engine::UiRect>()) {
      rect->anchoredPosition = {-330, -143.3f};  // y runs downward on our canvas
      rect->sizeDelta = {278.41f, 110};
    }
  }
}

// The flag is static, so it stays set after this panel is gone until other code clears it.
void LevelEnd::onEnable() {
  UIManager::IsEscapePause = true;
}

// Share is switched off again on each frame, so code that turns it on while this panel updates
// will not keep it visible. The back key acts as the chapter button, but only while the panel is
// really on screen.
void LevelEnd::update() {
  if (share && share->activeSelf()) {
    show(share, false);
  }
  if (backPressed(world()) && object().activeInHierarchy()) {
    GotoChapterSelect();
  }
}

// Leaves the level for the garage. It first records in fromScreen where the player came from,
// testing the city build number, then the mode, then free mode. With no match fromScreen stays
// empty, because it is cleared first and an old value must not carry over from an earlier level.
void LevelEnd::GotoChapterSelect() {
  const bool won = UIManager::ui != nullptr && UIManager::ui->bGameWon;
  GAHelper::LogRichEvent(won ? "level win screen" : "level lose screen", {});
  GameConstants::run.fromScreen.clear();
  GameConstants* constants = GameConstants::run.constants;
  const int build = object().scene() != nullptr ? object().scene()->buildIndex() : 0;
  // Works out as build > 40, so 41 is the first city scene. This test comes before the modes: a
  // Licence_test level in build 45 reports "city", not "parking".
  if (build > kCityScenesFrom - 1) {
    GameConstants::run.fromScreen = "city";
  } else if (constants != nullptr &&
             constants->currentMode == GameConstants::Modes::Parking_garage) {
    GameConstants::run.fromScreen = "basement";
  } else if (constants != nullptr && constants->currentMode == GameConstants::Modes::Licence_test) {
    GameConstants::run.fromScreen = "parking";
  }
  // Runs after the chain above and overwrites its answer, so a free run in a city scene reports
  // "free". It also moves currentMode to Free for the scenes that follow.
  if (GameManager::gameManager != nullptr && GameManager::gameManager->isFreeMode) {
    GameConstants::run.fromScreen = "free";
    if (constants != nullptr) {
      constants->currentMode = GameConstants::Modes::Free;
    }
  }
  // The plain load has to come first: it replaces what is loaded, and Garage is then added on top
  // of scene 0.
  world().loadScene(0);
  world().loadScene("Garage", engine::LoadMode::Additive);
}

// Same exit as GotoChapterSelect(), with extra marks set beforehand because that call already
// requests the scene loads.
void LevelEnd::Home() {
  GameConstants::ShowNewChapterBlip.set(false);
  constexpr int kDirectToChapter = 100;
  // While a NewCarUnlocked component exists in the world, DirectToChapter is left at its stored
  // value.
  if (world().findComponent<NewCarUnlocked>() == nullptr) {
    Prefs::store().setInt("DirectToChapter", kDirectToChapter);
  }
  GameConstants::run.homeFromLevelEnd = true;
  GotoChapterSelect();
}

// Pause controller ---------------------------------------------------------------------------

void GamePlay::awake() {
  bindActions<GamePlay>(*this, {{"PauseGame", &GamePlay::PauseGame},
                                {"ResumeGame", &GamePlay::ResumeGame},
                                {"GameOverWin", &GamePlay::GameOverWin},
                                {"GameOverLose", &GamePlay::GameOverLose},
                                {"OpenLevelSelect", &GamePlay::OpenLevelSelect},
                                {"Retry", &GamePlay::Retry}});
}

// One key toggles the pause: GAME_PLAY pauses and GAME_PAUSE resumes. The state is read once, so a
// single press cannot do both. In other states the press is ignored here.
void GamePlay::update() {
  if (!backPressed(world())) {
    return;
  }
  const GameStates state = ZelGameConstants::run.gameState;
  if (state == GameStates::GAME_PLAY) {
    PauseGame();
  } else if (state == GameStates::GAME_PAUSE) {
    ResumeGame();
  }
}

// Panel and gameState change together, since update() decides from gameState alone what the next
// back press does. The time scale is not touched here.
void GamePlay::PauseGame() {
  show(pauseScreenPanel, true);
  ZelGameConstants::run.gameState = GameStates::GAME_PAUSE;
}

void GamePlay::ResumeGame() {
  show(pauseScreenPanel, false);
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
}

// Winning and losing load the same "GameOver" scene; gameState is the only thing set here that
// tells them apart, so it is written before the load.
void GamePlay::GameOverWin() {
  ZelGameConstants::run.gameState = GameStates::GAME_WIN;
  world().loadScene("GameOver");
}

void GamePlay::GameOverLose() {
  ZelGameConstants::run.gameState = GameStates::GAME_LOSE;
  world().loadScene("GameOver");
}

void GamePlay::OpenLevelSelect() {
  ZelGameConstants::run.gameState = GameStates::LEVEL_SELECT;
  interstitial();
  // isMissionMode alone picks the list here; unlike LevelListOfMode(), this does not look at the
  // chapter mode or the season.
  world().loadScene(ZelGameConstants::run.isMissionMode ? "LevelSelect_missions" : "LevelSelect");
}

void GamePlay::Retry() {
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  interstitial();
  world().loadScene("GamePlay");
}

// Older chapter menu and splash --------------------------------------------------------------

void Chapters::awake() {
  bindActions<Chapters>(*this, {{"Parking", &Chapters::Parking},
                                {"Racing", &Chapters::Racing},
                                {"TimeTrial", &Chapters::TimeTrial},
                                {"Settings", &Chapters::Settings}});
}

// Loading is added over the current menu first, so it can cover the menu until the plain load of
// the target replaces both.
void Chapters::loadBehindLoading(const char* scene) {
  world().loadScene("Loading", engine::LoadMode::Additive);
  world().loadScene(scene);
}
void Chapters::Parking() {
  loadBehindLoading("Parking Levels");
}
void Chapters::Racing() {
  loadBehindLoading("Racing Levels");
}
void Chapters::TimeTrial() {
  loadBehindLoading("Time Trial");
}

void Introduction::start() {
  // The lambda captures nothing and takes the world as a parameter on purpose. Parameters live in
  // the coroutine's frame, while captures live in the lambda object, which is gone once start()
  // returns and long before the two seconds are over.
  auto later = [](engine::World& world) -> engine::Routine {
    co_await engine::WaitSeconds{kSplashSeconds};
    world.loadScene("Chapters");
  };
  startRoutine(later(world()));
}

// Older paged level panel ---------------------------------------------------------------------

void LevelSelectionAnim::awake() {
  bindActions<LevelSelectionAnim>(*this, {{"Leftbutton", &LevelSelectionAnim::Leftbutton},
                                          {"RightBtn", &LevelSelectionAnim::RightBtn}});
}

// The flag's position gives the suffix, counted from 2: isBasement reads "status2", isCity
// "status4" and isNewCity3 "status10". If several flags are set, the earliest in the array wins.
// Reordering the array would attach saved panels to the wrong lists.
std::string LevelSelectionAnim::StoredKey() const {
  const bool flags[] = {isBasement,  isCartest,  isCity,     isSnow,    isRain,
                        isRoadSigns, isNewCity1, isNewCity2, isNewCity3};
  for (int i = 0; i < 9; ++i) {
    if (flags[i]) {
      return "status" + std::to_string(i + 2);
    }
  }
  return "status";
}

void LevelSelectionAnim::onEnable() {
  // The slide advances by deltaTime, so a time scale left at zero by an earlier screen would keep
  // it from finishing.
  world().setTimeScale(1);
  const int stored = Prefs::store().getInt(StoredKey(), 0);
  OpenPanel(stored);
  panelNum = stored;
}

// Switches to panel n. An index outside the list is ignored, and so is a switch asked for while
// another slide runs; in that second case the arrows are still refreshed.
void LevelSelectionAnim::OpenPanel(int n) {
  if (n < 0 || n >= static_cast<int>(panels.size())) {
    return;
  }
  if (n != currentPanel && canSwitch) {
    canSwitch = false;
    show(panels[static_cast<std::size_t>(n)], true);
    // The old currentPanel is passed as the start of the slide, so it must be updated only after
    // this call. Going from panel 1 to 2 gives slide(1, 2, true).
    startRoutine(slide(currentPanel, n, n > currentPanel));
    currentPanel = n;
  }
  arrows();
}

// Moves both panels by the incoming panel's width over kSlideSeconds. Callers must pass two
// different valid indexes and a non-null incoming panel. With width 800, moving right and t at
// 0.5, the outgoing panel stands at -400 and the incoming one at 400.
engine::Routine LevelSelectionAnim::slide(int from, int to, bool toRight) {
  // The outgoing panel leaves to one side while the new one comes in from the other.
  auto* outgoing = panels[static_cast<std::size_t>(from)]
                       ? panels[static_cast<std::size_t>(from)]->get<engine::UiRect>()
                       : nullptr;
  auto* incoming = panels[static_cast<std::size_t>(to)]->get<engine::UiRect>();
  const float width = incoming != nullptr ? incoming->box().width : 0;
  const float sign = toRight ? 1.0f : -1.0f;
  double elapsed = 0;
  while (elapsed < kSlideSeconds) {
    const float t = static_cast<float>(elapsed / kSlideSeconds);
    if (outgoing != nullptr) {
      outgoing->anchoredPosition.x = -sign * width * t;
    }
    if (incoming != nullptr) {
      incoming->anchoredPosition.x = sign * width * (1 - t);
    }
    co_await engine::NextFrame{};
    elapsed += world().time().deltaTime;
  }
  // The loop ends without ever computing t = 1, so the last frame stops a little short; this puts
  // the panel exactly in place.
  if (incoming != nullptr) {
    incoming->anchoredPosition.x = 0;
  }
  // The outgoing panel is hidden where it stopped, off to the side. Its x needs no reset, because
  // its next slide in sets x from the beginning.
  show(panels[static_cast<std::size_t>(from)], false);
  swipeenable = true;
  canSwitch = true;
}

// The left arrow hides on the first panel and the right one on the last. With three panels, panel
// 2 shows only the left arrow. Panel 0 keeps the right arrow even when it is the only panel.
void LevelSelectionAnim::arrows() {
  const int last = static_cast<int>(panels.size()) - 1;
  if (left) {
    left->object().setActive(currentPanel != 0);
  }
  if (right) {
    right->object().setActive(currentPanel == 0 || currentPanel < last);
  }
}

void LevelSelectionAnim::Leftbutton() {
  if (panelNum > 0) {
    --panelNum;
    OpenPanel(panelNum);
  }
}

void LevelSelectionAnim::RightBtn() {
  if (panelNum < static_cast<int>(panels.size()) - 1) {
    ++panelNum;
    OpenPanel(panelNum);
  }
}

// Older level button ---------------------------------------------------------------------------

void SelectLevelButtons::start() {
  if (thisButton) {
    thisButton->onClick = [this] { world().loadScene("Loading", engine::LoadMode::Additive); };
  }
  // from_chars leaves the value alone when it fails, so a name that does not start with digits, or
  // whose number does not fit 16 bits, counts as level 1.
  std::int16_t number = 1;
  const std::string& name = object().name();
  std::from_chars(name.data(), name.data() + name.size(), number);
  myButtonNumber = number;
  const int state = Prefs::store().getInt("Level" + std::to_string(myButtonNumber), 0);
  auto paint = [this](int lit) {
    engine::UiImage* icons[] = {star1.get(), star2.get(), star3.get()};
    for (int i = 0; i < 3; ++i) {
      if (icons[i] != nullptr) {
        icons[i]->spritePath = i < lit ? star : noStar;
      }
    }
    show(text, true);
    show(locksprite, false);
  };
  // Level 1 is exempt, so a fresh store with no saved states still offers one playable level.
  if (state == 0 && myButtonNumber != 1) {
    if (thisButton) {
      thisButton->setInteractable(false);
    }
    show(text, false);
    show(locksprite, true);
    for (engine::UiImage* icon : {star1.get(), star2.get(), star3.get()}) {
      if (icon != nullptr) {
        icon->object().setActive(false);
      }
    }
  } else if (state >= 2 && state <= 4) {
    // Saved states 2 to 4 stand for one to three stars: state 3 lights two icons and leaves the
    // third with noStar.
    paint(state - 1);
  } else if (state == 1) {
    show(pingpong, true);
  }
}

// Looks at the saved state again on each enable, so a level that became the next one while the
// list was hidden gets its pulse. It only switches the pulse on.
void SelectLevelButtons::onEnable() {
  if (Prefs::store().getInt("Level" + std::to_string(myButtonNumber), 0) == 1) {
    show(pingpong, true);
  }
}

// Home-screen panels ----------------------------------------------------------------------------

void UnlockPanel::awake() {
  bindActions<UnlockPanel>(*this, {{"ShowPanel", &UnlockPanel::ShowPanel},
                                   {"HidePanel", &UnlockPanel::HidePanel},
                                   {"UnLockSkin", &UnlockPanel::UnLockSkin}});
}
void UnlockPanel::ShowPanel() {
  AdShow::AdCom();
  object().setActive(true);
}
void UnlockPanel::HidePanel() {
  AdShow::AdLevelChoose();
  object().setActive(false);
}

void GetCoinsPanel::awake() {
  bindActions<GetCoinsPanel>(*this, {{"ShowPanel", &GetCoinsPanel::ShowPanel},
                                     {"HidePanel", &GetCoinsPanel::HidePanel},
                                     {"GetCoins", &GetCoinsPanel::GetCoins}});
}
void GetCoinsPanel::ShowPanel() {
  AdShow::AdCom();
  object().setActive(true);
}
void GetCoinsPanel::HidePanel() {
  AdShow::AdLevelChoose();
  object().setActive(false);
}

}  // namespace game

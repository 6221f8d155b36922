// The car's buttons on the HUD and the two pedals. Three small rules live here: starting the
// engine pays once, fastening the belt pays once (neither again on a restart of the level, see
// one_off_coins.h), and driving off unbelted costs once.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/hud/driving_buttons.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_settings.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/night_tutorial.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Mode = ZelEnums::ChapterMode;

constexpr const char* kStopBlink = "StopHeadlightBlink";
constexpr double kBlinkHalfPeriod = 0.25;  // s
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kBlinkColour{0.96f, 0.85f, 0.0f, 1};

// An empty argument counts as a released pedal. The view is copied into a string because strtof
// needs a terminating null, which a string_view does not promise.
float pedalValue(std::string_view argument) {
  return argument.empty() ? 0.0f : std::strtof(std::string(argument).c_str(), nullptr);
}

// The picture of a car button: its icon child, or the button's own image when it has none.
engine::UiImage* iconOf(engine::Object& button) {
  if (engine::Object* icon = button.findChild("Icon")) {
    return icon->get<engine::UiImage>();
  }
  return button.get<engine::UiImage>();
}

void setIcon(engine::Object& button, const std::string& path) {
  if (engine::UiImage* image = iconOf(button)) {
    image->sprite.reset();
    image->spritePath = path;
  }
}

void setButtonPicture(const engine::Ref<engine::Button>& button, const std::string& path) {
  if (button) {
    setIcon(button->object(), path);
  }
}

// True in levels 1 to kFirstSlowLessons of the PRAVEL mode; both pedals then halve the drive they
// send to the car.
bool slowLesson() {
  GameManager* gm = GameManager::gameManager;
  return ZelGameConstants::run.curMode == Mode::PRAVEL && gm != nullptr &&
         gm->thisLevelNumber >= 1 && gm->thisLevelNumber <= UIManager::kFirstSlowLessons;
}

}  // namespace

// These strings are the names the handlers are called by. kStopBlink is a shared constant because
// BlinkHeadlightsButton() invokes the same name later.
void UIManager::bindCarButtonActions() {
  action("Accelerator", [this](std::string_view value) { Accelerator(pedalValue(value)); });
  action("Brake", [this](std::string_view value) { Brake(pedalValue(value)); });
  action("StartEngine", [this](std::string_view) { StartEngine(); });
  action("SeatBelt", [this](std::string_view) { SeatBelt(); });
  action("ToggleHeadlights", [this](std::string_view) { ToggleHeadlights(); });
  action("ToggleUpperDipper", [this](std::string_view) { ToggleUpperDipper(); });
  action("SwitchGear", [this](std::string_view) { SwitchGear(); });
  action(kStopBlink, [this](std::string_view) { StopHeadlightBlink(); });
}

// True in the first night level with drive 1, and a drive that was never stored counts as 1. It
// silences only the notifications: coins are still paid and fined.
bool UIManager::nightTutorialQuiet() const {
  GameManager* gm = manager();
  const int drive = HudSettings::drive.has() ? HudSettings::drive.get() : 1;
  return drive == 1 && ZelGameConstants::run.curMode == Mode::NIGHT && gm != nullptr &&
         gm->thisLevelNumber == 1;
}

// Used by both pedals: the engine counts as running and its button is locked, but the start reward
// is not paid, as only StartEngine() pays it.
void UIManager::startEngineQuietly() {
  engineStarted = true;
  setButtonPicture(engineButton, engineStartedSprite);
  if (engineButton) {
    engineButton->setInteractable(false);
  }
}

// Settles the belt once. seatBeltRewarded means settled either way, by reward or by fine, so a
// belt fastened after the fine earns nothing and a second pedal press costs nothing more.
void UIManager::settleBelt() {
  if (seatBeltRewarded) {
    return;
  }
  if (!seatBeltOn) {
    const int penalty = ZelGameConstants::PutSeatBeltCoinsPenalty.get();
    const int balance = ScoreManager::GetCoinBalance();
    // A fine never takes the balance below 0.
    ScoreManager::AddCoins(std::max(balance - penalty, 0) - balance);
    Prefs::save();
    ZelGameConstants::run.noOfRulesNotFollowed += 1;
    if (!nightTutorialQuiet()) {
      ShowRewardPenaltyNotification(
          -penalty, AdShow::AdFanYi("你必须系好安全带!!", "you have to put the seat belts on!!"));
    }
  }
  seatBeltRewarded = true;
}

void UIManager::Accelerator(float value) {
  hud::show(tutorialPanel, false);
  startEngineQuietly();
  // Has to be read before settleBelt(), which sets seatBeltRewarded and would make this false
  // every time.
  const bool owedPenalty = !seatBeltRewarded && !seatBeltOn;
  settleBelt();
  GameManager* gm = manager();
  if (owedPenalty && gm != nullptr) {
    gm->totalCreditsDeducted += ZelGameConstants::PutSeatBeltCoinsPenalty.get();
  }
  driveForward(value);
}

void UIManager::driveForward(float value) {
  HudCar* car = hudCar();
  if (car == nullptr) {
    return;
  }
  // A value at or below the threshold counts as letting go and sends 0, even without a level
  // manager, so the car is not left accelerating.
  if (value <= kPedalThreshold) {
    car->CarAccelForward(0);
    return;
  }
  if (manager() == nullptr) {
    return;
  }
  // The amount does not follow the pedal beyond the threshold: a pedal is on or off.
  float drive = car->speedMultiplier() * kForwardDrive;
  if (slowLesson()) {
    drive *= 0.5f;
  }
  car->CarAccelForward(drive);
}

void UIManager::Brake(float value) {
  hud::show(tutorialPanel, false);
  startEngineQuietly();
  settleBelt();
  HudCar* car = hudCar();
  if (car == nullptr || manager() == nullptr) {
    return;
  }
  // Unlike the accelerator, the brake follows the pedal's value, so a release with 0 needs no case
  // of its own.
  float back = car->speedMultiplier() * value;
  if (slowLesson()) {
    back *= 0.5f;
  }
  car->CarAccelBack(back);
}

void UIManager::ReleasePedals() {
  // The game's own release: no engine start, no belt booking, only the car and the widgets.
  if (HudCar* car = hudCar()) {
    car->CarAccelForward(0);
    car->CarAccelBack(0);
  }
  // The widgets are let go as well as the car, so a pedal does not stay pressed on screen. Either
  // may be missing.
  for (DrivingButtons* pedal : {acceleratorPedal(), brakePedal()}) {
    if (pedal != nullptr) {
      pedal->letGo();
    }
  }
}

// Books one reward in three places: the saved balance, the level's total if there is a manager,
// and CoinsEarned. Only the message depends on the night tutorial.
void UIManager::payCoins(int amount, std::string_view chinese, std::string_view english) {
  ScoreManager::AddCoins(amount);
  Prefs::save();
  if (!nightTutorialQuiet()) {
    ShowRewardPenaltyNotification(amount, AdShow::AdFanYi(chinese, english));
  }
  if (GameManager* gm = manager()) {
    gm->totalCreditsEarned += amount;
  }
  ZelGameConstants::CoinsEarned.add(amount);
}

// The scene's name identifies the level in OneOffCoins. It is empty without a manager or a scene,
// and callers that pay must allow for that.
std::string UIManager::levelKey() const {
  const GameManager* gm = manager();
  const engine::Scene* scene = gm != nullptr ? gm->object().scene() : nullptr;
  return scene != nullptr ? scene->name() : std::string();
}

// Pays unless this level has already paid this kind. With an empty level key it pays but marks
// nothing, since one shared empty key would block the reward for other levels.
void UIManager::payOneOff(OneOffCoins::Kind kind, int amount, std::string_view chinese,
                          std::string_view english) {
  const std::string level = levelKey();
  if (!level.empty() && OneOffCoins::paid(level, kind)) {
    return;
  }
  payCoins(amount, chinese, english);
  if (!level.empty()) {
    OneOffCoins::markPaid(level, kind);
  }
}

void UIManager::SetGameWon(bool won) {
  bGameWon = won;
  if (won) {
    // Clears both kinds for the level, so its next drive can earn them again.
    OneOffCoins::levelWon(levelKey());
  }
}

// The first press turns the flag on, locks the button and pays through payOneOff(). A call while
// the engine runs takes the lower path, where both pedal calls set the flag back to true and also
// settle the belt, so an unbelted driver can be fined there.
void UIManager::StartEngine() {
  engineStarted = !engineStarted;
  spdlog::info("Engine values: {}", engineStarted);
  if (engineStarted) {
    setButtonPicture(engineButton, engineStartedSprite);
    if (engineButton) {
      engineButton->setInteractable(false);
    }
    payOneOff(OneOffCoins::Kind::Engine, ZelGameConstants::EngineStartReward.get(), "发动机已启动!",
              "Engine Started!");
    return;
  }
  setButtonPicture(engineButton, engineStoppedSprite);
  // Releasing the pedals as the player would: the accelerator's release starts the engine
  // again, so an engine once running stays running.
  Accelerator(0);
  Brake(0);
}

// The flag flips on each call, but the achievement and the locked button belong to fastening only.
// Once fastened through its button, the belt can't be undone there.
void UIManager::SeatBelt() {
  seatBeltOn = !seatBeltOn;
  if (seatBeltOn) {
    if (const auto& unlock = hudLinks().unlockAchievement) {
      unlock(ZelGameConstants::ACH_Safety_First);
    }
  }
  if (seatBeltButton) {
    setIcon(seatBeltButton->object(), seatBeltOn ? seatBeltOnSprite : seatBeltOffSprite);
    if (auto* button = seatBeltButton->object().get<engine::Button>(); button && seatBeltOn) {
      button->setInteractable(false);
    }
  }
  if (!seatBeltRewarded) {
    payOneOff(OneOffCoins::Kind::Belt, ZelGameConstants::PutSeatBeltCoinsReward.get(),
              "安全带已系好!", "Seat belt is On!");
    // Set even when payOneOff() declined because the level had paid before a restart: the belt is
    // settled, so settleBelt() will not fine this drive.
    seatBeltRewarded = true;
  }
}

void UIManager::ToggleHeadlights() {
  HudCar* car = hudCar();
  headlightsOn = !headlightsOn;
  if (car != nullptr) {
    car->HeadlightsOn(headlightsOn);
  }
}

void UIManager::ToggleUpperDipper() {
  // The tutorial counts the press whether or not there is a car to switch.
  if (NightTutorial* tutorial = nightTutorial()) {
    tutorial->UpdateText();
  }
  if (HudCar* car = hudCar()) {
    car->ToggleUpperDipper();
  }
}

void UIManager::SwitchGear() {
  // currentGear is 0 for forward and 1 for reverse. The car, both gear pictures and the field all
  // follow this one value, so they change together.
  const bool toReverse = currentGear == 0;
  if (HudCar* car = hudCar()) {
    car->setReverseGearActive(toReverse);
  }
  hud::show(gearOn, !toReverse);
  hud::show(gearReverse, toReverse);
  currentGear = toReverse ? 1 : 0;
}

// States 0 and 1 are the two lit states, each with its own picture, and 2 is off. Any other value
// returns early and leaves both the button and the cameras as they were.
void UIManager::UpdateHeadlightButton(int state) {
  const std::string* picture = state == 0   ? &headlightUpper
                               : state == 1 ? &headlightDipper
                               : state == 2 ? &headlightOff
                                            : nullptr;
  if (picture == nullptr) {
    return;
  }
  hud::setPicture(headlightButtonImage, *picture);
  if (const auto& setHeadlights = hudLinks().cameras.setHeadlightsOn) {
    setHeadlights(state != 2);
  }
}

void UIManager::BlinkHeadlightsButton() {
  // The flag keeps a second call from starting a second loop, which would fight over the colour.
  // The stop is scheduled on each call all the same.
  if (!headlightBlinking_) {
    headlightBlinking_ = true;
    // The HUD is passed as a parameter, not captured: a coroutine keeps copies of its parameters,
    // references included, but not of the lambda's captures, and this temporary lambda is gone
    // before the first wait ends.
    startRoutine([](UIManager& hud) -> engine::Routine {
      bool lit = false;
      // Tested before each repaint, so once the flag is off the loop ends without painting over
      // the white that StopHeadlightBlink() set.
      while (hud.headlightBlinking_) {
        lit = !lit;
        if (hud.headlightButtonImage) {
          hud.headlightButtonImage->color = lit ? kBlinkColour : kWhite;
        }
        co_await engine::WaitSeconds{kBlinkHalfPeriod};
      }
    }(*this));
  }
  invoke(kStopBlink, kHeadlightBlinkSeconds);
}

void UIManager::StopHeadlightBlink() {
  headlightBlinking_ = false;
  if (headlightButtonImage) {
    headlightButtonImage->color = kWhite;
  }
}

}  // namespace game

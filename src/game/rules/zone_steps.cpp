// The steps that every rule zone shares, in the order the violation protocol names them.
#include "game/rules/zone_steps.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/night_tutorial.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_control.h"

namespace game::zone {

namespace {

// These are the values isUpperHeadlight is compared with. They rise with the light, so one test
// below kHighBeam covers both off and dipped.
constexpr int kHeadlightsOff = 0;
constexpr int kDippedBeam = 1;
constexpr int kHighBeam = 2;

// Stores the balance exactly as given, with no lower bound. Charge relies on that to leave a
// negative value behind, and Clamp brings it back to 0.
void writeBalance(int balance) {
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, balance);
}

void showHint(const std::string& text) {
  GameManager* gm = manager();
  if (gm == nullptr || UIManager::ui == nullptr) {
    return;
  }
  // Overrides the five seconds that Flag sets by default, so a night hint stays for two.
  gm->notificationTime = kNightHintSeconds;
  UIManager::ui->ShowNotificationPanel(text, true);
}

}  // namespace

int RoadSignPenalty() {
  return ZelGameConstants::RoadSignsCoinsPenalty.get();
}

int TrafficSignalPenalty() {
  return ZelGameConstants::TrafficSignalsCoinsPenalty.get();
}

int RoadSignReward() {
  return ZelGameConstants::RoadSignsCoinsReward.get();
}

int BlinkerReward() {
  return ZelGameConstants::BlinkersCoinsReward.get();
}

GameManager* manager() {
  return GameManager::gameManager;
}

bool hudRuns() {
  return UIManager::ui != nullptr;
}

bool isPlayerCar(const engine::Collider& collider) {
  return collider.object().tag() == kCarTag;
}

// Looks for the controller on the car's own object first and only then among its children. Callers
// must expect null: there may be no level, no car, or a car without a controller.
VehicleControl* playerControl() {
  GameManager* gm = manager();
  if (gm == nullptr || !gm->myCar) {
    return nullptr;
  }
  engine::Object& car = gm->myCar->object();
  if (auto* control = car.get<VehicleControl>()) {
    return control;
  }
  return car.getInChildren<VehicleControl>();
}

float playerSpeed() {
  GameManager* gm = manager();
  return gm != nullptr && gm->myCar ? gm->myCar->speed() : 0.0f;
}

void Say(const std::string& text, bool stern) {
  UIManager* hud = UIManager::ui;
  if (hud == nullptr) {
    return;
  }
  hud->ShowNotificationPanel(text, false);
  const std::string& face = stern ? hud->angryFace : hud->happyFace;
  // With no picture configured for this mood the message still appears, and the instructor keeps
  // the face already shown.
  if (!face.empty()) {
    hud::setPicture(hud->instructorFace, face);
  }
}

// A balance of 100 charged 250 is stored as -150, which the next Clamp turns into 0.
void Charge(int amount) {
  // Widened so that a balance near the 32-bit limit cannot wrap; Clamp takes care of below 0.
  const long long balance = static_cast<long long>(ScoreManager::GetCoinBalance()) - amount;
  const long long lowest = std::numeric_limits<int>::min();
  writeBalance(static_cast<int>(std::max(balance, lowest)));
}

// A balance of exactly 0 also returns true, so the result means "no coins left", not "the charge
// was larger than the balance".
bool Clamp() {
  if (ScoreManager::GetCoinBalance() <= 0) {
    writeBalance(0);
    return true;
  }
  return false;
}

void Tally(int amount) {
  if (GameManager* gm = manager()) {
    gm->totalCreditsDeducted += amount;
  }
}

// Raises two counters: the shared one in the run state, and the one behind zoneCounts that only
// this step raises.
void Count() {
  ZelGameConstants::run.noOfRulesNotFollowed += 1;
  zoneCounts() += 1;
}

int& zoneCounts() {
  // A local static lives as long as the process. Nothing here sets it back, but the returned
  // reference lets a caller do so.
  static int counted = 0;
  return counted;
}

void PopUp(int signedAmount, std::string_view reason) {
  if (UIManager::ui != nullptr) {
    UIManager::ui->ShowRewardPenaltyNotification(signedAmount, reason);
  }
}

void Flag(int notificationSeconds) {
  // This counter rises even without a level manager; the rule flag and the message time need one.
  GameConstants::run.signaldemage += 1;
  if (GameManager* gm = manager()) {
    gm->ignoredRule = true;
    gm->notificationTime = notificationSeconds;
  }
}

void Redraw() {
  if (UIManager::ui != nullptr) {
    UIManager::ui->UpdateDamage();
  }
}

void LoseCheck() {
  GameManager* gm = manager();
  // Despite its name, currentDamage holds the lives left, so LoseAllLives has to run before this
  // test. While isReviveOn is set the game state stays as it is.
  if (gm != nullptr && gm->currentDamage <= 0 && !GameConstants::run.isReviveOn) {
    gm->currentGameState = GameManager::AllGameStates::GAMELOSE;
  }
}

void LoseAllLives() {
  if (GameManager* gm = manager()) {
    gm->currentDamage = 0;
  }
}

NightHintTexts NightHintTexts::make() {
  return {
      AdShow::AdFanYi("打开车头灯以避免事故！", "SWITCH ON YOUR HEADLIGHTS TO AVOID ACCIDENTS!"),
      AdShow::AdFanYi("把车头灯切换到远光，看清路标！",
                      "SWITCH YOUR HEADLIGHTS TO HIGH BEAM FOR A CLEAR VIEW OF THE ROAD SIGNS!")};
}

void NightHints(const NightHintTexts& texts) {
  if (ZelGameConstants::run.curMode != ZelEnums::ChapterMode::NIGHT) {
    return;
  }
  VehicleControl* car = playerControl();
  if (car == nullptr) {
    return;
  }
  // Off asks for the lights and dipped asks for the high beam. Either one also blinks the button
  // below; on high beam only the tutorial pop-up is hidden.
  if (car->isUpperHeadlight == kHeadlightsOff) {
    showHint(texts.switchOn);
  }
  if (car->isUpperHeadlight == kDippedBeam) {
    showHint(texts.highBeam);
  }
  if (GameManager* gm = manager()) {
    if (auto* tutorial = gm->world().findComponent<NightTutorial>()) {
      tutorial->HidePopUp();
    }
  }
  if (car->isUpperHeadlight < kHighBeam && UIManager::ui != nullptr) {
    UIManager::ui->BlinkHeadlightsButton();
  }
}

void Reward(int amount, std::string_view text) {
  ScoreManager::AddCoins(amount);
  if (GameManager* gm = manager()) {
    gm->totalCreditsEarned += amount;
  }
  ZelGameConstants::CoinsEarned.add(amount);
  PopUp(amount, text);
}

// Clamp comes last, so the store may be negative while Count and PopUp run. With 30 coins and a
// fine of 50 the store holds -20, the pop-up shows -50, and the balance ends at 0.
void Fine(int amount, std::string_view reason) {
  Charge(amount);
  Count();
  PopUp(-amount, reason);
  Clamp();
}

void Violation(int amount, std::string_view reason) {
  Charge(amount);
  Clamp();
  // Tally takes the full amount, even when the balance held less and Clamp cut it to 0.
  Tally(amount);
  Count();
  PopUp(-amount, reason);
  Flag();
  Redraw();
  // None of these steps takes a life, so the level is lost here only if the lives were already at
  // 0.
  LoseCheck();
}

}  // namespace game::zone

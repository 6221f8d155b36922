/*
 * Runs the win screen from the level's result to the next scene. awake() publishes the instance
 * and sets the counter to the balance before the level; start() then fills in coins, stars and
 * caption and may queue a paid mode offer. The XP panel calls StartCoinAnim(), which starts a
 * counting routine, and update() prints either the counter or the real balance depending on
 * coinsUpdated. An offer waits in chapterToUnlock until the XP panel is gone, and the popup
 * handlers read that string to know which card and price are meant. The remaining handlers log,
 * set run flags and load scenes.
 */
#include "game/screens/interim_screen.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/garage/car_catalogue.h"
#include "game/host/platform_services.h"
#include "game/level/level_data_manager.h"
#include "game/screens/actions.h"
#include "game/screens/chapter_select.h"
#include "game/screens/last_level.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/sound/ui_sounds.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
using FreeDrive = ZelGameConstants::FreeDriveMode;
// Indexes into enoughCoinsUnlockChapterPopup, so the scene's two cards must be in this order.
constexpr int kNight = 0;
constexpr int kChallenges = 1;

}  // namespace

// Only the registered screen clears the pointer, so destroying a second one leaves the first
// reachable.
InterimScreen::~InterimScreen() {
  if (instance == this) {
    instance = nullptr;
  }
}

void InterimScreen::awake() {
  // Registered at creation, so the XP panel finds it whatever order the two start in.
  if (instance == nullptr) {
    instance = this;
  }
  bindButtons();
  action("StartCoinAnim", [this](std::string_view) { StartCoinAnim(false, 0); });
  // The counter starts from the balance before this level, so the run upward shows what was won.
  score = LastLevel().oldCoinsBalance;
  if (coinBalanceText) {
    coinBalanceText->text = std::to_string(score);
  }
}

void InterimScreen::bindButtons() {
  bindActions<InterimScreen>(
      *this, {{"ShowEndScreen", &InterimScreen::ShowEndScreen},
              {"Replay", &InterimScreen::Replay},
              {"OpenGarage", &InterimScreen::OpenGarage},
              {"OpenStore", &InterimScreen::OpenStore},
              {"DailyRewardButton", &InterimScreen::DailyRewardButton},
              {"DoubleCoins", &InterimScreen::DoubleCoins},
              {"ChapterUnlockPopupLater", &InterimScreen::ChapterUnlockPopupLater},
              {"ChapterUnlockPopupDriveNow", &InterimScreen::ChapterUnlockPopupDriveNow}});
}

void InterimScreen::start() {
  UiSounds::Play(UiSounds::Cue::Win);
  auto& run = ZelGameConstants::run;
  ZelGameConstants::GamePlayWinCounter.add(1);
  coinsToAdd = LevelCoinsWon();
  if (earnedCoins) {
    earnedCoins->text = std::to_string(coinsToAdd);
  }
  run.totalCoinsRewarded = ZelGameConstants::GetDoubleCoinAmount(
      coinsToAdd, [this](int low, int high) { return world().random().range(low, high); });
  priceRange = ZelGameConstants::InterimScreenCarPriceRange.get();
  buildCarFlags();
  offerChapter();
  starsAndCaption();
  const std::string chapter = TimingChapterName();
  // TimingChapterName() is empty outside the Pravel, challenges and night modes, and then no
  // timing is logged.
  if (!chapter.empty()) {
    const std::string level = std::to_string(LastLevel().thisLevelNumber);
    GAHelper::LogTiming(chapter, run.Level_win_lose ? "win" : "", level,
                        MillisecondsSinceLevelStart(), level);
  }
  // The double-coins video needs something that serves it.
  if (RewardVideoButton) {
    RewardVideoButton->setInteractable(static_cast<bool>(screenLinks().showRewardedVideo));
  }
}

// Pairs the stored flags with the cars that are not asset bundles, in catalogue order. The stored
// index moves only when a flag is taken: for cars A, B (a bundle) and C with flags {true, false},
// A gets true and C gets false. Cars beyond the stored flags get no entry, and without a catalogue
// the list stays empty.
void InterimScreen::buildCarFlags() {
  CarPopUpshown.clear();
  const std::vector<bool> stored = ZelGameConstants::isCarUnlockPopUpShown.get();
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  if (catalogue == nullptr) {
    return;
  }
  std::size_t next = 0;
  for (const auto& car : catalogue->SortedDynamicCars) {
    if (car.IsAssetBundle || next >= stored.size()) {
      continue;
    }
    CarPopUpshown.push_back(stored[next++]);
  }
}

// Night is tested first, so it wins when both modes qualify; challenges can then come up on a
// later win, once the night offer is marked as shown. A balance equal to the price offers nothing,
// because the comparison is strict.
std::string InterimScreen::OfferFor(int balance) {
  if (balance > ZelGameConstants::UnlockNight_Coins.get() &&
      !ZelGameConstants::UnlockPopupShownNight.get() && !ZelGameConstants::NightUnlocked.get()) {
    return "night";
  }
  if (balance > ZelGameConstants::UnlockChallenges_Coins.get() &&
      !ZelGameConstants::UnlockPopupShownChallenges.get() &&
      !ZelGameConstants::ChallengesUnlocked.get()) {
    return "challenge";
  }
  return {};
}

void InterimScreen::offerChapter() {
  chapterToUnlock = OfferFor(ScoreManager::GetCoinBalance());
  if (chapterToUnlock.empty()) {
    return;
  }
  // The shown flag is set here, before the card opens, so the offer stays one-time even if the
  // player leaves during the wait.
  const bool isNight = chapterToUnlock == "night";
  (isNight ? ZelGameConstants::UnlockPopupShownNight : ZelGameConstants::UnlockPopupShownChallenges)
      .set(true);
  const int price =
      (isNight ? ZelGameConstants::UnlockNight_Coins : ZelGameConstants::UnlockChallenges_Coins)
          .get();
  const auto& text = isNight ? chapterUnlockNightText : chapterUnlockChallengesText;
  if (text) {
    text->text = "Unlock this mode with " + std::to_string(price) + " coins";
  }
  startRoutine(offerAfterLevelUp());
}

engine::Routine InterimScreen::offerAfterLevelUp() {
  // The XP panel decides in its own start whether a level-up shows, so look once both screens
  // have started; a level-up is celebrated first, and the offer follows when its panel closes,
  // never one card over the other.
  co_await engine::NextFrame{};
  co_await engine::WaitUntil{[this] { return !(XPPanel && XPPanel->activeInHierarchy()); }};
  // The offer may have been cleared during the wait, and without this check an empty string would
  // open the challenges card.
  if (chapterToUnlock.empty()) {
    co_return;
  }
  show(enoughCoinsUnlockChapterPopup[chapterToUnlock == "night" ? kNight : kChallenges], true);
  show(carCamera, false);
}

std::string InterimScreen::CaptionFor(int stars) {
  std::string caption = AdShow::AdFanYi("完美！", "SUPERB!");
  if (stars > 0) {
    caption = AdShow::AdFanYi("干得好！", "GOOD JOB!");
  }
  if (stars > 1) {
    caption = AdShow::AdFanYi("很棒！", "GREAT!");
  }
  if (stars > 2) {
    caption = AdShow::AdFanYi("完美！", "SUPERB!");
  }
  return caption;
}

void InterimScreen::starsAndCaption() {
  const auto& run = ZelGameConstants::run;
  for (std::size_t i = 0; i < star.size(); ++i) {
    show(star[i], run.Level_win_lose);
    // The stars of the win light up, the ones missed stay dark.
    auto* image = star[i] ? star[i]->get<engine::UiImage>() : nullptr;
    // With 2 stars, indexes 0 and 1 get the won picture and index 2 the missed one. An empty
    // StarON leaves the pictures as they are.
    if (image != nullptr && !StarON.empty()) {
      image->spritePath = static_cast<int>(i) < run.currentStarCount ? StarON : StarOff;
    }
  }
  if (captionText) {
    captionText->text = CaptionFor(run.currentStarCount);
  }
}

void InterimScreen::update() {
  if (coinBalanceText) {
    coinBalanceText->text = std::to_string(coinsUpdated ? ScoreManager::GetCoinBalance() : score);
  }
}

// Starts the counter toward target, where 0 stands for the current balance. isXpAnim is for a run
// that follows a finished one: it drops coinsUpdated, so update() shows the moving score again
// instead of the balance.
void InterimScreen::StartCoinAnim(bool isXpAnim, int target) {
  if (isXpAnim) {
    coinsUpdated = false;
  }
  const bool xpShowing = XPPanel && XPPanel->activeInHierarchy();
  if (!xpShowing) {
    show(earnedCoinsAnimation, true);
  }
  if (target == 0) {
    target = ScoreManager::GetCoinBalance();
  }
  // Raised before the routine starts, so a run still counting sees a different number and stops
  // instead of both writing score.
  ++runId_;
  startRoutine(countCoins(target));
}

// Interpolates linearly from the score at the start of the run: from 1000 to 1250 over 5 seconds,
// 2 seconds give t = 0.4 and a score of 1100. A duration of 0 skips the loop and lands on the
// target at once.
engine::Routine InterimScreen::countCoins(int target) {
  const int run = runId_;
  const int from = score;
  double elapsed = 0;
  while (elapsed < duration) {
    if (run != runId_) {
      co_return;  // a newer run took over the counter
    }
    const double t = elapsed / duration;
    score = static_cast<int>(from + (target - from) * t);
    co_await engine::NextFrame{};
    elapsed += world().time().deltaTime;
  }
  if (run == runId_) {
    score = target;
    coinsUpdated = true;
  }
}

void InterimScreen::ShowEndScreen() {
  AdShow::AdWin();
  world().loadScene("GameOver");
}

void InterimScreen::Replay() {
  const auto& run = ZelGameConstants::run;
  const int level = LastLevel().thisLevelNumber;
  std::string category = run.curMode == Mode::NIGHT ? "Replay Level Night "
                         : run.isMissionMode        ? "Replay Level Mission "
                                                    : "Replay Level Pravel ";
  GAHelper::LogEvent(category + std::to_string(level), "Source", "Interim Screen", 1);
  if (run.isPlayingFreeDrive) {
    static constexpr const char* kScenes[] = {"roadsigns", "roadsigns_dusk", "roadsigns_night"};
    // The mode's value is the index, so kScenes must keep the order of FreeDriveMode and cover its
    // values.
    world().loadScene(kScenes[static_cast<int>(run.CurFreeDriveMode)]);
    world().loadScene("Level_free", engine::LoadMode::Additive);
    // The stars of a free drive come with their own scene; a replay without it has none.
    world().loadScene("StarSpawn", engine::LoadMode::Additive);
  } else if (LevelDataManager::instance != nullptr) {
    LevelDataManager::instance->RestartLevel(level);
  }
  if (screenLinks().checkForInterstitial) {
    screenLinks().checkForInterstitial();
  }
}

void InterimScreen::OpenGarage() {
  // Taps up to and including 3.0 seconds after the load are dropped without a log entry.
  if (world().time().timeSinceLevelLoad <= kGarageLockSeconds) {
    return;
  }
  auto& run = ZelGameConstants::run;
  run.GarageFromLevelEnd = true;
  run.garageComingFrom = "Interim Screen";
  GAHelper::LogEvent("Open Garage", "Source", "Interim Screen", 1);
  world().loadScene("Garage");
}

void InterimScreen::OpenStore() {
  AdShow::AdInGame();
  auto& run = ZelGameConstants::run;
  run.storeComingFrom = "Interim Screen";
  run.gameState = GameStates::STORE;
  world().loadScene("Store", engine::LoadMode::Additive);
}

void InterimScreen::DailyRewardButton() {
  auto& run = ZelGameConstants::run;
  run.isRewardedScreenOpen = true;
  run.ShowingDailyRewardsFromFreeGift = true;
  if (screenLinks().showDailyRewards) {
    screenLinks().showDailyRewards();
  }
}

void InterimScreen::DoubleCoins() {
  auto& run = ZelGameConstants::run;
  run.isDoubleCoin = true;
  if (platformServices().device.online) {
    GAHelper::LogEvent("Watch a Video", "Tapped");
    run.doubleCoins = true;
    if (screenLinks().showRewardedVideo) {
      screenLinks().showRewardedVideo();
    }
    return;
  }
  GAHelper::LogEvent("Double coins", ZelGameConstants::GetCurrentChapterFormattedString(),
                     "No Internet", 1);
  ShowNoInternetAlert();
}

// Leaves chapterToUnlock set; a caller that ends the offer must clear it after this call, because
// the string selects the card to hide.
void InterimScreen::ChapterUnlockPopupLater() {
  const bool isNight = chapterToUnlock == "night";
  if (!chapterToUnlock.empty()) {
    show(enoughCoinsUnlockChapterPopup[isNight ? kNight : kChallenges], false);
  }
  show(carCamera, true);
}

// Buys the offered mode with coins and goes to its level list. The balance is read again at the
// tap: with a price of 500, a balance of 500 closes the card unpaid, while 501 pays and leaves 1.
void InterimScreen::ChapterUnlockPopupDriveNow() {
  auto& run = ZelGameConstants::run;
  if (chapterToUnlock != "night" && chapterToUnlock != "challenge") {
    return;  // already bought from this offer: a second tap pays nothing
  }
  const bool isNight = chapterToUnlock == "night";
  const auto& priceSetting =
      isNight ? ZelGameConstants::UnlockNight_Coins : ZelGameConstants::UnlockChallenges_Coins;
  const int price = priceSetting.get();
  const int balance = ScoreManager::GetCoinBalance();
  // The offer opened while the balance was more than the price; it must still be when paid.
  if (balance <= price) {
    ChapterUnlockPopupLater();
    chapterToUnlock.clear();
    return;
  }
  run.gameState = GameStates::LEVEL_SELECT;
  const Mode from = run.curMode;
  const std::string level = ZelGameConstants::lastPlayedLevel.get();
  // Only a purchase made from one of the other two modes named here is logged by level. With level
  // "12" in challenges, buying night logs "Mission - 12 : Interim - Night - " followed by the
  // split.
  if (isNight && (from == Mode::PRAVEL || from == Mode::CHALLENGES)) {
    const std::string split = ZelGameConstants::IsCoinsBought(price);
    GAHelper::LogEvent("Coin Spent Level Wise",
                       std::string(from == Mode::PRAVEL ? "Pravel - " : "Mission - ") + level +
                           " : Interim - Night - " + split,
                       std::to_string(price), 1);
  } else if (!isNight && (from == Mode::PRAVEL || from == Mode::NIGHT)) {
    const std::string split = ZelGameConstants::IsCoinsBought(price);
    GAHelper::LogEvent("Coin Spent Level Wise",
                       std::string(from == Mode::PRAVEL ? "Pravel - " : "Night - ") + level +
                           " : Interim - Missions - " + split,
                       std::to_string(price), 1);
  }
  // Emptied before the payment, so a second tap returns at the top instead of charging again;
  // isNight already holds the choice.
  chapterToUnlock.clear();
  run.curMode = isNight ? Mode::NIGHT : Mode::CHALLENGES;
  (isNight ? ZelGameConstants::NightUnlocked : ZelGameConstants::ChallengesUnlocked).set(true);
  run.isMissionMode = !isNight;
  ScoreManager::AddCoins(-price);
  // Saved after both the unlock and the deduction, so the stored state has the two together.
  Prefs::save();
  const char* category = isNight ? "Unlock Night " : "Unlock Missions ";
  GAHelper::LogEvent(category, ChapterSelect::ProgressText(), std::to_string(price), 1);
  GAHelper::LogEvent(category, "Source", "Upsell Popup", 1);
  world().loadScene(isNight ? "LevelSelect_night" : "LevelSelect_missions");
}

}  // namespace game

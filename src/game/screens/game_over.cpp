/*
 * Sets up the end screen and reports the finished run to analytics. awake() claims the shared
 * instance, binds the buttons and logs the end; start() then fills the screen in a fixed order,
 * reading the outcome from ZelGameConstants::run and LastLevel(). won() or lost() runs after
 * gateNext(), because a loss may reopen the next button that gateNext() has just locked. The
 * pedestrian message comes later still, since it replaces what the outcome wrote. After that,
 * update() only keeps the balance current.
 */
#include "game/screens/game_over.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/level/game_manager.h"
#include "game/screens/actions.h"
#include "game/screens/grace_message.h"
#include "game/screens/last_level.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "platform/address_opener.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;

// An unset label is skipped, so callers can write to labels a scene doesn't have.
void write(const engine::Ref<engine::UiText>& text, const std::string& words) {
  if (text) {
    text->text = words;
  }
}
// Works byte by byte. The unsigned char parameter matters because std::toupper is undefined for
// negative values, which UTF-8 bytes would give where char is signed. In the default "C" locale
// those bytes come back unchanged, so Chinese text survives.
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
bool online() {
  return platformServices().device.online;
}
}  // namespace

GameOver::~GameOver() {
  // Only the registered instance clears the pointer; destroying a second screen must not
  // unregister the first.
  if (_inst == this) {
    _inst = nullptr;
  }
}

void GameOver::awake() {
  // The first screen to wake keeps the slot, and later ones leave it alone.
  if (_inst == nullptr) {
    _inst = this;
  }
  bindButtons();
  write(coinBalance, std::to_string(ScoreManager::GetCoinBalance()));
  logEnd();
}

void GameOver::bindButtons() {
  bindActions<GameOver>(*this, {{"Replay", &GameOver::Replay},
                                {"OpenNextLevel", &GameOver::OpenNextLevel},
                                {"OpenLevelSelect", &GameOver::OpenLevelSelect},
                                {"OpenChapterSelect", &GameOver::OpenChapterSelect},
                                {"Garage", &GameOver::Garage},
                                {"OpenStore", &GameOver::OpenStore},
                                {"OpenSettings", &GameOver::OpenSettings},
                                {"ShowFreeGift", &GameOver::ShowFreeGift},
                                {"FeedbackButton", &GameOver::FeedbackButton},
                                {"RateUs", &GameOver::RateUs},
                                {"DoubleCoins", &GameOver::DoubleCoins},
                                {"LoadVimo", &GameOver::LoadVimo},
                                {"DriveNowFreeDrive", &GameOver::DriveNowFreeDrive},
                                {"LaterFreeDrive", &GameOver::LaterFreeDrive}});
}

std::string GameOver::DurationBucket(double seconds) {
  static constexpr struct {
    double low, high;
    const char* label;
  } kBuckets[] = {{0, 30, "0 - 30"},       {31, 60, "31 - 60"},     {61, 90, "61 - 90"},
                  {91, 120, "91 - 120"},   {121, 150, "121 - 150"}, {151, 180, "151 - 180"},
                  {181, 210, "181 - 210"}, {211, 240, "211 - 240"}, {241, 270, "241 - 270"},
                  {270, 300, "270 - 300"}};
  for (const auto& bucket : kBuckets) {
    if (seconds >= bucket.low && seconds <= bucket.high) {
      return bucket.label;
    }
  }
  return "300+";
}

void GameOver::logEnd() {
  const auto& run = ZelGameConstants::run;
  const LastLevelView level = LastLevel();
  const std::string number = std::to_string(level.thisLevelNumber);
  // A win is reported as an empty result, not as a word of its own.
  const std::string result = run.Level_win_lose ? "" : "lose";
  const std::int64_t ms = MillisecondsSinceLevelStart();
  // An empty chapter name means there is no chapter timing to send; the free-drive events below
  // don't depend on it.
  if (const std::string chapter = TimingChapterName(); !chapter.empty()) {
    GAHelper::LogTiming(chapter, result, number, ms, number);
  }
  if (run.curMode != Mode::FREE) {
    return;
  }
  const std::string& variant = run.freeDriveModeString;
  // An unrecognised variant sends no "FD - " timing and falls back to "1" in the category: "Dusk"
  // gives "FD Dusk - End", anything else "FD 1 - End".
  const bool known = variant == "Day" || variant == "Dusk" || variant == "Night";
  if (known) {
    GAHelper::LogTiming("FD - " + variant, result, "", ms, number);
  }
  const std::string category = "FD " + (known ? variant : std::string("1")) + " - End";
  GAHelper::LogEvent(category, "Credits Deducted", std::to_string(level.totalCreditsDeducted), 1);
  GAHelper::LogEvent(category, "Credits Earned", std::to_string(level.totalCreditsEarned), 1);
  GAHelper::LogEvent(category, "Duration", DurationBucket(world().time().timeSinceLevelLoad), 1);
  GAHelper::LogEvent(category, "Revive", "Video", 1);
  GAHelper::LogEvent(category, "Closing Coin Balance",
                     std::to_string(ScoreManager::GetCoinBalance()), 1);
  GAHelper::LogRichEvent("FD - End", {});
}

void GameOver::start() {
  // Puts time back to normal speed, whatever scale the level left behind.
  world().setTimeScale(1);
  write(gracePlayMsg, GracePlaysMessage());
  if (gracePlayMsg) {
    // The message is about playing without a connection, so it is hidden while online, although
    // its text is written either way.
    gracePlayMsg->object().setActive(!online());
  }
  showDailyReward();
  logCoinsWon();
  placeCoinTexts();
  // Checked each time the screen starts, so the unlock is requested again while the balance stays
  // at 3000 or more. The link is optional and is tested before use.
  if (ScoreManager::GetCoinBalance() >= kExcellenceBalance && screenLinks().unlockAchievement) {
    screenLinks().unlockAchievement(ZelGameConstants::ACH_Mark_Of_Excellence);
  }
  const LastLevelView level = LastLevel();
  // Either sign of a free drive is enough: the finished level's own flag or the current mode.
  if (level.isFreeMode || ZelGameConstants::run.curMode == Mode::FREE) {
    for (auto& object : objectsToHideForFreeDrive) {
      show(object, false);
    }
    show(freeDriveButtonsPanel, true);
  }
  logPlays();
  // Must stay before lost(), which can make the button pressable again after enough losses; the
  // other way round, this lock would undo that.
  gateNext();
  if (ZelGameConstants::run.Level_win_lose) {
    won();
  } else {
    lost();
  }
  showStars();
  if (screenLinks().checkForInterstitial) {
    screenLinks().checkForInterstitial();
  }
  // Runs after won() or lost() to override them: it hides the damage text that lost() shows,
  // replaces "LEVEL FAILED!" and moves the text from y 31 to y -55 beside the picture.
  if (ZelGameConstants::run.gameOverByPedestrian) {
    show(damagedText, false);
    show(pedestrianPicture, true);
    write(LevelStatusText,
          AdShow::AdFanYi("哎哟！\n你撞到了行人。", "OUCH!\n YOU HIT A PEDESTRIAN."));
    if (LevelStatusText) {
      LevelStatusText->object().get<engine::UiRect>()->anchoredPosition = {9.4f, -55};
    }
  }
  logChapterEnd(level.thisLevelNumber);
  disableUnservedButtons();
}

void GameOver::showDailyReward() {
  // Without a DateMaster the day counts as 1, which keeps the button out of the day-30 rule below.
  const int day =
      DateMaster::instance != nullptr ? static_cast<int>(DateMaster::instance->returnDays()) : 1;
  // From day 30 on, the button goes once no reward is available. On day 29, or on day 30 with a
  // reward waiting, it stays and the blip shows whether there is something to collect.
  if (day >= 30 && !ZelGameConstants::DailyRewardAvailable()) {
    show(dailyRewardButton, false);
  } else {
    show(dailyRewardBlip, ZelGameConstants::run.isRewardAvailable && online());
  }
  // Being offline hides the button whatever the day, so this check follows the branch above.
  if (!online()) {
    show(dailyRewardButton, false);
  }
}

void GameOver::logCoinsWon() {
  const int coins = LevelCoinsWon();
  static constexpr const char* kEnd[] = {"End Level Pravel ", "End Level Challenges ",
                                         "End Level Night "};
  static constexpr const char* kWise[] = {"Pravel - ", "Challenges - ", "Night - "};
  // The mode's number indexes both tables, so their rows must keep the order of ChapterMode from
  // PRAVEL to NIGHT. The check against NIGHT keeps larger values out of the arrays, and those
  // modes are logged as free drive.
  const int mode = static_cast<int>(ZelGameConstants::run.curMode);
  const std::string last = ZelGameConstants::lastPlayedLevel.get();
  if (mode <= static_cast<int>(Mode::NIGHT)) {
    GAHelper::LogEvent(kEnd[mode] + std::to_string(LastLevel().thisLevelNumber), "Tapped");
    GAHelper::LogEvent("Coins Earned Level Wise", kWise[mode] + last + " : Coins Earned",
                       std::to_string(coins), 1);
  } else {
    GAHelper::LogEvent("Coins Earned Level Wise", "Free Drive : Coins Earned",
                       std::to_string(coins), 1);
  }
  GAHelper::LogEvent("Total Coins Earned", "Levels", std::to_string(coins), 1);
}

// With nothing earned the two figures move up into the space of the reward line; a loss shows
// none of them.
void GameOver::placeCoinTexts() {
  if (GameManager::run.totalCoinsEarnedInThisLevel == 0) {
    if (bonusEarnedText) {
      bonusEarnedText->object().get<engine::UiRect>()->anchoredPosition = {0, -9.7f};
    }
    if (coinsEarnedText) {
      coinsEarnedText->object().get<engine::UiRect>()->anchoredPosition = {0, 22.3f};
    }
    write(rewardText, "");
  }
  // Comes after the zero-coins case so that a loss blanks all three texts whether or not coins
  // were earned.
  if (!ZelGameConstants::run.Level_win_lose) {
    write(coinsEarnedText, "");
    write(bonusEarnedText, "");
    write(rewardText, "");
  }
}

void GameOver::logPlays() {
  GAHelper::LogRichEvent("End Screen", {});
  const int plays = ZelGameConstants::GamePlayCounter.get();
  // Every tenth play is reported, so 20 sends "Gplays - 20" while 21 sends nothing. A counter of 0
  // also passes the test.
  if (plays % 10 == 0) {
    GAHelper::LogEvent("Gameplays", std::to_string(plays), "", 1);
    GAHelper::LogRichEvent("Gplays - " + std::to_string(plays), {});
  }
}

void GameOver::logChapterEnd(int level) {
  // Reports level 1 and then the multiples of five: 1, 5, 10, 15. The mission flag alone picks
  // between the two chapter labels.
  if (level == 1 || level % 5 == 0) {
    const bool mission = ZelGameConstants::run.isMissionMode;
    GAHelper::LogRichEvent(std::string(mission ? "Chapter 2 Level End " : "Chapter 1 Level End ") +
                               std::to_string(level),
                           {});
  }
}

// A button whose video nothing can serve, or whose address is empty, is disabled.
void GameOver::disableUnservedButtons() {
  if (coinsMultiplierButton && !screenLinks().showRewardedVideo) {
    // The field refers to the whole object, so its Button part is looked up and may be absent.
    if (auto* button = coinsMultiplierButton->get<engine::Button>()) {
      button->setInteractable(false);
    }
  }
  if (RateUSButton && OutsideAddresses::get().storePage.empty()) {
    if (auto* button = RateUSButton->get<engine::Button>()) {
      button->setInteractable(false);
    }
  }
}

void GameOver::gateNext() {
  const LastLevelView level = LastLevel();
  if (!nextButton) {
    return;
  }
  // The button follows the level's own next level; after lesson 80 that is the level the
  // manager names, which ScoreManager's jump would not find.
  const bool open = ScoreManager::IsLevelUnlocked(level.nextLevelNumber);
  // This only ever locks. An open level leaves the button as the scene set it, and level 26 is
  // exempt whatever the unlock state says.
  if (!open && level.thisLevelNumber != kAlwaysOpenNext) {
    nextButton->setInteractable(false);
  }
}

std::string GameOver::WinText(int stars) {
  if (stars == 3) {
    return AdShow::AdFanYi("完美！\n太棒了！", "Superb!\nThat was great!");
  }
  if (stars == 2) {
    return AdShow::AdFanYi("注意\n道路标志！", "Watch out for \nthe road signs!");
  }
  // One star, none, or any other count ends up here.
  return AdShow::AdFanYi("仔细遵守规则！\n注意道路标志！",
                         "Follow rules carefully!\nFollow road signs!");
}

void GameOver::won() {
  show(damagedText, false);
  show(coinsMultiplierButton, true);
  // Upper-casing changes the English wording only; WinText() itself returns mixed case.
  write(LevelStatusText, upper(WinText(ZelGameConstants::run.currentStarCount)));
  if (LevelStatusText) {
    LevelStatusText->object().get<engine::UiRect>()->anchoredPosition = {0, 31};
  }
  // The icons are only made visible here; showStars() picks the lit or unlit picture afterwards.
  for (auto& icon : star) {
    if (icon) {
      icon->object().setActive(true);
    }
  }
  show(RateUSButton, false);
}

// Builds the key from the current mode and the next level: PRAVEL level 12 with next level 13
// gives the common key followed by "Level_1_13". The last level of a mode has no successor to
// unlock there, so the result is empty and the caller must store nothing.
std::string GameOver::RetryUnlockKey(int level, int nextLevel) {
  std::string prefix;
  switch (ZelGameConstants::run.curMode) {
    case Mode::PRAVEL:
      prefix = level == 80 ? "" : "Level_1_";
      break;
    case Mode::CHALLENGES:
      prefix = level == 25 ? "" : "Mission_1_";
      break;
    case Mode::NIGHT:
      prefix = level == 25 ? "" : "Night_1_";
      break;
    default:
      break;
  }
  if (prefix.empty()) {
    return {};
  }
  return std::string(ZelGameConstants::KEY_ISLEVELUNLOCKED) + prefix + std::to_string(nextLevel);
}

void GameOver::lost() {
  auto& run = ZelGameConstants::run;
  const LastLevelView level = LastLevel();
  ZelGameConstants::LostLevelCount.set(ZelGameConstants::LostLevelCount.get() + 1);
  const int retries = ZelGameConstants::DynamicRetryCount.get();
  // A retry count of -1 turns the help off. Otherwise, with a count of 3, the loss that brings the
  // counter to 3 opens the next level.
  if (retries != -1 && ZelGameConstants::LostLevelCount.get() >= retries) {
    // Restarting at -1 means the following loss brings the counter to 0.
    ZelGameConstants::LostLevelCount.set(-1);
    if (nextButton) {
      // Lifts the lock gateNext() may have set. It happens even when the key below is empty,
      // because the button and the stored unlock are separate.
      nextButton->setInteractable(true);
    }
    const std::string key = RetryUnlockKey(level.thisLevelNumber, level.nextLevelNumber);
    if (!key.empty()) {
      // Stored and saved at once, so the unlock lasts beyond this screen.
      Prefs::store().setInt(key, 1);
      Prefs::save();
    }
  }
  show(coinsMultiplierButton, false);
  show(damagedText, true);
  write(LevelStatusText, AdShow::AdFanYi("关卡失败！", "LEVEL FAILED!"));
  if (LevelStatusText) {
    LevelStatusText->size = kLostTextSize;
    LevelStatusText->object().get<engine::UiRect>()->anchoredPosition = {9.4f, 31};
  }
  for (auto& icon : star) {
    if (icon) {
      icon->object().setActive(false);
    }
  }
  show(RateUSButton, false);
  static constexpr const char* kLose[] = {"Lose Level Pravel ", "Lose Level Challenges ",
                                          "Lose Level Night "};
  const int mode = static_cast<int>(run.curMode);
  // Same bound as in logCoinsWon(): it protects the three-row table, and larger modes send no loss
  // events.
  if (mode <= static_cast<int>(Mode::NIGHT)) {
    const std::string category = kLose[mode] + std::to_string(level.thisLevelNumber);
    GAHelper::LogEvent(category, "Credits Deducted", std::to_string(level.totalCreditsDeducted), 1);
    GAHelper::LogEvent(category, "Credits Earned", std::to_string(level.totalCreditsEarned), 1);
    // A coin revive is logged with its price, otherwise as "0". The flag is then cleared so that a
    // later loss doesn't report the same revive again; the video flag below is treated alike.
    GAHelper::LogEvent(category, "Revive",
                       run.GA_ReviveUsedCoins ? std::to_string(ZelGameConstants::revive_Coins.get())
                                              : std::string("0"),
                       1);
    run.GA_ReviveUsedCoins = false;
    if (run.GA_ReviveUsedVideo) {
      GAHelper::LogEvent(category, "Revive", "Video", 1);
      run.GA_ReviveUsedVideo = false;
    }
    GAHelper::LogEvent(category, "closing coin balance",
                       std::to_string(ScoreManager::GetCoinBalance()), 1);
  }
}

void GameOver::showStars() {
  const int stars = ZelGameConstants::run.currentStarCount;
  // With no stars the pictures stay as they are.
  if (stars <= 0) {
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (star[i]) {
      // Two stars light indexes 0 and 1 and leave index 2 on the unlit picture.
      star[i]->spritePath = i < stars ? StarON : StarOff;
    }
  }
}

void GameOver::update() {
  // Rewritten on every update because the balance can change while the screen is open.
  write(coinBalance, std::to_string(ScoreManager::GetCoinBalance()));
}

}  // namespace game

// The home screen's unlock pop-ups: the four offers, coin and video unlocks, and the buttons
// that close the pop-ups or drive on.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/screens/actions.h"
#include "game/screens/chapter_select.h"
#include "game/screens/mode_unlock_popups.h"
#include "game/screens/screen_settings.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;

// "Unlock Challenge mode with 50000 coins\n or With XP Level 30\nFree Unlock?", in the run's
// language.
std::function<std::string(int, int)> xpOffer(std::string_view english, std::string_view chinese,
                                             const Setting<int>& xpGate) {
  // The returned function outlives this call. It keeps views of the two names, so they must be
  // string literals or live as long, and a reference to the XP setting, which is read each time
  // the text is built. A changed gate therefore shows in the next text. The first argument is not
  // used.
  return [english, chinese, &xpGate](int, int price) {
    const std::string p = std::to_string(price);
    const std::string x = std::to_string(xpGate.get());
    return AdShow::AdFanYi(
        "用 " + p + " 金币解锁" + std::string(chinese) + "\n或达到经验等级 " + x +
            "\n即可免费解锁！",
        std::string(english) + p + " coins\n or With XP Level " + x + "\nFree Unlock?");
  };
}

void logSpend(const char* popup, const char* spendPrefix, int price) {
  // The result of IsCoinsBought is appended to the prefix, so the spend event's name carries both
  // the mode and that result.
  const std::string split = ZelGameConstants::IsCoinsBought(price);
  GAHelper::LogEvent(popup, "Enough Coins", "Unlock Now", 1);
  GAHelper::LogEvent("Total Spend Coins", std::string(spendPrefix) + split, std::to_string(price),
                     1);
}

void hide(ModeUnlockPopups* popups) {
  if (popups != nullptr) {
    popups->HideAll();
  }
}
}  // namespace

// The offer holds the addresses of the flag and price settings, not their values, so both must
// outlive the widget. The Configure functions are static and touch only the widget they are given.
void ChapterSelect::ConfigureChallengeOffer(ModeUnlockPopups& popups) {
  popups.offer.flag = &ZelGameConstants::ChallengesUnlocked;
  popups.offer.price = &ZelGameConstants::UnlockChallenges_Coins;
  popups.offer.videoReason = AdShow::kVideoUnlockChallenge;
  popups.offer.lockedText =
      xpOffer("Unlock Challenge mode with ", "挑战模式", ZelGameConstants::unlockXPChallenges);
  // Captures nothing, so it does not depend on a ChapterSelect still being alive; ProgressText is
  // static for the same use.
  popups.onCoinUnlock = [](int price) {
    logSpend("Unlock Challenges - Locked Popup", "Challenges - ", price);
    GAHelper::LogEvent("Unlock Missions ", ProgressText(), std::to_string(price), 1);
    GAHelper::LogEvent("Unlock Missions ", "Source", "Chapter Select", 1);
  };
}

void ChapterSelect::ConfigureNightOffer(ModeUnlockPopups& popups) {
  popups.offer.flag = &ZelGameConstants::NightUnlocked;
  popups.offer.price = &ZelGameConstants::UnlockNight_Coins;
  // With a price of 40000, a balance of exactly 40000 is enough for night. The other three offers
  // leave atLeast at its default.
  popups.offer.atLeast = true;  // night alone opens at exactly its price
  popups.offer.videoReason = AdShow::kVideoUnlockNight;
  popups.offer.lockedText =
      xpOffer("Unlock Night mode with ", "夜间驾驶模式", ZelGameConstants::unlockXPNightDrive);
  popups.onCoinUnlock = [](int price) {
    logSpend("Unlock Night Mode - Locked Popup", "Night - ", price);
    GAHelper::LogEvent("Unlock Night ", ProgressText(), std::to_string(price), 1);
    GAHelper::LogEvent("Unlock Night ", "Source", "Chapter Select", 1);
  };
}

void ChapterSelect::ConfigureFreeDriveOffer(ModeUnlockPopups& popups) {
  popups.offer.flag = &ZelGameConstants::FreeDriveUnlocked;
  popups.offer.price = &ZelGameConstants::UnlockFreeDrive_Coins;
  popups.offer.videoReason = AdShow::kVideoUnlockFree;
  popups.offer.lockedText =
      xpOffer("Unlock Free Drive mode with ", "自由驾驶模式", ZelGameConstants::unlockXPFreeDrive);
  // Logs only the spending. The unlock's source event for free drive is sent later, from
  // DriveNowCongrats.
  popups.onCoinUnlock = [](int price) {
    logSpend("Unlock Free Mode - Locked Popup", "FD - ", price);
  };
}

// Unlike the other three, this offer sets no video reason and no coin-unlock callback, and its
// text names no XP level. Its flag lives in ScreenSettings.
void ChapterSelect::ConfigureSeasonsOffer(ModeUnlockPopups& popups) {
  popups.offer.flag = &ScreenSettings::SeasonsUnlocked;
  popups.offer.price = &ZelGameConstants::UnlockSeasons_Coins;
  popups.offer.lockedText = [](int, int price) {
    const std::string p = std::to_string(price);
    return AdShow::AdFanYi("用 " + p + " 金币解锁四季模式",
                           "Unlock Seasons mode with " + p + " coins");
  };
}

// The strings must match the callers letter for letter, including the spelling "Challegne".
// LaterUnlockedNight is bound under two names, so both reach the same method.
void ChapterSelect::bindPopupButtons() {
  bindActions<ChapterSelect>(
      *this,
      {{"UnlockNowUnlocked", &ChapterSelect::UnlockNowUnlocked},
       {"ChallengeUnlockedNowUnlocked", &ChapterSelect::ChallengeUnlockedNowUnlocked},
       {"ChallengeUnlockedNowUnlockedNight", &ChapterSelect::ChallengeUnlockedNowUnlockedNight},
       {"SeasonsUnlockedNowUnlocked", &ChapterSelect::SeasonsUnlockedNowUnlocked},
       {"AdFreeUnlockNowUnlocked", &ChapterSelect::AdFreeUnlockNowUnlocked},
       {"AdFreeChallengeUnlockedNowUnlocked", &ChapterSelect::AdFreeChallengeUnlockedNowUnlocked},
       {"AdFreeChallengeUnlockedNowUnlockedNight",
        &ChapterSelect::AdFreeChallengeUnlockedNowUnlockedNight},
       {"LaterUnlocked", &ChapterSelect::LaterUnlocked},
       {"LaterLocked", &ChapterSelect::LaterLocked},
       {"ChallengeLaterUnlocked", &ChapterSelect::ChallengeLaterUnlocked},
       {"ChallegneLaterLocked", &ChapterSelect::ChallegneLaterLocked},
       {"LaterUnlockedNight", &ChapterSelect::LaterUnlockedNight},
       {"ChallengeLaterUnlockedNight", &ChapterSelect::LaterUnlockedNight},
       {"NightLaterLocked", &ChapterSelect::NightLaterLocked},
       {"LaterUnlockedSeasons", &ChapterSelect::LaterUnlockedSeasons},
       {"SeasonsLaterLocked", &ChapterSelect::SeasonsLaterLocked},
       {"LaterCongrats", &ChapterSelect::LaterCongrats},
       {"ChallengeLaterCongrats", &ChapterSelect::ChallengeLaterCongrats},
       {"NightLaterCongrats", &ChapterSelect::NightLaterCongrats},
       {"SeasonsLaterCongrats", &ChapterSelect::SeasonsLaterCongrats},
       {"StoreLocked", &ChapterSelect::StoreLocked},
       {"ChallengeStoreLocked", &ChapterSelect::ChallengeStoreLocked},
       {"DriveNowCongrats", &ChapterSelect::DriveNowCongrats},
       {"ChallengeDriveNowCongrats", &ChapterSelect::ChallengeDriveNowCongrats},
       {"ChallengeDriveNowCongratsNight", &ChapterSelect::ChallengeDriveNowCongratsNight},
       {"SeasonsDriveNowCongrats", &ChapterSelect::SeasonsDriveNowCongrats}});
}

// Coin unlocks: the widget tests the balance and charges; the screen sends the placement first.
void ChapterSelect::UnlockNowUnlocked() {
  AdShow::AdCom();
  if (freeDrive) {
    // The screen does not look at the balance itself. Whether the coins suffice is decided inside
    // the widget, so this may be called at any balance.
    freeDrive->UnlockWithCoins();
  }
}
void ChapterSelect::ChallengeUnlockedNowUnlocked() {
  AdShow::AdCom();
  if (challenge) {
    challenge->UnlockWithCoins();
  }
}
void ChapterSelect::ChallengeUnlockedNowUnlockedNight() {
  AdShow::AdCom();
  if (night) {
    night->UnlockWithCoins();
  }
}
void ChapterSelect::SeasonsUnlockedNowUnlocked() {
  AdShow::AdCom();
  if (seasons) {
    seasons->UnlockWithCoins();
  }
}

// The three video unlocks send no placement of their own before handing over to the widget, where
// the coin unlocks call AdCom first.
void ChapterSelect::AdFreeUnlockNowUnlocked() {
  if (freeDrive) {
    freeDrive->UnlockWithVideo();
  }
}
void ChapterSelect::AdFreeChallengeUnlockedNowUnlocked() {
  if (challenge) {
    challenge->UnlockWithVideo();
  }
}
void ChapterSelect::AdFreeChallengeUnlockedNowUnlockedNight() {
  if (night) {
    night->UnlockWithVideo();
  }
}

void ChapterSelect::LaterUnlocked() {
  if (freeDrive) {
    freeDrive->HideCanAfford();
  }
  AdShow::AdHome();
  // OpenFreeDrive stored FREE before its lock test, so declining has to take the mode back. The
  // challenge, night and seasons versions leave curMode as it was.
  ZelGameConstants::run.curMode = Mode::OTHER;
}
void ChapterSelect::LaterLocked() {
  if (freeDrive) {
    freeDrive->HideLocked();
  }
  AdShow::AdHome();
  // Declining the locked offer also drops the mark that the garage was entered from free drive;
  // closing the affordable offer does not.
  ZelGameConstants::run.GarageFromFreeDrive = false;
  ZelGameConstants::run.curMode = Mode::OTHER;
}
void ChapterSelect::ChallengeLaterUnlocked() {
  if (challenge) {
    challenge->HideCanAfford();
  }
  AdShow::AdHome();
}
// Closes only the locked pop-up. curMode stays CHALLENGES, as OpenMission set it, until another
// card is chosen.
void ChapterSelect::ChallegneLaterLocked() {
  if (challenge) {
    challenge->HideLocked();
  }
  AdShow::AdHome();
}
void ChapterSelect::LaterUnlockedNight() {
  if (night) {
    night->HideCanAfford();
  }
  AdShow::AdHome();
}
void ChapterSelect::NightLaterLocked() {
  if (night) {
    night->HideLocked();
  }
  AdShow::AdHome();
}
void ChapterSelect::LaterUnlockedSeasons() {
  if (seasons) {
    seasons->HideCanAfford();
  }
  AdShow::AdHome();
}
void ChapterSelect::SeasonsLaterLocked() {
  if (seasons) {
    seasons->HideLocked();
  }
  AdShow::AdHome();
}
// Closing the congratulations does not touch curMode, unlike the two free-drive handlers above
// that turn an offer down.
void ChapterSelect::LaterCongrats() {
  if (freeDrive) {
    freeDrive->HideCongrats();
  }
  AdShow::AdHome();
}
void ChapterSelect::ChallengeLaterCongrats() {
  if (challenge) {
    challenge->HideCongrats();
  }
  AdShow::AdHome();
}
void ChapterSelect::NightLaterCongrats() {
  if (night) {
    night->HideCongrats();
  }
  AdShow::AdHome();
}
void ChapterSelect::SeasonsLaterCongrats() {
  if (seasons) {
    seasons->HideCongrats();
  }
  AdShow::AdHome();
}

void ChapterSelect::StoreLocked() {
  AdShow::AdHome();
  // The store loads on top of this screen, so a pop-up left open would still be there after the
  // store closes.
  hide(freeDrive.get());
  OpenStore();
}

// Hides both widgets because nothing passed in tells which of the two offers was open. The
// placement comes from OpenStore alone, while StoreLocked sends AdHome before it.
void ChapterSelect::ChallengeStoreLocked() {
  hide(challenge.get());
  hide(night.get());
  OpenStore();
}

// Follows the unlocked path of OpenFreeDrive without testing the flag again, so it belongs only on
// a pop-up shown after the unlock. The mode is still FREE from the card that led here.
void ChapterSelect::DriveNowCongrats() {
  hide(freeDrive.get());
  AdShow::AdLevelChoose();
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  GAHelper::LogEvent("Unlock Free Drive", "Source", "Chapter Select", 1);
  GAHelper::LogEvent("Select Chapter Free Drive", "Tapped");
  loadAfterDelay("LevelSelect_FreeMode");
}

void ChapterSelect::ChallengeDriveNowCongrats() {
  hide(challenge.get());
  AdShow::AdLevelChoose();
  // Sets the mission flag, game state and progress flag before the scene load, so the level list
  // starts with them in place. Unlike OpenMission, this loads the list without the 0.1 second
  // delay.
  enterChallenges();
  GAHelper::LogEvent("Select Chapter Challenges", "Tapped");
  world().loadScene("LevelSelect_missions");
}

void ChapterSelect::ChallengeDriveNowCongratsNight() {
  hide(night.get());
  AdShow::AdLevelChoose();
  // Needed even though OpenNightMode ran earlier: on the locked path that method left
  // isMissionMode false, and enterNight turns it on.
  enterNight();
  GAHelper::LogEvent("Select Chapter Night", "Tapped");
  world().loadScene("LevelSelect_night");
}

void ChapterSelect::SeasonsDriveNowCongrats() {
  hide(seasons.get());
  AdShow::AdLevelChoose();
  auto& run = ZelGameConstants::run;
  // Written out here instead of calling enterChallenges, which would set isMissionMode to true.
  // The progress flag is still set, so ProgressText reports the mission level afterwards.
  run.isMissionMode = false;
  run.gameState = GameStates::LEVEL_SELECT;
  run.GA_LastUnlockedLevelOFMission = true;
  GAHelper::LogEvent("Select Chapter Seasons", "Tapped");
  world().loadScene("LevelSelect_Seasons");
}

}  // namespace game

// The seasons chooser's fog and snow lists: open when unlocked, else their coin offer. These
// pop-ups' texts are English only.
#include "engine/scene/world.h"
#include "game/screens/level_select.h"
#include "game/screens/mode_unlock_popups.h"
#include "game/screens/screen_settings.h"
#include "game/services/ga_helper.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
using Season = ZelGameConstants::SeasonsMode;
}  // namespace

// Fills in what differs between the fog and snow pop-ups: the unlock flag, the price and the
// texts. The flag pointers refer to static constants, so they stay valid for as long as the
// pop-ups hold them.
void LevelSelect::ConfigureSeasonOffer(ModeUnlockPopups& popups, bool isFog) {
  popups.offer.flag = isFog ? &ScreenSettings::FogUnlocked : &ScreenSettings::SnowUnlocked;
  popups.offer.price =
      isFog ? &ZelGameConstants::UnlockFog_Coins : &ZelGameConstants::UnlockSnow_Coins;
  // isFog is captured by value because the function is kept after this call returns. A price of
  // 500 for fog reads "Unlock Fog mode with 500 coins".
  auto priceText = [isFog](int, int price) {
    return std::string(isFog ? "Unlock Fog mode with " : "Unlock Snow mode with ") +
           std::to_string(price) + " coins";
  };
  popups.offer.lockedText = priceText;
  popups.offer.canAffordText = priceText;
  popups.offer.balanceText = [](int balance, int) {
    return "You have " + std::to_string(balance) + " coins";
  };
}

// The run state is written before the scene load, so the level list can read its season from
// there.
void LevelSelect::enterSeason(bool isFog) {
  auto& run = ZelGameConstants::run;
  run.gameState = GameStates::LEVEL_SELECT;
  run.curSeason = isFog ? Season::FOG : Season::SNOW;
  world().loadScene(isFog ? "LevelSelect_fog" : "LevelSelect_snow");
}

void LevelSelect::openSeason(bool isFog) {
  // Set before the flag is tested, so the mode is SEASONS even when the player only gets the
  // offer.
  ZelGameConstants::run.curMode = Mode::SEASONS;
  const auto& flag = isFog ? ScreenSettings::FogUnlocked : ScreenSettings::SnowUnlocked;
  if (flag.get()) {
    flag.set(true);
    GAHelper::LogEvent(isFog ? "Select Fog List" : "Select Snow List", "Tapped");
    enterSeason(isFog);
    return;
  }
  // A locked season loads nothing; without its pop-up the tap has no further effect.
  if (ModeUnlockPopups* popups = isFog ? fog.get() : snow.get()) {
    popups->Offer();
  }
}

// The purchase itself is left to the pop-up, which got its flag and price from
// ConfigureSeasonOffer.
void LevelSelect::unlockSeason(bool isFog) {
  if (ModeUnlockPopups* popups = isFog ? fog.get() : snow.get()) {
    popups->UnlockWithCoins();
  }
}

void LevelSelect::OpenFog() {
  openSeason(true);
}
void LevelSelect::OpenSnow() {
  openSeason(false);
}
void LevelSelect::FogUnlocked() {
  unlockSeason(true);
}
void LevelSelect::SnowUnlocked() {
  unlockSeason(false);
}

void LevelSelect::FogLater() {
  if (fog) {
    fog->HideCanAfford();
  }
}
void LevelSelect::SnowLater() {
  if (snow) {
    snow->HideCanAfford();
  }
}
void LevelSelect::FogLaterLocked() {
  if (fog) {
    fog->HideLocked();
  }
}
void LevelSelect::SnowLaterLocked() {
  if (snow) {
    snow->HideLocked();
  }
}
void LevelSelect::FogCongratsLater() {
  if (fog) {
    fog->HideCongrats();
  }
}
void LevelSelect::SnowCongratsLater() {
  if (snow) {
    snow->HideCongrats();
  }
}
// Enters the season directly, without openSeason's flag test, its log event or its change of
// curMode.
void LevelSelect::FogCongratsTryNow() {
  enterSeason(true);
}
void LevelSelect::SnowCongratsTryNow() {
  enterSeason(false);
}

void LevelSelect::FogOpenStore() {
  GAHelper::LogEvent("Open Store", "Source", "Chapter Select", 1);
  ZelGameConstants::run.gameState = GameStates::STORE;
  // Additive loading keeps the chooser's scene loaded beneath the store.
  world().loadScene("Store", engine::LoadMode::Additive);
}
// The store and its log event are the same for both seasons.
void LevelSelect::SnowOpenStore() {
  FogOpenStore();
}

}  // namespace game

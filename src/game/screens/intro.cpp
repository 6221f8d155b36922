/*
 * Prepares the run on the title screen and leads to the next scene. awake() sets the drawing
 * quality and brings the stored pop-up flags to full length; start() logs the session and compares
 * app versions. A tap then goes through TapToContinue() to ShowCharacterSelectPanel(), which loads
 * the chapter scene or, without a stored character, opens the selection panel, whose continue
 * action loads it.
 */
#include "game/screens/intro.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/screens/graphics_quality.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/zel_ad_helper.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
constexpr const char* kFtueIntro = "FTUE_Intro";
constexpr const char* kOneTime = "oneTime";
constexpr const char* kCurrentAppVersion = "currentAppVersion";
}  // namespace

// 1023 MB gives level 0 and 1024 MB gives 5; the levels between are not chosen here.
int Intro::qualityFor(int memoryMegabytes) {
  return memoryMegabytes < kLowMemoryMegabytes ? 0 : 5;
}

void Intro::awake() {
  spdlog::info("title screen");
  GraphicsQuality::set(qualityFor(platformServices().device.memoryMegabytes));
  // The unlock pop-up flags grow to one per garage car; a longer stored array stays as it is.
  auto arrays = Prefs::arrays();
  std::vector<bool> stored = arrays.getBoolArray(ZelGameConstants::isCarUnlockPopUpShown.key);
  // 30 stored flags, for example, are kept in front and followed by 19 false ones. The size check
  // also keeps the copy within the 49 slots.
  if (stored.size() <= static_cast<size_t>(kGarageCars)) {
    std::vector<bool> resized(kGarageCars, false);
    std::copy(stored.begin(), stored.end(), resized.begin());
    arrays.setBoolArray(ZelGameConstants::isCarUnlockPopUpShown.key, resized);
  }
  action("TapToContinue", [this](std::string_view) { TapToContinue(); });
  action("ShowCharacterSelectPanel", [this](std::string_view) { ShowCharacterSelectPanel(); });
  action("CharacterSelectContinue", [this](std::string_view) { CharacterSelectContinue(); });
}

void Intro::start() {
  GAHelper::LogEvent("Start Game", "Tapped");
  GAHelper::LogRichEvent("Start Game", {});
  GAHelper::LogEvent("Session Count", "Count",
                     std::to_string(ZelGameConstants::SessionCounter.get()), 1);
  GAHelper::LogEvent(platformServices().device.online ? "Internet ON" : "Internet OFF", "Tapped");
  auto& store = Prefs::store();
  ZelGameConstants::oldAppVersion.set(store.getFloat(kCurrentAppVersion, 0));
  // On a first run the key is missing, so no greeting is set; it needs a stored version lower than
  // the running one.
  if (store.has(kCurrentAppVersion) &&
      ZelGameConstants::run.ApplicationVersion > ZelGameConstants::oldAppVersion.get()) {
    ZelGameConstants::oldAppVersion.set(ZelGameConstants::run.ApplicationVersion);
    ZelGameConstants::run.isGarageGreeting = true;
  }
}

void Intro::TapToContinue() {
  auto& store = Prefs::store();
  // The key's presence marks the first tap as logged; its value is not read here.
  if (!store.has(kFtueIntro)) {
    store.setString(kFtueIntro, kOneTime);
    GAHelper::LogEvent("Intro Screen", "Tapped");
  }
  ZelGameConstants::ZelGDPRPopupShown.set(true);
  if (ZelAdHelper::instance != nullptr) {
    ZelAdHelper::instance->CheckPermission();  // asks once, a second later; nobody waits
  }
  ShowCharacterSelectPanel();
}

void Intro::ShowCharacterSelectPanel() {
  if (Prefs::store().has(ZelGameConstants::CurrentlyChosenCharacter.key)) {
    AdShow::AdHome();
    ZelGameConstants::run.gameState = GameStates::CHAPTER_SELECT;
    world().loadScene("ChapterSelect");
    return;
  }
  AdShow::AdCom();
  if (CharacterSelectPanel) {
    CharacterSelectPanel->setActive(true);
  }
}

void Intro::CharacterSelectContinue() {
  ZelGameConstants::run.gameState = GameStates::CHAPTER_SELECT;
  world().loadScene("ChapterSelect");
}

}  // namespace game

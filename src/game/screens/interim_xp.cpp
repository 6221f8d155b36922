/*
 * Turns the star total into an XP level and uses it for mode unlocks, the win screen's level-up
 * panel and the XP bar. ComputeXpLevel() stores totalXPCount, which CheckForChapterUnlock() reads,
 * so both start() methods that use them call them in that order. On a level-up the panel pays a
 * bonus through Collect(), and closing() hands the counter back to InterimScreen. The bar animates
 * from the progress stored by its last run. Two small components add a rotating celebration
 * effect, which Collect() destroys, and a timed tick mark.
 */
#include "game/screens/interim_xp.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/screens/interim_screen.h"
#include "game/screens/last_level.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_settings.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
constexpr float kWrapAt = 0.99f;

std::string modeWord(std::initializer_list<std::pair<Mode, const char*>> words) {
  for (const auto& [mode, word] : words) {
    if (ZelGameConstants::run.curMode == mode) {
      return word;
    }
  }
  return {};
}

// Settings are held by reference, so opening a gate writes the setting itself. logIn lists the
// modes from which the event with the last unlocked level is logged, with the word for each.
struct Gate {
  const Setting<bool>& flag;
  const Setting<int>& level;
  const char* category;
  std::initializer_list<std::pair<Mode, const char*>> logIn;
};
}  // namespace

// With 0.1 per star, 27 stars give 2.7: the text is "2.70", atoi() stops at the point and yields
// 2, and totalXPCount becomes 3 and is stored.
XpLevel ComputeXpLevel(int totalStars) {
  XpLevel out;
  out.xpLevel = ZelGameConstants::XPMultiplier * static_cast<float>(totalStars);
  // The whole part as the level's text shows it with two decimals: 1.999 shows as "2.00".
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(out.xpLevel));
  out.xpLevelUP = std::atoi(text);
  out.totalXPCount = static_cast<int>(out.xpLevel) + 1;
  ZelGameConstants::totalXPCount.set(out.totalXPCount);
  return out;
}

void CheckForChapterUnlock() {
  const int xp = ZelGameConstants::totalXPCount.get();
  const std::string last = std::to_string(ZelGameConstants::LastUnlockedLevel.get());
  const Gate gates[] = {
      {ZelGameConstants::ChallengesUnlocked,
       ZelGameConstants::unlockXPChallenges,
       "Unlock Missions",
       {{Mode::PRAVEL, "Pravel-"}, {Mode::NIGHT, "Night-"}}},
      {ZelGameConstants::NightUnlocked,
       ZelGameConstants::unlockXPNightDrive,
       "Unlock Night Drive",
       {{Mode::PRAVEL, "Pravel-"}, {Mode::CHALLENGES, "Challenges-"}}},
      {ZelGameConstants::FreeDriveUnlocked,
       ZelGameConstants::unlockXPFreeDrive,
       "Unlock Free Drive",
       {{Mode::PRAVEL, "Pravel-"}, {Mode::CHALLENGES, "Challenges-"}, {Mode::NIGHT, "Night-"}}},
  };
  for (const Gate& gate : gates) {
    if (xp < gate.level.get() || gate.flag.get()) {
      continue;
    }
    gate.flag.set(true);
    if (std::string word = modeWord(gate.logIn); !word.empty()) {
      GAHelper::LogEvent(gate.category, word + last, std::to_string(gate.level.get()), 1);
    }
    GAHelper::LogEvent(std::string(gate.category) + " ", "Source", "XP", 1);
  }
}

// 30 coins at 1.25 give 37.5, cut to 37 and raised to 40; 40 coins give exactly 50, which stays,
// and 0 stays 0.
int LevelUpBonus(int levelCoins) {
  int bonus = static_cast<int>(ZelGameConstants::XPUpgradeMultiplyer.get() *
                               static_cast<float>(levelCoins));
  constexpr int kRound = 10;
  if (bonus % kRound != 0) {
    bonus = bonus + kRound - (bonus % kRound);
  }
  return bonus;
}

// The win screen's panel ----------------------------------------------------------------------

InterimScreenXPManager::~InterimScreenXPManager() {
  if (_inst == this) {
    _inst = nullptr;
  }
}

void InterimScreenXPManager::awake() {
  action("Collect", [this](std::string_view) { Collect(); });
  action("OK", [this](std::string_view) { OK(); });
  action("StartXPAnim", [this](std::string_view) { StartXPAnim(); });
}

void InterimScreenXPManager::start() {
  if (_inst == nullptr) {
    _inst = this;
  }
  xpLevelInc = ZelGameConstants::previousXPFloat.get();
  if (XPFillSlider) {
    XPFillSlider->setValue(xpLevelInc, false);
  }
  const XpLevel level = ComputeXpLevel(ZelGameConstants::totalStarCount.get());
  xpLevel = level.xpLevel;
  xpLevelUP = level.xpLevelUP;
  InterimScreen* screen = InterimScreen::instance;
  const bool rateUsShowing =
      screen != nullptr && screen->rateUsPanel && screen->rateUsPanel->activeInHierarchy();
  // Compared with the stored level before that is overwritten below; with the store first, no
  // level-up would ever be seen. On a level-up the counter waits for Collect(); otherwise it
  // starts right away unless the rate-us panel is up.
  if (ScreenSettings::currentXPValue.get() < xpLevelUP) {
    coinsToAdd = LevelUpBonus(LevelCoinsWon());
    if (levelBonusText) {
      levelBonusText->text =
          AdShow::AdFanYi("升级奖励 - ", "LEVEL UP BONUS - ") + std::to_string(coinsToAdd);
    }
    show(XPPanel, true);
    // Keeps CalculateXP from animating the bar on the end screen.
    ZelGameConstants::run.isIntroXPAnimPlayed = true;
    show(interimCar, false);
  } else if (screen != nullptr && !rateUsShowing) {
    screen->StartCoinAnim(false, 0);
  }
  ScreenSettings::currentXPValue.set(xpLevelUP);
  ZelGameConstants::previousXPInterimInt.set(xpLevelUP);
  if (XPLevelText) {
    XPLevelText->text = AdShow::AdFanYi("等级 ", "LVL ") + std::to_string(xpLevelUP + 1);
  }
  CheckForChapterUnlock();
  show(CoinsAnimation, false);
}

// Counts in two runs: with an old balance of 1000 and a bonus of 40 the counter first climbs to
// 1040, then closing() starts a second run to the full balance. The coins are credited and saved
// at once, so the payout does not depend on the animation finishing.
void InterimScreenXPManager::Collect() {
  const std::string word = modeWord(
      {{Mode::PRAVEL, "Pravel-"}, {Mode::CHALLENGES, "Challenges-"}, {Mode::NIGHT, "Night-"}});
  if (!word.empty()) {
    GAHelper::LogEvent("Level UP Bonus", word + ZelGameConstants::lastPlayedLevel.get(),
                       std::to_string(coinsToAdd), 1);
  }
  if (auto* spawner = world().findComponent<ParticleSpawner>()) {
    spawner->DestroyCurrent();
  }
  if (okButton) {
    okButton->setInteractable(false);
  }
  show(CoinsAnimation, true);
  startRoutine(closing());
  if (InterimScreen* screen = InterimScreen::instance) {
    screen->StartCoinAnim(false, LastLevel().oldCoinsBalance + coinsToAdd);
  }
  ScoreManager::AddCoins(coinsToAdd);
  Prefs::save();
}

engine::Routine InterimScreenXPManager::closing() {
  InterimScreen* screen = InterimScreen::instance;
  co_await engine::WaitSeconds{
      static_cast<double>(screen != nullptr ? screen->duration : duration)};
  show(XPPanel, false);
  show(interimCar, true);
  // Read again after the wait, because the screen may have been destroyed meanwhile and its
  // destructor clears the pointer.
  screen = InterimScreen::instance;
  if (screen != nullptr && !(screen->rateUsPanel && screen->rateUsPanel->activeInHierarchy())) {
    screen->StartCoinAnim(true, 0);
  }
}

void InterimScreenXPManager::OK() {
  show(interimCar, true);
}
void InterimScreenXPManager::StartXPAnim() {
  ZelGameConstants::run.isIntroXPAnimPlayed = true;
}

// The XP bar of menus and the end screen ------------------------------------------------------

float CalculateXP::BarEnd(float start, float target) {
  float end = start + target;
  // Takes off one full bar per level passed: 0.7 plus 1.6 is 2.3 and ends near 0.3. A sum of
  // exactly 1 stays a full bar.
  while (end > 1) {
    end -= 1;
  }
  return end;
}

void CalculateXP::start() {
  const float previous = ZelGameConstants::previousXPFloat.get();
  if (XPFillSlider) {
    XPFillSlider->setValue(previous, false);
  }
  const XpLevel level = ComputeXpLevel(ZelGameConstants::totalStarCount.get());
  xpLevel = level.xpLevel;
  xpLevelUP = level.xpLevelUP;
  if (XPLevelText) {
    XPLevelText->text = AdShow::AdFanYi("等级 ", "LVL ") + std::to_string(xpLevelUP + 1);
  }
  // Only the end screen animates, by the XP gained since the last stored run: 2.7 then and 3.1 now
  // move the bar by 0.4. Elsewhere the bar jumps to the fraction, 0.7 for a level of 2.7.
  if (world().activeScene() == "GameOver" && !ZelGameConstants::run.isIntroXPAnimPlayed) {
    startRoutine(animate(xpLevel - ZelGameConstants::previousXP.get()));
  } else {
    if (XPFillSlider) {
      XPFillSlider->setValue(xpLevel - std::floor(xpLevel), false);
    }
    show(XPBarGlow, false);
  }
  CheckForChapterUnlock();
}

engine::Routine CalculateXP::animate(float target) {
  show(XPBarGlow, true);
  float from = ZelGameConstants::previousXPFloat.get();
  float to = from + target;
  double elapsed = 0;
  while (elapsed < duration) {
    float value = from + (to - from) * static_cast<float>(elapsed / duration);
    // Starting at 0.8 with a target of 0.4, the bar passes 0.99, then both ends shift down by 1 to
    // -0.2 and 0.2, which keeps the speed. The value just after the shift can be slightly below 0,
    // hence the clamp when the slider is set.
    if (value > kWrapAt) {
      // The bar wraps to empty and runs on over the next level.
      from -= 1;
      to -= 1;
      value -= 1;
    }
    if (XPFillSlider) {
      XPFillSlider->setValue(std::max(0.0f, value), false);
    }
    co_await engine::NextFrame{};
    elapsed += world().time().deltaTime;
  }
  // A long frame can end the loop before the wrap was made, so a remaining full bar is taken off
  // here.
  float end = to > 1 ? to - 1 : to;
  // Stored together at the end, so the next run starts from this bar position and covers only the
  // XP gained since.
  ZelGameConstants::previousXPFloat.set(end);
  ZelGameConstants::previousXP.set(xpLevel);
  if (XPFillSlider) {
    XPFillSlider->setValue(end, false);
  }
  show(XPBarGlow, false);
}

// Celebration and tick mark ---------------------------------------------------------------------

void ParticleSpawner::start() {
  if (particleSystems.empty()) {
    return;
  }
  pindex = ScreenSettings::pindex.get();
  // The stored index may not fit this list, so an invalid one starts over at 0. With 3 effects,
  // index 2 is played and 0 is stored for the next time.
  if (pindex < 0 || pindex >= static_cast<int>(particleSystems.size())) {
    pindex = 0;
  }
  for (std::size_t i = 0; i < particleSystems.size(); ++i) {
    if (particleSystems[i]) {
      particleSystems[i]->setActive(static_cast<int>(i) == pindex);
    }
  }
  currentParticle = particleSystems[static_cast<std::size_t>(pindex)];
  pindex = (pindex + 1) % static_cast<int>(particleSystems.size());
  ScreenSettings::pindex.set(pindex);
  startRoutine(burst());
}

engine::Routine ParticleSpawner::burst() {
  // The effect bursts out from the stars and then settles to a glow behind them.
  constexpr double kBurstSeconds = 0.6;
  constexpr float kStartScale = 0.3f;
  constexpr float kSettledAlpha = 0.45f;
  engine::Ref<engine::UiRect> rect =
      currentParticle ? currentParticle->get<engine::UiRect>() : nullptr;
  if (!rect) {
    co_return;
  }
  rect->scale = kStartScale;
  co_await engine::scaleTo(rect, 1.0f, kBurstSeconds, engine::Ease::OutCubic);
  co_await engine::fadeTo(rect, kSettledAlpha, kBurstSeconds);
}

void ParticleSpawner::DestroyCurrent() {
  if (currentParticle) {
    world().destroy(currentParticle.get());
  }
}

void TickmarkScript::awake() {
  action("showTickMark", [this](std::string_view) { showTickMark(); });
}

void TickmarkScript::showTickMark() {
  // Only starts the routine, so the caller does not wait for the mark to disappear.
  startRoutine(show());
}

engine::Routine TickmarkScript::show() {
  constexpr double kShownSeconds = 2.0;
  object().setActive(true);
  co_await engine::WaitSeconds{kShownSeconds};
  object().setActive(false);
}

}  // namespace game

/*
 * Dirties the game's static state, calls resetStatics() once and checks that the defaults are
 * back. It covers the run values of both constants classes, the language, the two objects
 * reachable through static pointers, and the store behind the saved values. Each value is set away
 * from its default first where the reset has to prove itself.
 */
#include "game/reset_statics.h"

#include "game/garage/car_catalogue.h"
#include "game/services/language_manager.h"
#include "game/state/date_master.h"
#include "game/state/game_constants.h"
#include "game/state/zel_game_constants.h"
#include "game_fixture.h"

namespace game {
namespace {

using ResetStaticsTest = testing_support::GameTest;

TEST_F(ResetStaticsTest, ANewRunStartsFromCleanStatics) {
  ZelGameConstants::run.curMode = ZelGameConstants::ChapterMode::NIGHT;
  ZelGameConstants::run.reviveCounter = 4;
  ZelGameConstants::run.DoubleCoinsBonus = {1};
  GameConstants::run.signaldemage = 3;
  GameConstants::run.isReviveOn = true;
  LanguageManager::Awake("zh");
  CarDynamicData catalogue;
  catalogue.Awake();
  DateMaster master([] { return TimePoint{}; });
  master.Awake();

  resetStatics();
  EXPECT_EQ(ZelGameConstants::run.curMode, ZelGameConstants::ChapterMode::PRAVEL);
  EXPECT_EQ(ZelGameConstants::run.gameState, GameStates::GAME_STATE_NONE);
  EXPECT_EQ(ZelGameConstants::run.reviveCounter, 0);
  // The list was cut to one entry above, so five entries show that the defaults were put back, not
  // just cleared.
  EXPECT_EQ(ZelGameConstants::run.DoubleCoinsBonus.size(), 5u);
  EXPECT_EQ(ZelGameConstants::run.tiltSensitivity, 5);
  EXPECT_EQ(GameConstants::run.signaldemage, 0);
  EXPECT_FALSE(GameConstants::run.isReviveOn);
  EXPECT_FALSE(LanguageManager::run.isLoad);
  EXPECT_EQ(LanguageManager::run.mLanguage, Language::English);
  // Both objects are still in scope here, so the null pointers come from the reset and not from a
  // destructor.
  EXPECT_EQ(CarDynamicData::carDynamicData, nullptr);
  EXPECT_EQ(DateMaster::instance, nullptr);

  // The store handed in is forgotten too: writes now go to memory, not to the old store.
  ZelGameConstants::SessionCounter.set(9);
  EXPECT_FALSE(store.has("SessionCounter"));
}

}  // namespace
}  // namespace game

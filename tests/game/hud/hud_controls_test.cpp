// The driving controls played as a player plays them: fingers on the real widgets, several at
// once, and the keys that stand in for the fingers a mouse lacks.
#include "engine/ui/button.h"
#include "game/hud/blinkers.h"
#include "game/hud/driving_buttons.h"
#include "game/hud/hud_settings.h"
#include "game/hud/steering.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "hud_fixture.h"

namespace game::testing_support {
namespace {

using Kind = platform::InputEvent::Type;

class HudControlsTest : public HudTest {
 protected:
  void SetUp() override {
    ScoreManager::AddCoins(100);
    startLevel();
  }
  bool driving() const { return !car.forward.empty() && car.forward.back() > 0; }
};

TEST_F(HudControlsTest, OneFingerHoldsTheAcceleratorWhileAnotherFastensTheBelt) {
  down(1, centreOf(hud->acc));
  frames(2);
  ASSERT_TRUE(driving());
  EXPECT_TRUE(hud->engineStarted);
  // The belt comes too late to pay, but the tap still works while the pedal stays held.
  const glm::vec2 belt = centreOf(hud->seatBeltButton);
  down(2, belt);
  frames(1);
  up(2, belt);
  frames(2);
  EXPECT_TRUE(hud->seatBeltOn);
  EXPECT_TRUE(driving());
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 90);  // the unbelted start was fined once
  up(1, centreOf(hud->acc));
  frames(1);
  EXPECT_FALSE(driving());
}

TEST_F(HudControlsTest, EachKeyWorksItsOnScreenControl) {
  key("Up", true);
  EXPECT_TRUE(hud->acceleratorPedal()->isPressed);
  EXPECT_TRUE(driving());
  key("Up", false);
  EXPECT_FALSE(hud->acceleratorPedal()->isPressed);
  EXPECT_FALSE(driving());

  key("S", true);
  ASSERT_FALSE(car.back.empty());
  EXPECT_LT(car.back.back(), 0) << "the brake pedal hands the car a braking demand";
  key("S", false);
  EXPECT_EQ(car.back.back(), 0);

  tapKey("Q");
  EXPECT_TRUE(car.left);
  tapKey("E");  // the other side puts the first out
  EXPECT_TRUE(car.right);
  EXPECT_FALSE(car.left);
  tapKey("H");
  EXPECT_EQ(car.honks, 1);
  tapKey("G");  // no manual gearbox: the gear button is hidden, so its key does nothing
  EXPECT_FALSE(car.reverse);
  tapKey("B");
  EXPECT_TRUE(hud->seatBeltOn);
  tapKey("B");  // a fastened belt's button is disabled, as it is for a finger
  EXPECT_TRUE(hud->seatBeltOn);
}

TEST_F(HudControlsTest, KeysDoNothingWhileTheControlsAreHidden) {
  hud->HideOnScreenUI();
  key("Up", true);
  tapKey("B");
  tapKey("H");
  EXPECT_TRUE(car.forward.empty());
  EXPECT_FALSE(hud->seatBeltOn);
  EXPECT_EQ(car.honks, 0);
}

TEST_F(HudControlsTest, TheWheelTurnsWithTheFingerAndReturnsWhenLetGo) {
  const glm::vec2 centre = hud->steering->centerPoint;
  const float radius = 80;
  // Over the top of the wheel from left to right: a clockwise turn.
  down(1, centre + glm::vec2(-radius, -10));
  frames(1);
  move(1, centre + glm::vec2(0, -radius));
  frames(1);
  move(1, centre + glm::vec2(radius, -10));
  frames(1);
  float angle = 0;
  ASSERT_TRUE(hud->SteeringAngle(angle));
  EXPECT_GT(angle, 0.5f);
  // Near the hub the wheel holds still.
  const float held = hud->steering->wheelAngle;
  move(1, centre + glm::vec2(5, 5));
  frames(1);
  EXPECT_FLOAT_EQ(hud->steering->wheelAngle, held);
  up(1, centre + glm::vec2(5, 5));
  seconds(1.2);
  EXPECT_EQ(hud->steering->wheelAngle, 0);
}

TEST_F(HudControlsTest, SteeringKeysTurnTheWheelInTheWheelScheme) {
  key("Right", true);
  seconds(0.25);
  EXPECT_GT(hud->steering->wheelAngle, 50);
  key("Right", false);
  seconds(1.5);
  EXPECT_EQ(hud->steering->wheelAngle, 0);
}

TEST_F(HudControlsTest, SteeringKeysHoldTheShownSteeringButtonInTheButtonScheme) {
  ZelGameConstants::CurrentControl.set(1);
  HudSettings::drive.set(1);
  hud->UpdateDrive();
  frames(1);
  ASSERT_TRUE(hud->touchButtonsRight->activeInHierarchy());
  key("A", true);
  EXPECT_LT(manager->buttonSensitivity, 0);
  key("A", false);
  EXPECT_EQ(manager->buttonSensitivity, 0);
  // A finger on the right-turn button does the same.
  engine::Object* turnRight = hud->touchButtonsRight->findChild("SteerRight");
  const glm::vec2 at = turnRight->get<engine::UiRect>()->screenBox().center();
  down(1, at);
  frames(1);
  EXPECT_GT(manager->buttonSensitivity, 0);
  up(1, at);
  frames(1);
  EXPECT_EQ(manager->buttonSensitivity, 0);
}

// The belt question is settled once per level, by whichever comes first.
struct BeltCase {
  const char* name;
  bool beltFirst;
  bool brakeFirst;
  int balanceAfter;
  int rulesBroken;
};

class BeltRuleTest : public HudTest, public ::testing::WithParamInterface<BeltCase> {};

TEST_P(BeltRuleTest, SettlesOnce) {
  const BeltCase& c = GetParam();
  ScoreManager::AddCoins(100);
  startLevel();
  if (c.beltFirst) {
    hud->SeatBelt();
  }
  if (c.brakeFirst) {
    hud->Brake(1);
  } else {
    hud->Accelerator(1);
  }
  hud->Accelerator(0);
  if (!c.beltFirst) {
    hud->SeatBelt();  // too late to pay
  }
  EXPECT_EQ(ScoreManager::GetCoinBalance(), c.balanceAfter);
  EXPECT_EQ(ZelGameConstants::run.noOfRulesNotFollowed, c.rulesBroken);
}

INSTANTIATE_TEST_SUITE_P(Orders, BeltRuleTest,
                         ::testing::Values(BeltCase{"BeltThenAccelerator", true, false, 110, 0},
                                           BeltCase{"AcceleratorUnbelted", false, false, 90, 1},
                                           BeltCase{"BeltThenBrake", true, true, 110, 0},
                                           BeltCase{"BrakeUnbelted", false, true, 90, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudControlsTest, TheGamesOwnReleaseNeitherStartsTheEngineNorFinesTheBelt) {
  hud->ReleasePedals();  // a lost level or the app going to the background
  manager->OnApplicationPause(true);
  EXPECT_FALSE(hud->engineStarted);
  EXPECT_FALSE(hud->seatBeltRewarded);
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 100);
  hud->SeatBelt();  // so the player can still earn the belt reward
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 110);
}

TEST_F(HudControlsTest, AFineNeverTakesTheBalanceBelowZero) {
  ScoreManager::AddCoins(5 - ScoreManager::GetCoinBalance());
  hud->Accelerator(1);
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
}

TEST_F(HudControlsTest, TheEngineButtonPaysOnceAndThenLocks) {
  const glm::vec2 key = centreOf(hud->engineStartButton);
  for (int i = 0; i < 2; ++i) {
    down(1, key);
    frames(1);
    up(1, key);
    frames(1);
  }
  EXPECT_TRUE(hud->engineStarted);
  EXPECT_FALSE(hud->engineButton->interactable());
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 120);
  // Switched off past the lock, it lets go of the pedals, and the accelerator's release starts
  // it again: an engine once running stays running.
  hud->StartEngine();
  EXPECT_TRUE(hud->engineStarted);
  EXPECT_EQ(car.forward.back(), 0.0f);
}

// A restart drives the same level again: its engine and belt coins were paid by the first drive,
// and restarting at once must not pay them again. A won level's replay pays them anew.
TEST_F(HudControlsTest, ARestartPaysTheEngineAndBeltCoinsOnlyOnceUntilTheLevelIsWon) {
  auto restart = [this] {
    world.loadScene("Level");  // alone, as a restart loads it
    frames(1);
    startLevel();
  };
  const int reward =
      ZelGameConstants::EngineStartReward.get() + ZelGameConstants::PutSeatBeltCoinsReward.get();
  struct Drive {
    bool wonBefore;
    int paid;
  };
  const Drive drives[] = {{false, reward}, {false, 0}, {false, 0}, {true, reward}};
  for (std::size_t i = 0; i < std::size(drives); ++i) {
    if (i > 0) {
      if (drives[i].wonBefore) {
        hud->SetGameWon(true);
      }
      restart();
    }
    const int before = ScoreManager::GetCoinBalance();
    hud->StartEngine();
    hud->SeatBelt();
    EXPECT_TRUE(hud->engineStarted && hud->seatBeltOn) << "drive " << i;
    EXPECT_EQ(ScoreManager::GetCoinBalance() - before, drives[i].paid) << "drive " << i;
  }
}

}  // namespace
}  // namespace game::testing_support

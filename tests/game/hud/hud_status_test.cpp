// What the HUD tells the player: coin pop-ups, instructor messages, lives, speed, the revive
// offer, and the instructors' pictures.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/hud/hud_events.h"
#include "game/hud/instructor_pictures.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "hud_fixture.h"

namespace game::testing_support {
namespace {

using State = GameManager::AllGameStates;

class HudStatusTest : public HudTest {
 protected:
  // When startLevel fails fatally inside SetUp, GoogleTest skips the test body, so the tests can
  // use hud without checking it.
  void SetUp() override { startLevel(); }
  bool popupShown() const { return hud->rewardPenaltyObj->activeSelf(); }
  // The level runs out of lives and the manager opens the offer, as a crash would make it.
  void loseAllLives() {
    // currentDamage counts the lives left, so zero means none. The state is set by hand as well,
    // and within two frames the manager must turn GAMELOSE into REVIVE.
    manager->currentDamage = 0;
    manager->currentGameState = State::GAMELOSE;
    frames(2);
    ASSERT_EQ(manager->currentGameState, State::REVIVE);
  }
};

TEST_F(HudStatusTest, CoinPopupsShowSignedAmountsAndHideAfterThreeSeconds) {
  // Empties the queue first, so that the count of two further down covers this test's pop-ups
  // only.
  HudEvents::drainPopups();
  hud->ShowRewardPenaltyNotification(-10, "Crossed the line");
  EXPECT_EQ(hud->coinsRewardText->text, "-10 COINS LOST!!");
  EXPECT_EQ(hud->rewardText->text, "CROSSED THE LINE");
  EXPECT_EQ(hud->rewardPenaltyCharacter->spritePath, hud->angryFace);
  seconds(2);
  hud->ShowRewardPenaltyNotification(0, "Stopped at the sign");
  // Zero falls on the reward side: it gets the plus sign, the "added" wording and the happy face.
  EXPECT_EQ(hud->coinsRewardText->text, "+0 COINS ADDED!!");
  EXPECT_EQ(hud->rewardPenaltyCharacter->spritePath, hud->happyFace);
  // The first pop-up's hide ends the second one early, one second after it appeared.
  seconds(0.9);
  // 2.9 s after the first pop-up and 0.9 s after the second; the next step goes to 3.1 s, past the
  // first one's hide.
  EXPECT_TRUE(popupShown());
  seconds(0.2);
  EXPECT_FALSE(popupShown());
  const auto popups = HudEvents::drainPopups();
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0].coins, -10);
  EXPECT_EQ(popups[0].reason, "Crossed the line");
  EXPECT_EQ(popups[1].coins, 0);
  // Draining hands over the queued pop-ups and leaves the queue empty, so a second drain finds
  // none.
  EXPECT_TRUE(HudEvents::drainPopups().empty());
}

TEST_F(HudStatusTest, ACoinCounterFollowsTheBalanceWithinAFrame) {
  // Adding the difference brings the balance to exactly 345 whatever it was before: from 100 it
  // adds 245.
  ScoreManager::AddCoins(345 - ScoreManager::GetCoinBalance());
  frames(1);
  EXPECT_EQ(hud->coinsText->text, "345");
}

TEST_F(HudStatusTest, AnImportantMessageHoldsBackNormalOnesUntilItEnds) {
  manager->notificationTime = 5;
  hud->ShowNotificationPanel("Park in bay two", true);
  hud->ShowNotificationPanel("first normal", false);
  hud->ShowNotificationPanel("second normal", false);
  EXPECT_EQ(hud->notificationTextCenter->text, "PARK IN BAY TWO");
  // Of the two normal messages sent during the block, the later one is on screen once it ends.
  seconds(4.1);  // an important message of 5 s blocks for 4
  EXPECT_EQ(hud->notificationTextCenter->text, "SECOND NORMAL");
  EXPECT_FALSE(hud->isShowingImportantNotifiacation);
  hud->ShowNotificationPanel("third normal", false);  // a normal one replaces a normal one
  EXPECT_EQ(hud->notificationTextCenter->text, "THIRD NORMAL");
}

// Lives left -> the pictures of the bar's segments.
struct LivesCase {
  int maxLives, lives;
  std::string looks;  // one letter per segment: g y r e(mpty), . left as it was
};

class LivesBarTest : public HudTest, public ::testing::WithParamInterface<LivesCase> {};

// Draws one bar for the given maximum and lives, then turns each segment's picture into a letter
// so the whole bar compares as one string.
TEST_P(LivesBarTest, DrawsTheSegmentsOfTheCar) {
  // Every segment starts full, as after an earlier drawing at full lives.
  const LivesCase& c = GetParam();
  startLevel(c.maxLives);
  // Bars start at three segments, so a maximum of 3 uses index 0 and 6 uses index 3.
  const auto index = static_cast<size_t>(c.maxLives - 3);
  for (auto& segment : hud->healthSegments[index]) {
    segment->spritePath = hud->damageGreen;
  }
  manager->currentDamage = c.lives;
  hud->UpdateDamage();
  std::string drawn;
  for (auto& segment : hud->healthSegments[index]) {
    const std::string& p = segment->spritePath;
    // Any picture other than the three colours reads as 'e'.
    drawn += p == hud->damageGreen    ? 'g'
             : p == hud->damageYellow ? 'y'
             : p == hud->damageRed    ? 'r'
                                      : 'e';
  }
  EXPECT_EQ(drawn, c.looks);
  EXPECT_TRUE(hud->healthPanels[index]->activeSelf());
}

// With 0 of 3 lives the bar is expected to keep the green it was filled with. Yellow and red
// appear only in the three-segment cases: 2 of 3 gives "yye" and 1 of 3 gives "ree", while 3 of 5
// stays green.
INSTANTIATE_TEST_SUITE_P(Bars, LivesBarTest,
                         ::testing::Values(LivesCase{3, 3, "ggg"}, LivesCase{3, 2, "yye"},
                                           LivesCase{3, 1, "ree"}, LivesCase{3, 0, "ggg"},
                                           LivesCase{6, 4, "ggggee"}, LivesCase{6, 6, "gggggg"},
                                           LivesCase{5, 3, "gggee"}));

TEST_F(HudStatusTest, SpeedReadsInWholeMilesPerHour) {
  // The first element spells out std::pair so that the list's type can be deduced; the others are
  // converted to it. A speed of 0.5 must already read 1, and only a standstill is expected to read
  // 0.
  for (auto [speed, shown] : {std::pair{10.0f, "13 mph"}, {0.5f, "1 mph"}, {0.0f, "0 mph"}}) {
    hud->UpdateSpeed(speed);
    EXPECT_EQ(hud->speedText->text, shown);
  }
}

TEST_F(HudStatusTest, TheLevelMusicRestsWhileTheAppIsAwayAndPlaysOnWhenItReturns) {
  // The source sits on the manager's own object, which is where the HUD has to find the level
  // music.
  auto& music = manager->object().add<engine::AudioSource>();
  music.setClip(engine::AudioClip::fromFloats(std::vector<float>(44100, 0.1f), 1));
  music.play();
  hud->OnApplicationPause(true);
  EXPECT_TRUE(music.isPaused());
  hud->OnApplicationPause(false);
  EXPECT_TRUE(music.isPlaying());
  GameManager::run.levelEnd = true;
  // The music is playing at this point, so the return to the app must itself pause it once the
  // level has ended.
  hud->OnApplicationPause(false);
  EXPECT_TRUE(music.isPaused()) << "an ended level stays quiet";
}

TEST_F(HudStatusTest, TheReviveOfferShowsItsClockAndRefusesAShortBalance) {
  ScoreManager::AddCoins(150 - ScoreManager::GetCoinBalance());  // the first revive costs 200
  loseAllLives();
  EXPECT_TRUE(hud->revivePanel->activeInHierarchy());
  EXPECT_EQ(hud->reviveUsingCoinsText->text, "200");
  EXPECT_FALSE(hud->reviveCoinsButton->interactable());
  EXPECT_FALSE(ui->tap("ReviveUsingCoins").ok);
  // Calls the method past the disabled button, so the balance must be checked there too and stay
  // at 150.
  hud->ReviveUsingCoins();  // a key or a stale tap
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 150);
  // Half of the seven seconds. The frames spent opening the offer leave slightly under 3.5 s, so
  // "4" shows that the seconds round up. The 0.02 tolerance on the fill is 0.14 s, about eight
  // frames.
  seconds(3.5);
  EXPECT_EQ(hud->reviveSecondsText->text, "4");
  EXPECT_NEAR(hud->reviveTimer->fillAmount, 0.5f, 0.02f);
}

TEST_F(HudStatusTest, ACoinReviveChargesAndGivesBackEveryLife) {
  ScoreManager::AddCoins(250 - ScoreManager::GetCoinBalance());
  loseAllLives();
  ASSERT_TRUE(hud->reviveCoinsButton->interactable());
  ASSERT_TRUE(ui->tap("ReviveUsingCoins").ok);
  frames(2);
  // 250 less the price of 200 leaves 50, and the lives return to the three that startLevel gave.
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 50);
  EXPECT_EQ(manager->currentGameState, State::INGAME);
  EXPECT_EQ(manager->currentDamage, 3);
  EXPECT_FALSE(hud->revivePanel->activeInHierarchy());
  EXPECT_TRUE(hud->onScreenUIPanel->activeSelf());
}

TEST_F(HudStatusTest, AVideoReviveWaitsForItsRewardWithTheOfferOpen) {
  int requests = 0;
  // Stands in for the video and only counts requests, so the reward comes when the test calls
  // OnReviveVideoReward.
  hudLinks().showRewardedVideo = [&] { requests += 1; };
  loseAllLives();
  ASSERT_TRUE(ui->tap("WatchAd").ok);
  frames(2);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(manager->currentGameState, State::REVIVE);  // never driving on with no lives
  EXPECT_TRUE(hud->revivePanel->activeInHierarchy());
  seconds(2);
  // Two of seven seconds leave about 0.71 of the ring, so a clock halted by the request would fail
  // here.
  EXPECT_LT(hud->reviveTimer->fillAmount, 0.8f);  // the clock runs on
  hud->OnReviveVideoReward(true);
  EXPECT_EQ(manager->currentGameState, State::INGAME);
  EXPECT_EQ(manager->currentDamage, 3);
  EXPECT_FALSE(hud->revivePanel->activeInHierarchy());
}

TEST_F(HudStatusTest, AnUnansweredOfferEndsTheLevelAfterSevenSeconds) {
  // The video is asked for but never pays out, so asking alone must not stop the countdown; 7.2 s
  // lies just past its end.
  hudLinks().showRewardedVideo = [] {};
  loseAllLives();
  ui->tap("WatchAd");
  seconds(7.2);
  EXPECT_TRUE(world.isSceneLoaded("GameOver"));
}

TEST(InstructorPicturesTest, AStoredNameOnlySelectsAKnownPicture) {
  EXPECT_EQ(InstructorPictures::face("Owen", true), "pictures/char/owen_happy.svg");
  EXPECT_EQ(InstructorPictures::face("Beckie", false), "pictures/char/beckie_stern.svg");
  // Names must match exactly, case included: "owen" is unknown although "Owen" is known. All
  // unknown names fall back to Katie, with the flag still choosing the happy or stern picture.
  for (const char* stored : {"", "../../etc/passwd", "owen", "Katie/../x"}) {
    EXPECT_EQ(InstructorPictures::face(stored, true), "pictures/char/katie_happy.svg") << stored;
  }
  EXPECT_EQ(UIManager::GetSpriteFromResources("Char/Lucas_stern"), "pictures/char/lucas_stern.svg");
  // Unlike face, this lookup has no fallback and answers an unknown name with an empty path.
  EXPECT_EQ(UIManager::GetSpriteFromResources("Char/../Lucas_stern"), "");
  EXPECT_EQ(UIManager::GetSpriteFromResources("Char/Nobody_happy"), "");
}

}  // namespace
}  // namespace game::testing_support

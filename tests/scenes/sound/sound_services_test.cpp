// The run-long sound services of the first scene: menu music that gives way to a level's,
// every volume under the stored settings, and a click for every press.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/game_fixture.h"
#include "game/level/audio_manager.h"
#include "game/level/game_manager.h"
#include "game/sound/menu_music.h"
#include "game/sound/ui_sounds.h"
#include "game/state/zel_game_constants.h"
#include "scenes/sound/sound_bank.h"
#include "scenes/sound/sound_wiring.h"

namespace game::testing_support {
namespace {

// Loads a scene holding just the sound services into a world of its own. The audio and UI systems
// are added before the scene loads, and the scene must be registered under its name before
// loadScene asks for it.
class SoundServicesTest : public GameTest {
 protected:
  SoundServicesTest() {
    audio = &world.addSystem<engine::AudioSystem>(engine::AudioSettings{.silent = true});
    world.addSystem<engine::UiSystem>(&world);
    scenes.add("Main", [](engine::Scene& scene) { scenes::sound::addSoundServices(scene); });
    world.loadScene("Main");
    world.settle();
  }
  // The pointer is static and may refer to a manager owned by this world, so it is cleared before
  // the world goes and the next test starts without a level.
  ~SoundServicesTest() override { GameManager::gameManager = nullptr; }

  // Moves the clock and the world by the same step, so code reading either one sees the same time
  // pass.
  void frames(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      clock.advance(kFrame);
      world.frame(kFrame);
    }
  }
  MenuMusic& music() { return *world.findComponent<MenuMusic>(); }
  engine::AudioSource& musicSource() { return *music().object().get<engine::AudioSource>(); }

  static constexpr double kFrame = 1.0 / 60;
  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  // Declared after the clock, random source and registry it is built from, so it is constructed
  // after them and destroyed before them.
  engine::World world{clock, random, scenes};
  engine::AudioSystem* audio = nullptr;
};

TEST_F(SoundServicesTest, SharedClipsAreInPlace) {
  const scenes::sound::SoundBank& bank = scenes::sound::soundBank();
  ASSERT_NE(AudioManager::aud, nullptr);
  EXPECT_GE(AudioManager::aud->BGAudio.size(), 2u);  // so that each level picks one at random
  EXPECT_EQ(AudioManager::aud->honkAudio, bank.horn);
  EXPECT_EQ(AudioManager::aud->blipAudio, bank.tick);
  EXPECT_EQ(musicSource().clip(), bank.menuMusic);
}

TEST_F(SoundServicesTest, MenuMusicFadesInAtTheStoredVolumeAndGivesWayToALevel) {
  frames(MenuMusic::kFadeSeconds + 0.2);
  EXPECT_TRUE(musicSource().isPlaying());
  EXPECT_FLOAT_EQ(musicSource().volume(), 1.0f);
  // Volumes are stored in steps up to 6, so 3 is heard as 3 / 6 = 0.5.
  ZelGameConstants::music.set(3);
  frames(0.1);
  EXPECT_FLOAT_EQ(musicSource().volume(), 0.5f);

  // Stands in for a level: the object is switched off before the manager is added, and the static
  // pointer is then set by hand. That pointer is what makes the menu music give way.
  engine::Object& level = world.create("level");
  level.setActive(false);
  GameManager::gameManager = &level.add<GameManager>();
  frames(MenuMusic::kFadeSeconds + 0.2);
  EXPECT_FALSE(musicSource().isPlaying());
  const double stoppedAt = musicSource().time();

  GameManager::gameManager = nullptr;
  frames(0.5);
  EXPECT_TRUE(musicSource().isPlaying());
  EXPECT_GT(musicSource().time(), stoppedAt);  // it goes on from where it was
  EXPECT_LT(musicSource().volume(), 0.5f);     // and is still coming back in
}

TEST_F(SoundServicesTest, EffectsFollowTheStoredVolume) {
  const float table[][2] = {{6, 1.0f}, {3, 0.5f}, {0, 0.0f}};
  for (const auto& [stored, heard] : table) {
    ZelGameConstants::sfx.set(stored);
    // Exactly one frame: the loop runs at t = 0 and stops at t = kFrame. A stored volume has to
    // reach the group within it.
    frames(kFrame);
    EXPECT_FLOAT_EQ(audio->groupVolume(engine::AudioGroup::Effects), heard);
  }
}

TEST_F(SoundServicesTest, EveryPressClicksAndRewardsChime) {
  engine::AudioSource& cues = *world.findComponent<UiSounds>()->object().get<engine::AudioSource>();
  engine::Object& widget = world.create("Button");
  auto& button = widget.add<engine::Button>();
  int pressed = 0;
  button.onClick = [&] { ++pressed; };
  // The click is delivered straight to the button, so no pointer position or layout is involved.
  button.pointerClick({});
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(cues.oneShotsPlaying(), 1);
  button.setInteractable(false);
  button.pointerClick({});
  EXPECT_EQ(cues.oneShotsPlaying(), 1);  // a disabled button neither acts nor clicks

  // No frame has run since the button click, so its sound still counts: one click and two cues
  // make 3.
  UiSounds::Play(UiSounds::Cue::Coin);
  UiSounds::Play(UiSounds::Cue::Win);
  EXPECT_EQ(cues.oneShotsPlaying(), 3);
  // Longer than the longest one-off, since the effects test holds the win sound to 5 seconds at
  // most.
  frames(6);
  EXPECT_EQ(cues.oneShotsPlaying(), 0);  // each one-off ends
}

}  // namespace
}  // namespace game::testing_support

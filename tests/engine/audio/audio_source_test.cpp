// Playback state of sources with no sound device: it must keep honest time on its own.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;  // seconds

// A world whose audio system is silent, so playback time can only come from the frames run here.
// The world is declared after the clock, random source and registry it is built from, and before
// the audio system added to it.
struct Rig {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  AudioSystem& audio = world.addSystem<AudioSystem>(AudioSettings{.silent = true});

  void run(double seconds) {
    // Rounded to whole frames, so a division that falls just short does not lose one.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
      world.frame(kFrame);
    }
  }
  AudioSource& source(double clipSeconds, const char* name = "source") {
    auto& source = world.create(name).add<AudioSource>();
    source.setClip(synth::toClip(synth::tone(synth::Wave::Sine, 440, clipSeconds, 0.5f)));
    return source;
  }
};

TEST(AudioSource, SilentSystemStillKeepsTime) {
  Rig rig;
  EXPECT_FALSE(rig.audio.hasDevice());
  AudioSource& source = rig.source(0.5);
  source.play();
  rig.run(0.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25, kFrame);
  EXPECT_TRUE(rig.audio.hasVoice(source));  // the pool decides even with nothing to hear
}

// A clip that does not loop ends after its length over the pitch, in the source's own time.
TEST(AudioSource, ClipEndsAfterItsLength) {
  struct Case {
    float pitch;
    double timeScale;
    bool unscaled;
    double endsAfter;  // seconds of frames
  };
  // The frames needed are the clip's 0.5 s divided by pitch and time scale: pitch 2 halves them to
  // 0.25 s, scale 0.5 doubles them to 1 s. The last row has a stopped world, but its source runs
  // on unscaled time.
  const Case cases[] = {
      {1.0f, 1.0, false, 0.5},
      {2.0f, 1.0, false, 0.25},
      {1.0f, 0.5, false, 1.0},
      {1.0f, 0.0, true, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " scale " << c.timeScale);
    Rig rig;
    rig.world.setTimeScale(c.timeScale);
    AudioSource& source = rig.source(0.5);
    source.setPitch(c.pitch);
    source.setUnscaledTime(c.unscaled);
    source.play();
    // The end is bracketed: still playing two frames before it, finished one frame after it.
    // Rounding at the exact frame therefore cannot upset the test.
    rig.run(c.endsAfter - 2 * kFrame);
    EXPECT_TRUE(source.isPlaying());
    rig.run(3 * kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
  }
}

TEST(AudioSource, TimeScaleZeroHoldsScaledSoundsAndFreesTheirVoices) {
  Rig rig;
  AudioSource& source = rig.source(0.5);
  source.play();
  rig.run(0.1);
  rig.world.setTimeScale(0);
  // Two seconds is four times the clip's length, so a source that wrongly kept counting would have
  // ended.
  rig.run(2.0);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1, kFrame);
  EXPECT_FALSE(rig.audio.hasVoice(source));
  rig.world.setTimeScale(1);
  // The source was not played again; one frame with time moving is enough for it to get a voice
  // back.
  rig.run(kFrame);
  EXPECT_TRUE(rig.audio.hasVoice(source));
}

TEST(AudioSource, LoopPauseAndStop) {
  Rig rig;
  AudioSource& source = rig.source(0.3);
  source.setLoop(true);
  source.play();
  rig.run(1.0);
  EXPECT_TRUE(source.isPlaying());
  // Three rounds of 0.3 s take 0.9 s of the one second, leaving the source 0.1 s into the fourth.
  EXPECT_NEAR(source.time(), 0.1, 2 * kFrame);

  source.pause();
  double held = source.time();
  rig.run(0.5);
  EXPECT_TRUE(source.isPaused());
  EXPECT_FALSE(source.isPlaying());
  // Compared exactly, since a paused source must not creep forward at all.
  EXPECT_EQ(source.time(), held);
  EXPECT_FALSE(rig.audio.hasVoice(source));

  source.unpause();
  rig.run(0.1);
  EXPECT_NEAR(source.time(), held + 0.1, kFrame);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
}

TEST(AudioSource, OneShotsOverlapAndEndOnTheirOwn) {
  Rig rig;
  AudioSource& source = rig.source(1.0);
  source.play();
  auto click = synth::toClip(synth::tone(synth::Wave::Square, 1000, 0.1));
  source.playOneShot(click, 0.5f);
  source.playOneShot(click);
  rig.run(kFrame);
  EXPECT_EQ(source.oneShotsPlaying(), 2);
  // The source's own clip and the two one-shots take a voice each.
  EXPECT_EQ(rig.audio.voicesInUse(), 3);
  // Longer than the 0.1 s click, so both one-shots are over while the one-second clip plays on.
  rig.run(0.15);
  EXPECT_EQ(source.oneShotsPlaying(), 0);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(rig.audio.voicesInUse(), 1);
}

TEST(AudioSource, InactiveSourceIgnoresPlayAndStopsWhenDisabled) {
  Rig rig;
  AudioSource& source = rig.source(1.0);
  source.setPlayOnAwake(true);
  source.object().setActive(false);
  // Both calls come while the object is inactive and must leave nothing waiting to play.
  source.play();
  source.playOneShot(source.clip());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotsPlaying(), 0);

  source.object().setActive(true);  // plays on awake, each time it is enabled
  EXPECT_TRUE(source.isPlaying());
  rig.run(0.1);
  EXPECT_EQ(rig.audio.voicesInUse(), 1);
  // No frame runs between disabling the source and the checks, so the sound and its voice must
  // both go at once.
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(rig.audio.voicesInUse(), 0);
}

TEST(AudioSource, DestroyedSourceGivesItsVoiceBack) {
  Rig rig;
  AudioSource& source = rig.source(1.0);
  source.play();
  rig.run(kFrame);
  EXPECT_EQ(rig.audio.voicesInUse(), 1);
  rig.world.destroy(&source.object());
  // The voice count is read only after another frame, so this does not require destroy() to
  // release the voice immediately.
  rig.run(kFrame);
  EXPECT_EQ(rig.audio.voicesInUse(), 0);
}

}  // namespace
}  // namespace engine

// The same sounds through OpenAL's null output, which plays to nowhere: every device call runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(AudioDevice, PlaysThroughTheDeviceWithoutErrors) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  auto& audio = world.addSystem<AudioSystem>(AudioSettings{.voices = 4});
  if (!audio.hasDevice()) {
    GTEST_SKIP() << "no null sound output here";
  }
  EXPECT_LE(audio.voiceLimit(), 4);

  std::vector<AudioSource*> sources;
  for (int i = 0; i < 6; ++i) {
    auto& source = world.create("engine").add<AudioSource>();
    source.setClip(synth::toClip(synth::tone(synth::Wave::Saw, 100.0f + 20.0f * i, 0.2)));
    source.setLoop(i % 2 == 0);
    source.setSpatialBlend(1);
    source.object().setPosition({static_cast<float>(i), 0, 3});
    source.play();
    sources.push_back(&source);
  }
  // Voices change hands as pitch, place and volume move, and one-shots come and go.
  for (int frame = 0; frame < 60; ++frame) {
    sources[frame % 6]->setPitch(0.5f + frame / 30.0f);
    sources[frame % 6]->object().setPosition({0, 0, 1.0f + frame % 7});
    if (frame % 10 == 0) {
      sources[1]->playOneShot(sources[2]->clip());
    }
    world.setTimeScale(frame == 30 ? 0 : 1);
    world.frame(kFrame);
  }
  world.destroy(&sources[0]->object());
  world.frame(kFrame);
  EXPECT_EQ(audio.deviceErrors(), 0);
  EXPECT_GT(audio.voicesInUse(), 0);
}

}  // namespace
}  // namespace engine

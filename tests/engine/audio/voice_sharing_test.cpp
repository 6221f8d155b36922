// Which sounds get the few real voices, and how loud and from where they are heard.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/spatial.h"
#include "engine/audio/synth.h"
#include "engine/audio/voice_pool.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(VoicePool, LoudestWinAndKeepTheirVoices) {
  VoicePool pool(2);
  int a = 0, b = 0, c = 0;
  auto request = [](const int& owner, float loudness) {
    return VoicePool::Request{VoiceKey{&owner, 1}, loudness};
  };
  auto first = pool.assign({request(a, 0.5f), request(b, 0.2f), request(c, 0.1f)});
  EXPECT_GE(first.voiceOf[0], 0);
  EXPECT_GE(first.voiceOf[1], 0);
  EXPECT_EQ(first.voiceOf[2], -1);

  // c grows loudest: it takes the quietest one's voice; a keeps its own without a restart.
  auto second = pool.assign({request(a, 0.5f), request(b, 0.2f), request(c, 0.9f)});
  EXPECT_EQ(second.voiceOf[0], first.voiceOf[0]);
  EXPECT_FALSE(second.fresh[0]);
  EXPECT_EQ(second.voiceOf[1], -1);
  EXPECT_EQ(second.voiceOf[2], first.voiceOf[1]);
  EXPECT_TRUE(second.fresh[2]);
  EXPECT_EQ(second.freed, std::vector<int>{first.voiceOf[1]});

  // Silence needs no voice.
  auto third = pool.assign({request(a, 0.0f)});
  EXPECT_EQ(third.voiceOf[0], -1);
  EXPECT_EQ(pool.inUse(), 0);
}

TEST(AudioSystem, FarthestSoundsLoseTheirVoicesFirst) {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  auto& audio = world.addSystem<AudioSystem>(AudioSettings{.silent = true});
  Object& camera = world.create("camera");
  camera.add<AudioListener>();
  camera.setPosition({0, 0, -5});
  EXPECT_EQ(audio.listener(), &camera);

  constexpr int kSources = 40;
  auto hum = synth::toClip(synth::tone(synth::Wave::Saw, 110, 1.0));
  std::vector<AudioSource*> sources;
  for (int i = 0; i < kSources; ++i) {
    auto& source = world.create("car").add<AudioSource>();
    source.setClip(hum);
    source.setLoop(true);
    source.setSpatialBlend(1);
    source.setDistances(1, 200);
    source.object().setPosition({0, 0, static_cast<float>(kSources - i)});
    source.play();
    sources.push_back(&source);
  }
  world.frame(kFrame);
  EXPECT_EQ(audio.voicesInUse(), audio.voiceLimit());
  for (int i = 0; i < kSources; ++i) {
    EXPECT_EQ(audio.hasVoice(*sources[i]), i >= kSources - audio.voiceLimit()) << i;
  }

  // The listener walks to the far end: the other sounds are now the nearest.
  camera.setPosition({0, 0, kSources + 5.0f});
  world.frame(kFrame);
  for (int i = 0; i < kSources; ++i) {
    EXPECT_EQ(audio.hasVoice(*sources[i]), i < audio.voiceLimit()) << i;
  }

  // Muted groups and a muted listener need no voices.
  audio.setGroupVolume(AudioGroup::Effects, 0);
  world.frame(kFrame);
  EXPECT_EQ(audio.voicesInUse(), 0);
  audio.setGroupVolume(AudioGroup::Effects, 1);
  audio.setVolume(0);
  world.frame(kFrame);
  EXPECT_EQ(audio.voicesInUse(), 0);
}

TEST(Spatial, DistanceGain) {
  struct Case {
    float distance;
    float gain;
  };
  // Minimum 2 m, maximum 10 m: min / d, faded linearly to nothing at the maximum.
  const Case cases[] = {{0, 1}, {2, 1}, {4, 0.5f * 0.75f}, {8, 0.25f * 0.25f}, {10, 0}, {50, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(distanceGain(c.distance, 2, 10), c.gain, 1e-5f) << c.distance;
  }
}

TEST(Spatial, DirectionFollowsTheListenerAndTheBlend) {
  ListenerPose facingRight;
  facingRight.rotation = quatFromEuler({0, 90, 0});  // positive yaw turns right
  struct Case {
    ListenerPose listener;
    glm::vec3 source;
    float blend;
    glm::vec3 heard;
  };
  const Case cases[] = {
      {{}, {5, 0, 0}, 1, {1, 0, 0}},          {{}, {0, 0, -5}, 1, {0, 0, -1}},
      {facingRight, {5, 0, 0}, 1, {0, 0, 1}}, {facingRight, {0, 0, 5}, 1, {-1, 0, 0}},
      {{}, {5, 0, 0}, 0, {0, 0, 1}},  // flat sounds are heard straight ahead
  };
  for (const Case& c : cases) {
    SpatialMix mix = spatialMix(1, c.blend, 1, 100, c.source, c.listener);
    EXPECT_NEAR(mix.direction.x, c.heard.x, 1e-4f);
    EXPECT_NEAR(mix.direction.y, c.heard.y, 1e-4f);
    EXPECT_NEAR(mix.direction.z, c.heard.z, 1e-4f);
  }
  // A flat sound ignores distance; a half-positioned one half does.
  EXPECT_FLOAT_EQ(spatialMix(0.8f, 0, 1, 10, {0, 0, 50}, {}).gain, 0.8f);
  EXPECT_FLOAT_EQ(spatialMix(0.8f, 0.5f, 1, 10, {0, 0, 50}, {}).gain, 0.4f);
}

}  // namespace
}  // namespace engine

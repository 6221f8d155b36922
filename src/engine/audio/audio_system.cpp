/*
 * Turns the state of the registered sources into device voices once a frame. beginFrame moves each
 * source's playback on. endFrame then drops dead references, lets collectSounds list what should
 * be heard, and has playSounds ask the pool who gets a voice and pass the outcome to the device.
 * The lists of sounds and requests run in parallel, so an index means the same sound in both.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/al_device.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem::AudioSystem(AudioSettings settings) : pool_(std::max(0, settings.voices)) {
  if (!settings.silent && settings.voices > 0) {
    device_ = AlDevice::open(settings.voices);
  }
  // A device may grant fewer voices than asked for; the pool shrinks to match, so it hands out no
  // index the device lacks.
  if (device_ != nullptr && device_->voices() < pool_.size()) {
    pool_ = VoicePool(device_->voices());
  }
}

AudioSystem::~AudioSystem() {
  // Sources may outlive the system; clearing their pointer keeps a later onDisable from calling
  // remove on a destroyed object.
  for (const Ref<AudioSource>& source : sources_) {
    if (source) {
      source->system_ = nullptr;
    }
  }
}

int AudioSystem::deviceErrors() const {
  return device_ != nullptr ? device_->errors() : 0;
}

void AudioSystem::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
  float clamped = std::clamp(volume, 0.0f, 1.0f);
  (group == AudioGroup::Music ? musicVolume_ : effectsVolume_) = clamped;
}

float AudioSystem::groupVolume(AudioGroup group) const {
  return group == AudioGroup::Music ? musicVolume_ : effectsVolume_;
}

bool AudioSystem::hasVoice(const AudioSource& source) const {
  // Only the lane of the source's clip is looked for, so a voice held by a one-shot does not
  // count.
  VoiceKey key{&source, source.mainLane_};
  for (int voice = 0; voice < pool_.size(); ++voice) {
    if (pool_.holder(voice) == key) {
      return true;
    }
  }
  return false;
}

void AudioSystem::add(AudioSource& source) {
  sources_.emplace_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
  std::erase_if(sources_, [&](const Ref<AudioSource>& each) { return each.get() == &source; });
  // The source is no longer collected after this, so its voices are stopped at once instead of at
  // the end of the frame.
  for (int voice : pool_.release(&source)) {
    if (device_ != nullptr) {
      device_->stop(voice);
    }
  }
}

void AudioSystem::beginFrame(World& world) {
  const Time& time = world.time();
  for (const Ref<AudioSource>& source : sources_) {
    if (source) {
      source->advance(source->unscaledTime() ? time.unscaledDeltaTime : time.deltaTime);
    }
  }
}

void AudioSystem::endFrame(World& world) {
  // This must come first: collectSounds dereferences each reference without checking it.
  std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source; });
  auto timeScale = static_cast<float>(world.time().timeScale);
  collectSounds(listenerPose(), timeScale);
  playSounds(timeScale);
}

ListenerPose AudioSystem::listenerPose() const {
  ListenerPose pose;
  if (Object* listener = listener_.get()) {
    pose.position = listener->position();
    pose.rotation = listener->rotation();
  }
  return pose;
}

float AudioSystem::rateOf(const AudioSource& source, float timeScale) const {
  // Pitch 1.5 at time scale 0.5 gives 0.75, or 1.5 for a source on unscaled time. A time scale of
  // zero gives zero, which makes collectSounds pass over the source.
  float rate = source.pitch() * (source.unscaledTime() ? 1.0f : timeScale);
  return std::min(rate, AudioSource::kMaxPitch);
}

void AudioSystem::collectSounds(const ListenerPose& listener, float timeScale) {
  sounds_.clear();
  requests_.clear();
  for (const Ref<AudioSource>& ref : sources_) {
    AudioSource& source = *ref;
    // Held sounds need no voice; they start again from their place when they go on.
    if (source.paused_ || rateOf(source, timeScale) <= 0) {
      continue;
    }
    if (source.playing_) {
      addSound(source, source.mainLane_, source.clip_, source.time_, source.volume_, source.loop_,
               listener);
    }
    for (const AudioSource::Shot& shot : source.shots_) {
      addSound(source, shot.lane, shot.clip, shot.time, source.volume_ * shot.volume, false,
               listener);
    }
  }
}

void AudioSystem::addSound(AudioSource& source, std::uint32_t lane, const AudioClipPtr& clip,
                           double time, float volume, bool loop, const ListenerPose& listener) {
  // The volumes multiply: a source at 0.5 in a group at 0.8 under a master of 0.5 reaches 0.2
  // before distance counts.
  float gain = volume * groupVolume(source.group()) * volume_;
  SpatialMix mix = spatialMix(gain, source.spatialBlend(), source.minDistance(),
                              source.maxDistance(), source.object().position(), listener);
  // The entry points at the source and its clip without owning them, so it holds good only while
  // the sources stay unchanged; both lists are rebuilt in each endFrame. The two pushes must stay
  // paired, since playSounds matches results to sounds by index.
  sounds_.push_back(Sound{&source, lane, &clip, time, loop, mix});
  requests_.push_back(VoicePool::Request{VoiceKey{&source, lane}, mix.gain});
}

void AudioSystem::playSounds(float timeScale) {
  // The pool assigns even without a device, so hasVoice and the count of voices in use still
  // answer.
  VoicePool::Result result = pool_.assign(requests_);
  if (device_ == nullptr) {
    return;
  }
  // Stops go before starts, so that a stop cannot cut off a sound begun in the loop below.
  for (int voice : result.freed) {
    device_->stop(voice);
  }
  for (std::size_t i = 0; i < sounds_.size(); ++i) {
    int voice = result.voiceOf[i];
    // A sound without a voice is skipped, yet its time still advances in beginFrame.
    if (voice < 0) {
      continue;
    }
    const Sound& sound = sounds_[i];
    // A fresh sound starts from its current time, which may be well into the clip if it had to
    // wait for a voice. The others are only updated, so they play on without a break.
    if (result.fresh[i]) {
      device_->start(voice, *sound.clip, sound.time, sound.loop);
    }
    device_->set(voice, sound.mix.gain, rateOf(*sound.source, timeScale), sound.mix.direction);
  }
  device_->collectGarbage();
}

}  // namespace engine

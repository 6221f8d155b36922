/*
 * Keeps the playback state of one source: a main clip and a list of one-shots, each sound with its
 * own time and lane. Starting or seeking takes a fresh lane, which marks the sound as new to the
 * voice pool. Enabling registers the source with the audio system, which then drives advance;
 * disabling stops everything and leaves the system.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kMinDistanceFloor = 0.01f;  // metres
}

void AudioSource::setClip(AudioClipPtr clip) {
  // Setting the same clip again does not interrupt it.
  if (clip == clip_) {
    return;
  }
  playing_ = false;
  paused_ = false;
  time_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::setSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::setDistances(float minMetres, float maxMetres) {
  // The minimum is settled first because the maximum is held against it: distances of 5 and 2
  // become 5 and 5.
  minDistance_ = std::max(kMinDistanceFloor, minMetres);
  maxDistance_ = std::max(minDistance_, maxMetres);
}

void AudioSource::play() {
  // Refusing an empty clip here, with setClip clearing playing_, means a playing source has a clip
  // of some length. advance relies on that when it reads and divides by the length.
  if (!isActiveAndEnabled() || !clip_ || clip_->frames() == 0) {
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0;
  mainLane_ = freshLane();
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  shots_.clear();
}

void AudioSource::pause() {
  paused_ = true;
}

void AudioSource::unpause() {
  paused_ = false;
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
  if (!isActiveAndEnabled() || !clip || clip->frames() == 0) {
    return;
  }
  shots_.push_back(Shot{std::move(clip), std::max(0.0f, volumeScale), 0.0, freshLane()});
}

void AudioSource::setTime(double seconds) {
  if (!clip_) {
    return;
  }
  time_ = std::clamp(seconds, 0.0, clip_->length());
  mainLane_ = freshLane();  // a playing voice must seek, so it starts again from here
}

void AudioSource::onEnable() {
  system_ = world().system<AudioSystem>();
  if (system_ != nullptr) {
    system_->add(*this);
  }
  if (playOnAwake_) {
    play();
  }
}

void AudioSource::onDisable() {
  stop();
  if (system_ != nullptr) {
    system_->remove(*this);
    system_ = nullptr;
  }
}

void AudioSource::advance(double seconds) {
  if (paused_ || seconds <= 0) {
    return;
  }
  // Half a second at pitch 2 covers one second of the clip.
  double played = seconds * pitch_;
  if (playing_) {
    time_ += played;
    double length = clip_->length();
    if (time_ >= length) {
      if (loop_) {
        // The remainder keeps the loop in step: 2.3 seconds into a 2 second clip goes on at 0.3,
        // and a step longer than several rounds still lands inside.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;  // the clip ended; one-shots play on
        time_ = 0;
      }
    }
  }
  // One-shots always play at the source's pitch, like the clip.
  for (Shot& shot : shots_) {
    shot.time += played;
  }
  std::erase_if(shots_, [](const Shot& shot) { return shot.time >= shot.clip->length(); });
}

}  // namespace engine

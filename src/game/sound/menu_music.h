#pragma once
// The menus' music: one track that plays on through every menu, result screen and overlay,
// fades out when a level begins (the level plays its own) and back in when the level is gone.
// A persistent service: the first instance lives for the run, a later one removes itself.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class MenuMusic : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 1.5f;  // real seconds from silence to full, or back

  engine::AudioClipPtr track;

  void awake() override;
  void update() override;
  ~MenuMusic() override;

  // 0..1: how far faded in; the heard level is this times the stored music volume.
  float fade() const { return fade_; }

 private:
  engine::Ref<engine::AudioSource> source_;
  float fade_ = 0;
  bool held_ = false;
};

// Applies the stored effects volume (0 to 6, heard as value / 6) to every effects sound at
// once, through the effects group: the car's sources set their own levels every frame, and the
// stored volume scales them all. Persistent, like the music.
class EffectsVolume : public engine::Component {
 public:
  ~EffectsVolume() override;
  void awake() override;
  void update() override;

 private:
  bool held_ = false;
};

}  // namespace game

#pragma once
// The sounds of the screens: a soft tap for every press of a button, toggle or tab, two bright
// notes when coins come in and a little fanfare when a level is won. A persistent service, flat
// (not placed in the world) and on real time, so it plays over paused levels too.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class UiSounds : public engine::Component {
 public:
  enum class Cue { Click, Coin, Win };

  engine::AudioClipPtr click, coin, win;

  // Plays a cue on the held instance; nothing when there is none (tests, a scene on its own).
  static void Play(Cue cue);

  ~UiSounds() override;
  void awake() override;
  void onDestroy() override;

 private:
  void play(Cue cue);
  engine::Ref<engine::AudioSource> source_;
  bool held_ = false;
};

}  // namespace game

#pragma once
// The sound clips that several scenes share: the levels' background music, the horn and the
// blinker tick. A persistent service without behaviour of its own.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace game {

class AudioManager : public engine::Component {
 public:
  static inline AudioManager* aud = nullptr;

  std::vector<engine::AudioClipPtr> BGAudio;
  engine::AudioClipPtr honkAudio;
  engine::AudioClipPtr blipAudio;

  ~AudioManager() override;
  void awake() override;
};

}  // namespace game

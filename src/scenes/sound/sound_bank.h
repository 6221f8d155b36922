#pragma once
// Every clip the game plays, made once on first use and shared: music, car sounds, UI sounds.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace scenes::sound {

struct SoundBank {
  engine::AudioClipPtr menuMusic;
  std::vector<engine::AudioClipPtr> drivingMusic;  // the levels pick one at random
  engine::AudioClipPtr engineIdle, engineLoad, road, skid, gravel, siren;
  engine::AudioClipPtr horn, tick;
  engine::AudioClipPtr click, coin, win;
};

// Renders on first call: the tracks side by side on their own threads, the effects meanwhile.
const SoundBank& soundBank();

}  // namespace scenes::sound

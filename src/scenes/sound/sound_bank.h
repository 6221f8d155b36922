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

// Starts rendering every clip on its own threads and returns at once: the boot panel calls it,
// so the music is made while the panel shows instead of after it.
void prepareSoundBank();
// Waits for a render that prepareSoundBank() started: one still running when the program ends
// would read tables that are already taken down.
void finishSoundBank();
// The clips, rendered on first call unless prepared: the tracks side by side on their own
// threads, the effects meanwhile.
const SoundBank& soundBank();

}  // namespace scenes::sound

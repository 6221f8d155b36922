#pragma once
// The game's music: a calm track for the menus and two livelier ones for driving, each a loop
// of 32 bars that runs on into its own start.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "scenes/sound/score.h"
#include "scenes/sound/stereo_mix.h"

namespace scenes::sound {

Song menuSong();
std::vector<Song> drivingSongs();
// Short one-offs: a coin collected, a level won.
Song coinJingle();
Song winJingle();

// Renders every note, the room and the echo; a loop has the tails folded round into its start,
// a one-off rings out and is trimmed where it falls silent.
Stereo mixSong(const Song& song);
engine::AudioClipPtr renderSong(const Song& song);

}  // namespace scenes::sound

#pragma once
// Stereo buses for the music: notes are panned into a bus, buses are mixed with a shared room,
// and the mix is folded into a loop that runs on into its own start.
#include <cstddef>

#include "engine/audio/synth.h"

namespace scenes::sound {

using engine::synth::Samples;

struct Stereo {
  Samples left, right;

  explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t size() const { return left.size(); }
};

// Adds a mono sound at `atFrame`, placed by `pan` (-1 left .. 1 right) at equal power. Frames
// past the end of `into` are dropped: size buses for the loop plus its longest tail.
void addPanned(Stereo& into, const Samples& sound, std::size_t atFrame, float gain, float pan);
void addStereo(Stereo& into, const Stereo& sound, float gain);

// A small room: parallel combs into allpasses, a little longer on the right so the room is wide.
// `seconds` is roughly how long a hit takes to fade by 60 dB.
Stereo reverb(const Stereo& dry, float seconds, float damping);

// An echo that alternates sides: each repeat `delaySeconds` later and `feedback` as loud.
Stereo pingPong(const Stereo& dry, double delaySeconds, float feedback);

// Folds everything past `loopFrames` back onto the start, so notes and echoes that ring over the
// loop's end sound under its beginning, as they would on the next time round. The result is
// exactly `loopFrames` long and plays on from its last frame into its first.
Stereo foldLoop(const Stereo& mix, std::size_t loopFrames);

// Takes out any standing offset, rounds off peaks gently and sets the loudest sample to `peak`.
void master(Stereo& mix, float peak);

// Interleaves into a stereo clip.
engine::AudioClipPtr toStereoClip(const Stereo& mix, std::string name);

}  // namespace scenes::sound

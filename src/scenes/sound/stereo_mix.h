#pragma once
// Stereo buses for the music: notes are panned into a bus, buses are mixed with a shared room
// and echo, and the mix is folded into a loop that runs on into its own start.
//
// A track is mixed a block at a time: the room and the echo keep their state from block to
// block, so a minute and a half of music needs one full-length copy, not one per bus.
#include <cstddef>
#include <vector>

#include "engine/audio/synth.h"

namespace scenes::sound {

using engine::synth::Samples;

struct Stereo {
  Samples left, right;

  explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t size() const { return left.size(); }
};

// Adds the part of a mono sound that starts at frame `atFrame` of the track and falls within
// `into`, which holds the track's frames from `intoStart` on (its first `frames` of them).
// Placed by `pan` (-1 left .. 1 right) at equal power.
void addPanned(Stereo& into, std::size_t intoStart, std::size_t frames, const Samples& sound,
               std::size_t atFrame, float gain, float pan);
// The first `frames` frames of `sound`, times `gain`, onto those of `into`.
void addStereo(Stereo& into, const Stereo& sound, std::size_t frames, float gain);

// A small room: parallel combs into allpasses, a little longer on the right so the room is wide.
// `seconds` is roughly how long a hit takes to fade by 60 dB.
class Reverb {
 public:
  Reverb(float seconds, float damping);
  // Replaces the first `frames` frames of `block` by the room's answer. Every block but a track's
  // last has an even number of frames: the room works on pairs.
  void process(Stereo& block, std::size_t frames);

 private:
  class Comb {
   public:
    Comb(int frames, float feedback, float damping);
    float process(float input);

   private:
    Samples buffer_;
    float feedback_, damping_;
    float store_ = 0;
    std::size_t at_ = 0;
  };
  class Allpass {
   public:
    explicit Allpass(int frames);
    float process(float input);

   private:
    Samples buffer_;
    std::size_t at_ = 0;
  };
  struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    float last = 0;
    Side(float seconds, float damping, int spread);
    void process(Samples& samples, std::size_t frames);
  };
  Side left_, right_;
};

// An echo that alternates sides: each repeat `delaySeconds` later and `feedback` as loud.
class PingPong {
 public:
  PingPong(double delaySeconds, float feedback);
  // Replaces the first `frames` frames of `block` by their echoes.
  void process(Stereo& block, std::size_t frames);

 private:
  float feedback_;
  Stereo dry_, wet_;  // the last delay's worth of frames, round the ring
  std::size_t at_ = 0;
};

// Takes out any standing offset, rounds off peaks gently and sets the loudest sample to `peak`.
void master(Stereo& mix, float peak);

// Interleaves into a stereo clip.
engine::AudioClipPtr toStereoClip(const Stereo& mix, std::string name);

}  // namespace scenes::sound

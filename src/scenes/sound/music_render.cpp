// Turns a score into a stereo loop.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synth.h"
#include "engine/time/random.h"
#include "scenes/sound/music.h"

namespace scenes::sound {

namespace synth = engine::synth;

namespace {

constexpr double kTailSeconds = 2.0;      // beyond the room's ring: the longest note's fade
constexpr double kLatestSeconds = 0.006;  // notes of a part land up to this much late
constexpr float kVelocitySpread = 0.06f;  // and this much softer or louder, as a player's would
constexpr float kEchoIntoRoom = 0.5f;
constexpr float kRoomDamping = 0.35f;
constexpr double kFadeSeconds = 0.003;

// FNV-1a: the same seed from the same name on every machine.
std::uint64_t seedOf(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

bool isDrum(Instrument instrument) {
  return instrument >= Instrument::Kick;
}

struct Buses {
  Stereo dry, room, echo;
  explicit Buses(std::size_t frames) : dry(frames), room(frames), echo(frames) {}
};

// Songs repeat their chords: a note of the same pitch, length and strike renders once. The
// strike is kept in a few steps for the timbre; loudness and the player's small variations are
// the gain it is mixed with.
class NoteCache {
 public:
  const Samples& get(Instrument instrument, const Note& note, double beatSeconds) {
    // Drums sound the same on every hit but for their loudness.
    const bool drum = isDrum(instrument);
    int strike =
        drum ? static_cast<int>(kSteps)
             : static_cast<int>(std::lround(std::clamp(note.velocity, 0.0f, 1.0f) * kSteps));
    Key key{static_cast<int>(instrument), drum ? 0 : note.pitch,
            drum ? 0 : std::lround(note.beats * kBeatSteps), strike};
    auto found = notes_.find(key);
    if (found == notes_.end()) {
      Samples sound = renderNote(instrument, midiHertz(note.pitch), note.beats * beatSeconds,
                                 static_cast<float>(strike) / kSteps);
      found = notes_.emplace(key, std::move(sound)).first;
    }
    return found->second;
  }

 private:
  static constexpr float kSteps = 10.0f;      // strikes 0.0, 0.1 .. 1.0
  static constexpr double kBeatSteps = 64.0;  // lengths to a 64th of a beat
  using Key = std::tuple<int, int, long, int>;
  std::map<Key, Samples> notes_;
};

void playPart(const Part& part, const Song& song, engine::Random& feel, NoteCache& cache,
              Buses& buses) {
  const double beatSeconds = song.secondsPerBeat();
  for (const Note& note : part.notes) {
    double late = isDrum(part.instrument) ? 0.0 : feel.range(0.0f, 1.0f) * kLatestSeconds;
    std::size_t at = synth::frames(note.beat * beatSeconds + late);
    float gain = part.gain * note.velocity * (1.0f + feel.range(-kVelocitySpread, kVelocitySpread));
    const Samples& sound = cache.get(part.instrument, note, beatSeconds);
    addPanned(buses.dry, sound, at, gain, part.pan);
    if (part.roomSend > 0) {
      addPanned(buses.room, sound, at, gain * part.roomSend, part.pan);
    }
    if (part.echoSend > 0) {
      addPanned(buses.echo, sound, at, gain * part.echoSend, part.pan);
    }
  }
}

void trimSilence(Stereo& mix) {
  constexpr float kSilence = 1e-4f;
  std::size_t end = mix.size();
  while (end > 0 && std::abs(mix.left[end - 1]) < kSilence &&
         std::abs(mix.right[end - 1]) < kSilence) {
    --end;
  }
  mix.left.resize(end);
  mix.right.resize(end);
}

// A few milliseconds of fade at both ends, so a one-off starts and stops at zero.
void fadeEnds(Stereo& mix) {
  const std::size_t fade = std::min(synth::frames(kFadeSeconds), mix.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    float level = static_cast<float>(i) / static_cast<float>(fade);
    for (Samples* side : {&mix.left, &mix.right}) {
      (*side)[i] *= level;
      (*side)[side->size() - 1 - i] *= level;
    }
  }
}

}  // namespace

Stereo mixSong(const Song& song) {
  const std::size_t loopFrames = synth::frames(song.seconds());
  Buses buses(loopFrames + synth::frames(kTailSeconds + song.roomSeconds));
  // The feel is seeded by the song, so each track renders the same every run.
  engine::Random feel(seedOf(song.name));
  NoteCache cache;
  for (const Part& part : song.parts) {
    playPart(part, song, feel, cache, buses);
  }
  Stereo echoes = pingPong(buses.echo, song.echoBeats * song.secondsPerBeat(), song.echoFeedback);
  addStereo(buses.room, echoes, kEchoIntoRoom);
  Stereo mix = std::move(buses.dry);
  addStereo(mix, echoes, 1.0f);
  addStereo(mix, reverb(buses.room, song.roomSeconds, kRoomDamping), 1.0f);
  if (!song.loop) {
    trimSilence(mix);
    master(mix, song.peak);
    fadeEnds(mix);
    return mix;
  }
  Stereo loop = foldLoop(mix, loopFrames);
  master(loop, song.peak);
  return loop;
}

engine::AudioClipPtr renderSong(const Song& song) {
  return toStereoClip(mixSong(song), song.name);
}

}  // namespace scenes::sound

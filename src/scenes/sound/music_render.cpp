// Turns a score into a stereo loop.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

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

// The track is mixed this many frames at a time (an even number: the room works on pairs).
constexpr std::size_t kBlockFrames = 8192;

struct Buses {
  Stereo dry, room, echo;
  explicit Buses(std::size_t frames) : dry(frames), room(frames), echo(frames) {}
  void clear() {
    for (Stereo* bus : {&dry, &room, &echo}) {
      std::fill(bus->left.begin(), bus->left.end(), 0.0f);
      std::fill(bus->right.begin(), bus->right.end(), 0.0f);
    }
  }
};

// One note as the mixer places it: when, how loud into each bus, and where.
struct Hit {
  const Samples* sound;
  std::size_t at;
  float gain, roomGain, echoGain;  // a send of 0 is not mixed at all
  float pan;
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

void scorePart(const Part& part, const Song& song, engine::Random& feel, NoteCache& cache,
               std::vector<Hit>& hits) {
  const double beatSeconds = song.secondsPerBeat();
  for (const Note& note : part.notes) {
    double late = isDrum(part.instrument) ? 0.0 : feel.range(0.0f, 1.0f) * kLatestSeconds;
    std::size_t at = synth::frames(note.beat * beatSeconds + late);
    float gain = part.gain * note.velocity * (1.0f + feel.range(-kVelocitySpread, kVelocitySpread));
    const Samples& sound = cache.get(part.instrument, note, beatSeconds);
    hits.push_back({&sound, at, gain, part.roomSend > 0 ? gain * part.roomSend : 0.0f,
                    part.echoSend > 0 ? gain * part.echoSend : 0.0f, part.pan});
  }
}

void playHits(const std::vector<Hit>& hits, std::size_t start, std::size_t frames, Buses& buses) {
  for (const Hit& hit : hits) {
    addPanned(buses.dry, start, frames, *hit.sound, hit.at, hit.gain, hit.pan);
    if (hit.roomGain != 0) {
      addPanned(buses.room, start, frames, *hit.sound, hit.at, hit.roomGain, hit.pan);
    }
    if (hit.echoGain != 0) {
      addPanned(buses.echo, start, frames, *hit.sound, hit.at, hit.echoGain, hit.pan);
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
  const std::size_t frames = loopFrames + synth::frames(kTailSeconds + song.roomSeconds);
  // The feel is seeded by the song, so each track renders the same every run.
  engine::Random feel(seedOf(song.name));
  NoteCache cache;
  std::vector<Hit> hits;
  for (const Part& part : song.parts) {
    scorePart(part, song, feel, cache, hits);
  }
  // A loop has everything past its end folded back onto its start, so notes and echoes that
  // ring over the end sound under the beginning, as they would on the next time round.
  Stereo mix(song.loop ? loopFrames : frames);
  if (mix.size() == 0) {
    return mix;
  }
  Buses buses(kBlockFrames);
  PingPong echo(song.echoBeats * song.secondsPerBeat(), song.echoFeedback);
  Reverb room(song.roomSeconds, kRoomDamping);
  for (std::size_t start = 0; start < frames; start += kBlockFrames) {
    const std::size_t count = std::min(kBlockFrames, frames - start);
    buses.clear();
    playHits(hits, start, count, buses);
    echo.process(buses.echo, count);
    addStereo(buses.room, buses.echo, count, kEchoIntoRoom);
    addStereo(buses.dry, buses.echo, count, 1.0f);
    room.process(buses.room, count);
    addStereo(buses.dry, buses.room, count, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t to = (start + i) % mix.size();
      mix.left[to] += buses.dry.left[i];
      mix.right[to] += buses.dry.right[i];
    }
  }
  if (!song.loop) {
    trimSilence(mix);
    master(mix, song.peak);
    fadeEnds(mix);
    return mix;
  }
  master(mix, song.peak);
  return mix;
}

engine::AudioClipPtr renderSong(const Song& song) {
  return toStereoClip(mixSong(song), song.name);
}

}  // namespace scenes::sound

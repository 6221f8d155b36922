// The three tracks, written out. Each is 32 bars in four phrases of eight, so a player hears a
// whole minute or more before anything repeats, and the last bar leads back into the first.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "scenes/sound/music.h"

namespace scenes::sound {

namespace {

// The songs leave Song::beatsPerBar at its default of 4. This has to agree with it, or the notes
// would not fit the loop length that Song::seconds() gives.
constexpr int kBeats = 4;
constexpr int kPhraseBars = 8;
constexpr int kSongBars = 32;

using Chords = std::vector<std::string_view>;  // one a bar

// The players below index the result by bar number without a check, so the phrases must add up to
// at least as many bars as are played: four of eight make 32.
Chords repeatPhrases(std::initializer_list<Chords> phrases) {
  Chords bars;
  for (const Chords& phrase : phrases) {
    bars.insert(bars.end(), phrase.begin(), phrase.end());
  }
  return bars;
}

// A bass note for the chord: its root in the lowest comfortable octave (A1 to G#2).
int bassRoot(std::string_view chord) {
  constexpr int kLowest = 33;  // A1
  // Octave 1 spans 24 to 35, so only A, A# and B are already high enough. D goes from 26 to 38 and
  // G# from 32 to 44, the highest result.
  int root = chordRoot(chord, 1);
  while (root < kLowest) {
    root += 12;
  }
  return root;
}

// One strike of a rhythm that repeats every bar; `beat` counts from the start of the bar, not of
// the song.
struct Hit {
  double beat;
  double beats;
  float velocity;
};

// Plays the chord of each bar in [from, to) with the same rhythm, every voice of it.
void comp(Part& part, const Chords& chords, int from, int to, int low, std::span<const Hit> hits) {
  for (int bar = from; bar < to; ++bar) {
    for (const Hit& hit : hits) {
      // Every voice becomes a note of its own with the same start, so a four-note chord struck
      // three times adds twelve notes a bar.
      for (int pitch : voicing(chords[static_cast<std::size_t>(bar)], low)) {
        part.notes.push_back({bar * kBeats + hit.beat, hit.beats, pitch, hit.velocity});
      }
    }
  }
}

// Runs through the chord's notes (and the octave above) in `order`, a step each.
void arpeggiate(Part& part, const Chords& chords, int from, int to, int low,
                std::span<const int> order, double stepBeats, float velocity) {
  for (int bar = from; bar < to; ++bar) {
    std::vector<int> tones = voicing(chords[static_cast<std::size_t>(bar)], low);
    // The count is taken before the loop because the loop appends to the vector it reads; testing
    // tones.size() instead would never end.
    const std::size_t count = tones.size();
    for (std::size_t i = 0; i < count; ++i) {
      tones.push_back(tones[i] + 12);
    }
    for (std::size_t step = 0; step < order.size(); ++step) {
      // A triad yields six tones and a seventh chord eight, so the same index means a different
      // height in each; the remainder keeps a large index inside the list.
      int pitch = tones[static_cast<std::size_t>(order[step]) % tones.size()];
      // The first of every four steps is the strongest: a velocity of 0.7 drops to 0.525 on the
      // other three. Notes last one and a half steps, so each overlaps the next.
      float accent = step % 4 == 0 ? 1.0f : 0.75f;
      part.notes.push_back({bar * kBeats + static_cast<double>(step) * stepBeats, stepBeats * 1.5,
                            pitch, velocity * accent});
    }
  }
}

struct BassStep {
  double beat;
  double beats;
  int interval;  // semitones above the root; 99 leads into the next bar's root from below
  float velocity;
};
// A marker rather than a distance, so no bass step can use 99 as a real interval.
constexpr int kLeadIn = 99;

void bassLine(Part& part, const Chords& chords, int from, int to, std::span<const BassStep> steps) {
  for (int bar = from; bar < to; ++bar) {
    int root = bassRoot(chords[static_cast<std::size_t>(bar)]);
    // The remainder makes the last bar look ahead to the first chord, so a lead-in there points
    // across the loop's seam.
    int next = bassRoot(chords[static_cast<std::size_t>((bar + 1) % chords.size())]);
    for (const BassStep& step : steps) {
      // The lead-in ignores the current root and sits a semitone under the next one: going from D
      // (38) to B (35) it plays 34.
      int pitch = step.interval == kLeadIn ? next - 1 : root + step.interval;
      part.notes.push_back({bar * kBeats + step.beat, step.beats, pitch, step.velocity});
    }
  }
}

// Each string is one bar, and the bar number advances by one per string, so a silent bar in the
// middle still needs an empty string to hold its place.
void tune(Part& part, int firstBar, std::initializer_list<std::string_view> bars, float velocity) {
  int bar = firstBar;
  for (std::string_view line : bars) {
    addTune(part, line, bar++, kBeats, velocity);
  }
}

// With the echo left at 0 the mixer skips the echo bus for this part's notes altogether.
Part part(Instrument instrument, float gain, float pan, float room, float echo = 0) {
  Part p;
  p.instrument = instrument;
  p.gain = gain;
  p.pan = pan;
  p.roomSend = room;
  p.echoSend = echo;
  return p;
}

}  // namespace

// Calm and warm, for browsing the menus: electric piano, round bass, brushed drums and a bell.
Song menuSong() {
  Song song;
  // mixSong seeds its small timing and loudness variations from the name, so renaming a track also
  // changes how it renders.
  song.name = "Sunday Drive";
  song.bpm = 86;
  song.bars = kSongBars;
  song.roomSeconds = 2.2f;
  // The delay is in beats and follows the tempo: 0.75 beats at 86 bpm is about 0.52 seconds.
  song.echoBeats = 0.75;
  song.echoFeedback = 0.3f;
  song.peak = 0.6f;
  const Chords a{"Dmaj7", "Bm7", "Em7", "A7sus4", "Dmaj7", "Bm7", "Gmaj7", "A7"};
  const Chords b{"Gmaj7", "F#m7", "Em7", "Dmaj7", "Gmaj7", "F#m7", "Em7", "A7sus4"};
  const Chords c{"Bm7", "Gmaj7", "Em7", "A7", "Bm7", "Gmaj7", "Em7", "A7sus4"};
  // Bars 0-7 and 16-23 share phrase a, and the bell plays over the other two, b and c, so the
  // repeat is heard without a melody.
  const Chords chords = repeatPhrases({a, b, a, c});

  Part keys = part(Instrument::ElectricPiano, 0.32f, -0.25f, 0.35f, 0.1f);
  // The chords cover beats 0 to 2 and 2.5 to 4, leaving a half-beat gap before the last strike.
  constexpr std::array<Hit, 3> kComp{{{0, 1.5, 0.7f}, {1.5, 0.5, 0.45f}, {2.5, 1.5, 0.6f}}};
  comp(keys, chords, 0, kSongBars, 57, kComp);

  Part pad = part(Instrument::Pad, 0.07f, 0.3f, 0.5f);
  constexpr std::array<Hit, 1> kHold{{{0, 4, 0.6f}}};
  // The pad stays out of the first phrase and enters at bar 8. Its floor of 50 sets it lower than
  // the keys at 57.
  comp(pad, chords, kPhraseBars, kSongBars, 50, kHold);

  Part bass = part(Instrument::Bass, 0.38f, 0.0f, 0.05f);
  // Root twice, the fifth, then the lead-in. The first bar, Dmaj7 going to Bm7, plays 38, 38, 45,
  // 34.
  constexpr std::array<BassStep, 4> kWalk{
      {{0, 1.5, 0, 0.85f}, {1.5, 0.5, 0, 0.55f}, {2.5, 1, 7, 0.7f}, {3.5, 0.5, kLeadIn, 0.6f}}};
  bassLine(bass, chords, 0, kSongBars, kWalk);

  Part kick = part(Instrument::Kick, 0.55f, 0.0f, 0.05f);
  // Sixteen steps of a quarter beat fill the bar, so these hits fall on beats 0, 1.75 and 2.5. The
  // ranges exclude their end bar, so the thinner pattern takes over at bar 24 with no doubled
  // hits.
  addPattern(kick, "x......o..x.....", 0.25, 0, 24, kBeats);
  addPattern(kick, "x.........o.....", 0.25, 24, kSongBars, kBeats);
  Part snare = part(Instrument::Snare, 0.16f, 0.1f, 0.45f);
  // Steps 4 and 12 are beats 1 and 3 counted from 0, the backbeat.
  addPattern(snare, "....x.......x...", 0.25, 0, kSongBars, kBeats);
  Part shaker = part(Instrument::Shaker, 0.1f, 0.45f, 0.2f);
  // Eight steps of half a beat: loud on the beat, soft between.
  addPattern(shaker, "xoxoxoxo", 0.5, 0, kSongBars, kBeats);

  Part bell = part(Instrument::Bell, 0.2f, 0.2f, 0.45f, 0.3f);
  tune(bell, 8,
       {"0:1:B5 1:0.5:A5 1.5:1.5:F#5 3:1:D5", "0:1.5:C#6 1.5:0.5:A5 2:2:F#5",
        "0:1:G5 1:1:F#5 2:1:E5 3:1:B4", "0:3:F#5 3:0.5:E5 3.5:0.5:D5",
        "0:1:B5 1:0.5:D6 1.5:1.5:B5 3:1:A5", "0:1.5:A5 1.5:0.5:F#5 2:1:E5 3:1:C#5",
        "0:1:E5 1:1:G5 2:1:B5 3:1:D6", "0:2:E6 2:1:D6 3:1:A5"},
       0.7f);
  // The second bell tune covers bars 24 to 31, a little softer than the first, and its last note
  // ends exactly at the loop's end.
  tune(
      bell, 24,
      {"0:1.5:F#5 1.5:0.5:D5 2:1:B4 3:1:D5", "0:2:B4 2:1:D5 3:1:F#5", "0:1.5:G5 1.5:0.5:F#5 2:2:E5",
       "0:1:C#5 1:1:E5 2:2:G5", "0:1:D6 1:0.5:C#6 1.5:0.5:B5 2:2:F#5", "0:1.5:B5 1.5:0.5:A5 2:2:D5",
       "0:1:E5 1:1:F#5 2:1:G5 3:1:B5", "0:3:A5 3:1:E5"},
      0.65f);

  // All parts draw on one random sequence in this order, so moving, adding or removing a part can
  // shift the small variations of those after it.
  song.parts = {keys, pad, bass, kick, snare, shaker, bell};
  return song;
}

namespace {

// Bright pop on the four chords everyone knows: plucked arpeggios, a driving bass, claps and
// a singing lead in the second and last phrases.
Song greenLight() {
  Song song;
  song.name = "Green Light";
  song.bpm = 118;
  song.bars = kSongBars;
  song.roomSeconds = 1.4f;
  song.echoBeats = 0.75;
  song.echoFeedback = 0.35f;
  song.peak = 0.6f;
  const Chords a{"G", "D", "Em", "C", "G", "D", "Em", "C"};
  const Chords d{"Em", "C", "G", "D", "Em", "C", "G", "Dsus4"};
  // Three equal phrases, then one that starts on Em instead of G and ends on Dsus4, which wraps
  // round to the opening G.
  const Chords chords = repeatPhrases({a, a, a, d});

  Part pluck = part(Instrument::Pluck, 0.26f, 0.3f, 0.2f, 0.35f);
  // Sixteen indices, one for each quarter-beat step of the bar. Over G with a floor of 62 the
  // tones are 62, 67, 71, 74, 79, 83, so the line climbs to 74, dips to 67 and peaks at 79.
  constexpr std::array<int, 16> kUp{0, 1, 2, 3, 2, 1, 2, 3, 4, 3, 2, 1, 2, 3, 1, 2};
  arpeggiate(pluck, chords, 0, kSongBars, 62, kUp, 0.25, 0.7f);

  Part pad = part(Instrument::Pad, 0.08f, -0.35f, 0.4f);
  constexpr std::array<Hit, 1> kHold{{{0, 4, 0.6f}}};
  comp(pad, chords, 0, kSongBars, 55, kHold);

  Part bass = part(Instrument::Bass, 0.5f, 0.0f, 0.03f);
  // Six roots, then the octave and the fifth: over G that is 43 six times, 55, 50. The notes on
  // the beat are louder than those between.
  constexpr std::array<BassStep, 8> kEights{{{0, 0.5, 0, 0.9f},
                                             {0.5, 0.5, 0, 0.6f},
                                             {1, 0.5, 0, 0.75f},
                                             {1.5, 0.5, 0, 0.6f},
                                             {2, 0.5, 0, 0.85f},
                                             {2.5, 0.5, 0, 0.6f},
                                             {3, 0.5, 12, 0.75f},
                                             {3.5, 0.5, 7, 0.6f}}};
  bassLine(bass, chords, 0, 24, kEights);
  // Two notes that together fill the bar (2.5 + 1.5 beats) replace the eight short ones in the
  // last phrase.
  constexpr std::array<BassStep, 2> kLong{{{0, 2.5, 0, 0.8f}, {2.5, 1.5, 7, 0.6f}}};
  bassLine(bass, chords, 24, kSongBars, kLong);

  Part kick = part(Instrument::Kick, 0.6f, 0.0f, 0.03f);
  addPattern(kick, "x...x...x...x...", 0.25, 0, 24, kBeats);
  // The kick halves to beats 0 and 2 for bars 24 to 29, then returns to every beat for the last
  // two bars to build towards the restart.
  addPattern(kick, "x.......x.......", 0.25, 24, 30, kBeats);
  addPattern(kick, "x...x...x...x...", 0.25, 30, kSongBars, kBeats);
  Part clap = part(Instrument::Clap, 0.28f, -0.05f, 0.35f);
  // The claps stop one bar early, leaving bar 31 to the snare roll, which starts at step 8, beat
  // 2.
  addPattern(clap, "....x.......x...", 0.25, 0, 31, kBeats);
  Part snare = part(Instrument::Snare, 0.18f, 0.05f, 0.3f);
  addPattern(snare, "........oxoxxxxx", 0.25, 31, kSongBars, kBeats);  // the roll into the top
  Part hat = part(Instrument::HiHat, 0.13f, 0.35f, 0.1f);
  addPattern(hat, "..x...x...x...x.", 0.25, 0, 16, kBeats);
  addPattern(hat, "o.x.o.x.o.x.o.x.", 0.25, 24, kSongBars, kBeats);
  Part openHat = part(Instrument::OpenHat, 0.1f, 0.35f, 0.15f);
  // For bars 16 to 23 the open hat takes over the same off-beat steps, and the closed hat is
  // silent until bar 24.
  addPattern(openHat, "..x...x...x...x.", 0.25, 16, 24, kBeats);

  Part lead = part(Instrument::Lead, 0.2f, -0.1f, 0.3f, 0.25f);
  const std::initializer_list<std::string_view> melody{
      "0:0.5:D5 0.5:0.5:G5 1:1:B5 2:0.5:A5 2.5:1.5:G5",
      "0:1:F#5 1:0.5:A5 1.5:1.5:D6 3:1:A5",
      "0:1.5:B5 1.5:0.5:A5 2:1:G5 3:1:E5",
      "0:2:G5 2:1:E5 3:1:D5",
      "0:0.5:D5 0.5:0.5:G5 1:1:B5 2:0.5:D6 2.5:1.5:B5",
      "0:1:A5 1:0.5:F#5 1.5:1.5:A5 3:1:D6",
      "0:1:E6 1:1:D6 2:1:B5 3:1:G5",
      "0:2.5:E5 2.5:0.5:D5 3:1:G5"};
  tune(lead, 8, melody, 0.75f);
  // Over the thinner last phrase the lead plays longer notes at a lower velocity, 0.6 against
  // 0.75.
  tune(lead, 24,
       {"0:4:B5", "0:4:G5", "0:2:D6 2:2:B5", "0:4:A5", "0:1:G5 1:1:A5 2:2:B5",
        "0:1:C6 1:1:B5 2:2:G5", "0:2:B5 2:2:D6", "0:2:G5 2:2:A5"},
       0.6f);

  song.parts = {pluck, pad, bass, kick, clap, snare, hat, openHat, lead};
  return song;
}

// Laid-back funk in A: a bass that jumps octaves, piano stabs off the beat, busy swung hats.
Song cruiseControl() {
  Song song;
  song.name = "Cruise Control";
  song.bpm = 100;
  song.bars = kSongBars;
  song.roomSeconds = 1.2f;
  song.echoBeats = 0.5;
  song.echoFeedback = 0.3f;
  song.peak = 0.6f;
  const Chords a{"Am7", "D9", "Am7", "D9", "Am7", "D9", "Fmaj7", "E7"};
  const Chords b{"Dm7", "G7", "Cmaj7", "Fmaj7", "Bm7b5", "E7", "Am7", "E7"};
  // Phrase b sits in bars 8-15 and 24-31, which is where the pad plays; its closing E7 leads back
  // to Am7 both inside the track and at the loop.
  const Chords chords = repeatPhrases({a, b, a, b});

  Part keys = part(Instrument::ElectricPiano, 0.3f, -0.3f, 0.25f, 0.2f);
  // None of the four strikes falls on a whole beat; those are left to the bass and drums.
  constexpr std::array<Hit, 4> kStabs{
      {{0.5, 0.4, 0.65f}, {1.75, 0.25, 0.5f}, {2.5, 0.4, 0.6f}, {3.5, 0.25, 0.45f}}};
  comp(keys, chords, 0, kSongBars, 55, kStabs);

  Part pad = part(Instrument::Pad, 0.06f, 0.35f, 0.4f);
  constexpr std::array<Hit, 1> kHold{{{0, 4, 0.6f}}};
  comp(pad, chords, kPhraseBars, 2 * kPhraseBars, 52, kHold);
  comp(pad, chords, 3 * kPhraseBars, kSongBars, 52, kHold);

  Part bass = part(Instrument::Bass, 0.55f, 0.0f, 0.03f);
  // The intervals count from the root whatever the kind of chord. Over Am7, root 33, the bar plays
  // 33, 45, 33, 40, 43, 45.
  constexpr std::array<BassStep, 6> kFunk{{{0, 0.75, 0, 0.9f},
                                           {0.75, 0.25, 12, 0.6f},
                                           {1.5, 0.5, 0, 0.7f},
                                           {2.5, 0.5, 7, 0.75f},
                                           {3, 0.5, 10, 0.6f},
                                           {3.5, 0.5, 12, 0.7f}}};
  bassLine(bass, chords, 0, kSongBars, kFunk);

  Part kick = part(Instrument::Kick, 0.6f, 0.0f, 0.03f);
  addPattern(kick, "x......x..x.....", 0.25, 0, kSongBars, kBeats);
  Part snare = part(Instrument::Snare, 0.24f, 0.05f, 0.3f);
  addPattern(snare, "....x.......x...", 0.25, 0, kSongBars, kBeats);
  Part hat = part(Instrument::HiHat, 0.1f, 0.4f, 0.1f);
  addPattern(hat, "xoxoxoxoxoxoxoxo", 0.25, 0, kSongBars, kBeats);
  Part openHat = part(Instrument::OpenHat, 0.08f, 0.4f, 0.15f);
  // Step 14 is beat 3.5, where the closed hat also has a loud hit, so the two sound together once
  // a bar.
  addPattern(openHat, "..............x.", 0.25, 0, kSongBars, kBeats);

  Part lead = part(Instrument::Lead, 0.19f, -0.1f, 0.3f, 0.25f);
  // This and the next tune run back to back from bar 16 to the end. The bell below has bars 8 to
  // 15, so the two melodies never overlap.
  tune(lead, 16,
       {"0:0.5:E5 0.5:0.5:G5 1:0.5:A5 1.5:1:C6 2.5:0.5:B5 3:1:A5",
        "0:1.5:F#5 1.5:0.5:E5 2:1:D5 3:1:E5", "0:0.5:A5 0.5:0.5:C6 1:1:E6 2:0.5:D6 2.5:1.5:C6",
        "0:1:A5 1:0.5:F#5 1.5:2.5:E5", "0:0.5:E5 0.5:0.5:G5 1:0.5:A5 1.5:1:C6 2.5:0.5:D6 3:1:E6",
        "0:1.5:F#6 1.5:0.5:E6 2:2:D6", "0:1:C6 1:1:A5 2:1:F5 3:1:E5", "0:2:G#5 2:1:B5 3:1:D6"},
       0.75f);
  tune(lead, 24,
       {"0:1:F5 1:0.5:A5 1.5:1.5:C6 3:1:A5", "0:1:B5 1:1:D6 2:1:G5 3:1:B5", "0:2:E6 2:1:D6 3:1:B5",
        "0:1.5:A5 1.5:0.5:G5 2:2:E5", "0:1:D6 1:1:F6 2:1:D6 3:1:A5", "0:1.5:G#5 1.5:0.5:B5 2:2:E6",
        "0:1:C6 1:1:B5 2:1:A5 3:1:G5", "0:2:G#5 2:2:B5"},
       0.7f);
  Part bell = part(Instrument::Bell, 0.14f, 0.3f, 0.4f, 0.3f);
  tune(bell, 8,
       {"0:2:A5 2:2:F5", "0:2:B5 2:2:F5", "0:2:G5 2:2:E5", "0:2:A5 2:2:C6", "0:2:D6 2:2:A5",
        "0:2:G#5 2:2:D6", "0:2:C6 2:2:E5", "0:4:B5"},
       0.6f);

  song.parts = {keys, pad, bass, kick, snare, hat, openHat, lead, bell};
  return song;
}

}  // namespace

// The order carries through rendering into SoundBank::drivingMusic, whose first entry is the clip
// addLevelMusic sets.
std::vector<Song> drivingSongs() {
  return {greenLight(), cruiseControl()};
}

}  // namespace scenes::sound

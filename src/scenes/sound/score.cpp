/*
 * Turns the composer's shorthand into numbers: note and chord names become MIDI pitches, and
 * pattern or tune strings become notes appended to a part. Note names and chords both go through
 * pitchClass, which also reports how many characters it read, so that the rest can be taken as an
 * octave or a chord suffix. Text that cannot be read raises no error: it falls back to a default
 * or is skipped.
 */
#include "scenes/sound/score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace scenes::sound {

namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr int kMidiOfC0 = 12;

// Semitones above C of a letter name with its sharp or flat; `used` gets the characters read.
int pitchClass(std::string_view name, std::size_t& used) {
  constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  // Only capitals A to G count; anything else gives 0, the same semitone as C, and is told apart
  // only by `used` staying 0.
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    used = 0;
    return 0;
  }
  int semitone = kLetters[static_cast<std::size_t>(name[0] - 'A')];
  used = 1;
  if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
    // The result may leave 0..11, which keeps the octave tied to the letter: "Cb4" is 60 - 1 = 59,
    // just below C4.
    semitone += name[1] == '#' ? 1 : -1;
    used = 2;
  }
  return semitone;
}

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

// Longest suffixes first, so "m7b5" is not read as "m7".
const std::vector<Quality>& qualities() {
  static const std::vector<Quality> table{
      {"maj9", {0, 4, 7, 11, 14}},
      {"maj7", {0, 4, 7, 11}},
      {"m7b5", {0, 3, 6, 10}},
      {"7sus4", {0, 5, 7, 10}},
      {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},
      {"add9", {0, 4, 7, 14}},
      {"m9", {0, 3, 7, 10, 14}},
      {"m7", {0, 3, 7, 10}},
      {"9", {0, 4, 7, 10, 14}},
      {"7", {0, 4, 7, 10}},
      {"6", {0, 4, 7, 9}},
      {"m", {0, 3, 7}},
      {"", {0, 4, 7}},
  };
  return table;
}

const std::vector<int>& intervalsOf(std::string_view suffix) {
  // The whole suffix has to match. An unknown one falls through to the last entry, the plain major
  // triad, so that entry must stay last.
  for (const Quality& quality : qualities()) {
    if (suffix == quality.suffix) {
      return quality.intervals;
    }
  }
  return qualities().back().intervals;
}

double number(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

int pitchOf(std::string_view name) {
  std::size_t used = 0;
  int semitone = pitchClass(name, used);
  // from_chars leaves its target alone when it finds no digits, so a bare "C" is read as C4, 60.
  int octave = 4;
  std::from_chars(name.data() + used, name.data() + name.size(), octave);
  return kMidiOfC0 + kSemitonesPerOctave * octave + semitone;
}

int chordRoot(std::string_view chord, int octave) {
  std::size_t used = 0;
  int semitone = pitchClass(chord, used);
  return kMidiOfC0 + kSemitonesPerOctave * octave + semitone;
}

std::vector<int> chordNotes(std::string_view chord, int octave) {
  std::size_t used = 0;
  pitchClass(chord, used);
  int root = chordRoot(chord, octave);
  std::vector<int> notes;
  for (int interval : intervalsOf(chord.substr(used))) {
    notes.push_back(root + interval);
  }
  return notes;
}

std::vector<int> voicing(std::string_view chord, int low) {
  std::vector<int> notes = chordNotes(chord, 0);
  for (int& note : notes) {
    // Each note climbs by octaves on its own until it reaches `low`. "Dmaj7" starts as 14, 18, 21,
    // 25 and with low 57 becomes 62, 66, 57, 61, hence the sort afterwards.
    while (note < low) {
      note += kSemitonesPerOctave;
    }
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

void addPattern(Part& part, std::string_view steps, double stepBeats, int fromBar, int toBar,
                int beatsPerBar, int pitch) {
  constexpr float kLoud = 0.9f;
  constexpr float kSoft = 0.5f;
  for (int bar = fromBar; bar < toBar; ++bar) {
    for (std::size_t step = 0; step < steps.size(); ++step) {
      if (steps[step] != 'x' && steps[step] != 'o') {
        continue;
      }
      // A rest still takes up its step: step 10 of 0.25 beats in bar 2 of a 4-beat song falls on 2
      // * 4 + 2.5 = 10.5.
      double beat = bar * beatsPerBar + static_cast<double>(step) * stepBeats;
      part.notes.push_back({beat, stepBeats, pitch, steps[step] == 'x' ? kLoud : kSoft});
    }
  }
}

void addTune(Part& part, std::string_view tune, int bar, int beatsPerBar, float velocity) {
  std::istringstream items{std::string(tune)};
  std::string item;
  while (items >> item) {
    std::size_t first = item.find(':');
    std::size_t second = item.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
      continue;
    }
    std::string_view view(item);
    double beat = number(view.substr(0, first));
    double beats = number(view.substr(first + 1, second - first - 1));
    int pitch = pitchOf(view.substr(second + 1));
    // Beats in the text count from the start of `bar`: "1.5:0.5:E5" at bar 8 with 4 beats a bar
    // gives beat 33.5, length 0.5, pitch 76.
    part.notes.push_back({bar * beatsPerBar + beat, beats, pitch, velocity});
  }
}

}  // namespace scenes::sound

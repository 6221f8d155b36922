#pragma once
// Music written down: parts of notes on a grid of beats, and the few words a composer uses to
// write them quickly (note names, chords, patterns over bars).
#include <string>
#include <string_view>
#include <vector>

#include "scenes/sound/instruments.h"

namespace scenes::sound {

struct Note {
  double beat = 0;   // from the start of the song
  double beats = 1;  // held for
  int pitch = 60;    // MIDI number; drums ignore it
  float velocity = 0.8f;
};

struct Part {
  Instrument instrument = Instrument::ElectricPiano;
  float gain = 1.0f;
  float pan = 0.0f;       // -1 left .. 1 right
  float roomSend = 0.2f;  // share sent into the room
  float echoSend = 0.0f;  // share sent into the echo
  std::vector<Note> notes;
};

struct Song {
  std::string name;
  double bpm = 120;
  int bars = 8;
  int beatsPerBar = 4;
  float roomSeconds = 1.6f;  // how long the room rings
  double echoBeats = 0.75;   // the echo's delay
  float echoFeedback = 0.35f;
  float peak = 0.7f;  // loudest sample of the finished loop
  bool loop = true;   // false: a one-off that rings out and ends in silence
  std::vector<Part> parts;

  double secondsPerBeat() const { return 60.0 / bpm; }
  double beats() const { return static_cast<double>(bars) * beatsPerBar; }
  double seconds() const { return beats() * secondsPerBeat(); }
};

// "C4" is 60, "A4" 69; sharps as "F#3", flats as "Bb2".
int pitchOf(std::string_view name);

// The notes of a chord written "Dmaj7", "Bm7", "A7sus4", "F#m7b5", "G", "Em9"... stacked upwards
// from its root in `octave` (4: the root is in the octave of middle C).
std::vector<int> chordNotes(std::string_view chord, int octave);

// The same chord spread into a close voicing that stays within [low, low + 12 + 7], so that
// moving from chord to chord the hands hardly move.
std::vector<int> voicing(std::string_view chord, int low);

// Root of a chord name, in the given octave.
int chordRoot(std::string_view chord, int octave);

// Adds hits at the steps of a pattern written one character a step ("x" loud, "o" soft, "."
// rest), over each bar in [fromBar, toBar). `stepBeats` is the length of a step.
void addPattern(Part& part, std::string_view steps, double stepBeats, int fromBar, int toBar,
                int beatsPerBar, int pitch = 60);

// Adds a tune written as "beat:beats:note" items, e.g. "0:1:D5 1.5:0.5:E5", starting at `bar`.
void addTune(Part& part, std::string_view tune, int bar, int beatsPerBar, float velocity);

}  // namespace scenes::sound

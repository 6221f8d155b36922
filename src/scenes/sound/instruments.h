#pragma once
// The music's instruments: each renders one note, mono, from silence to silence.
//
// A note is a pitch in hertz held for `seconds`, struck at `velocity` (0..1), which shapes its
// tone (a harder strike is brighter); the level is the mixer's. The sound lasts a little longer
// than the note while it rings out; every note starts and ends at zero, so notes
// can be laid over each other anywhere without clicks.
#include "engine/audio/synth.h"

namespace scenes::sound {

using engine::synth::Samples;

enum class Instrument {
  ElectricPiano,  // soft bell-like tine over a warm body: chords
  Bass,           // round, plucked
  Pluck,          // a plucked string: arpeggios
  Pad,            // slow, wide detuned saws: held chords
  Bell,           // glassy, for little tunes
  Lead,           // smooth singing synth with vibrato: melodies
  Kick,           // drums take no pitch: the hertz are ignored
  Snare,
  Clap,
  HiHat,
  OpenHat,
  Shaker,
};

Samples renderNote(Instrument instrument, float hertz, double seconds, float velocity);

// Equal temperament from A4 = 440 Hz; MIDI numbering (60 is middle C).
float midiHertz(int note);

}  // namespace scenes::sound

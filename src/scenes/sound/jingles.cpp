// The little tunes of rewards: two bright notes for a coin, a rising run and a chord for a win.
#include "scenes/sound/music.h"

namespace scenes::sound {

namespace {

// Sets only the sound and its place in the mix; the part has no tune until addTune is called on
// it.
Part voice(Instrument instrument, float gain, float pan, float room, float echo = 0) {
  Part part;
  part.instrument = instrument;
  part.gain = gain;
  part.pan = pan;
  part.roomSend = room;
  part.echoSend = echo;
  return part;
}

}  // namespace

Song coinJingle() {
  Song song;
  song.name = "Coin";
  song.bpm = 240;  // a beat is a quarter of a second
  // One bar of two beats at 240 bpm lasts half a second.
  song.bars = 1;
  song.beatsPerBar = 2;
  song.roomSeconds = 0.8f;
  song.peak = 0.6f;
  song.loop = false;
  Part bell = voice(Instrument::Bell, 0.6f, 0.0f, 0.25f, 0.15f);
  addTune(bell, "0:0.35:B5 0.4:1.6:E6", 0, song.beatsPerBar, 0.9f);
  Part pluck = voice(Instrument::Pluck, 0.35f, 0.0f, 0.1f);
  // The bell's two notes an octave higher, at the same starts, to sharpen their attack.
  addTune(pluck, "0:0.35:B6 0.4:1:E7", 0, song.beatsPerBar, 0.9f);
  // The parts are copied into the song, so their tunes must be added before this line.
  song.parts = {bell, pluck};
  return song;
}

Song winJingle() {
  Song song;
  song.name = "Win";
  song.bpm = 150;
  song.bars = 1;
  song.roomSeconds = 1.6f;
  song.peak = 0.7f;
  song.loop = false;
  Part run = voice(Instrument::Pluck, 0.5f, 0.25f, 0.25f, 0.2f);
  addTune(run, "0:0.5:C5 0.5:0.5:E5 1:0.5:G5 1.5:0.5:C6", 0, song.beatsPerBar, 0.9f);
  Part bell = voice(Instrument::Bell, 0.35f, -0.2f, 0.4f, 0.2f);
  addTune(bell, "0:0.5:G5 0.5:0.5:C6 1:0.5:E6 1.5:0.5:G6 2:3:C7", 0, song.beatsPerBar, 0.8f);
  Part chord = voice(Instrument::ElectricPiano, 0.3f, -0.1f, 0.35f);
  // Five notes sharing the start 2 make the chord. The bell's top note, the low bass note, the
  // kick and the crash start there too, so shift them together.
  addTune(chord, "2:3:C4 2:3:G4 2:3:C5 2:3:E5 2:3:G5", 0, song.beatsPerBar, 0.8f);
  Part bass = voice(Instrument::Bass, 0.55f, 0.0f, 0.05f);
  addTune(bass, "0:0.5:C3 1:0.5:G2 2:2.5:C2", 0, song.beatsPerBar, 0.9f);
  Part kick = voice(Instrument::Kick, 0.6f, 0.0f, 0.05f);
  // renderNote ignores the pitch of drums, so C2 has no effect on the sound here or in the crash.
  addTune(kick, "2:1:C2", 0, song.beatsPerBar, 0.9f);
  Part crash = voice(Instrument::OpenHat, 0.25f, 0.3f, 0.4f);
  addTune(crash, "2:1:C2", 0, song.beatsPerBar, 0.9f);
  song.parts = {run, bell, chord, bass, kick, crash};
  return song;
}

}  // namespace scenes::sound

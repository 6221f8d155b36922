#pragma once
// Measures of a rendered sound, and a picture of it (waveform over a spectrogram) with a WAV
// beside it, written to the test folder so a person can look and listen.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace soundcheck {

struct Channels {
  std::vector<std::vector<float>> sides;  // one or two
  std::size_t frames() const { return sides.empty() ? 0 : sides[0].size(); }
};

Channels channelsOf(const engine::AudioClip& clip);

struct Measures {
  double seconds = 0;
  float peak = 0;         // loudest sample, 0..1
  float rms = 0;          // over the whole sound
  float offset = 0;       // mean sample: a standing DC offset
  float largestStep = 0;  // biggest change from one sample to the next
  float seamStep = 0;     // the change from the last sample into the first (for loops)
  float clipped = 0;      // share of samples at full scale
  float firstSample = 0, lastSample = 0;  // magnitudes
};

Measures measure(const engine::AudioClip& clip);

// Loudness (RMS) of each `windowSeconds` slice of the first channel.
std::vector<float> loudnessOverTime(const engine::AudioClip& clip, double windowSeconds);

// The share of the sound's energy between two frequencies, by a spectrum of the first channel.
float energyShare(const engine::AudioClip& clip, float lowHz, float highHz);

// The folder pictures go to: the tests' temporary folder, under "sounds".
std::string pictureFolder();
// Writes NAME.wav and NAME.png into the picture folder.
void writeSheet(const engine::AudioClip& clip, const std::string& name);

}  // namespace soundcheck

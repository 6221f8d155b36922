/*
 * Builds clips of 16-bit samples from memory, from floats or from a WAV file. The factories all
 * end in fromSamples, which checks the channel count before the constructor divides by it. loadWav
 * passes its data through convertWav first, where SDL brings it to the clip's rate and sample
 * format. Each clip made takes an id from one counter shared by the whole process.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr float kInt16Peak = 32767.0f;

// Clamping comes before scaling so the product fits in 16 bits: 2.0 becomes 1.0 and then 32767.
// The scale is the same on both sides, so -1.0 gives -32767 and -32768 is not produced; 0.5 gives
// 16383.5, rounded to 16384.
std::int16_t pcmOf(float sample) {
  float clamped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * kInt16Peak));
}

std::uint64_t nextClipId() {
  // The atomic hands distinct ids to clips made on different threads; counting starts at 1.
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}

// Converts whatever the file holds to signed 16-bit at our rate, keeping mono or stereo.
std::vector<std::int16_t> convertWav(const SDL_AudioSpec& format, const Uint8* data, Uint32 bytes,
                                     int channels) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                static_cast<Uint8>(channels), AudioClip::kSampleRate);
  // SDL answers below zero for a conversion it cannot do, zero when the data already fits and
  // above zero when SDL_ConvertAudio has to run.
  if (built < 0) {
    return {};
  }
  // SDL converts in place, so the buffer must have room for the data at its largest, len_mult
  // times the input.
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
  std::memcpy(buffer.data(), data, bytes);
  cvt.len = static_cast<int>(bytes);
  cvt.buf = buffer.data();
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    return {};
  }
  // len_cvt holds the result's size only after SDL_ConvertAudio has run; unconverted data keeps
  // its own size.
  std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  std::vector<std::int16_t> samples(outBytes / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace

// Five stereo samples make frames() 2, so the resize leaves four. The channel count must not be
// zero here.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, std::string name)
    : samples_(std::move(samples)), channels_(channels), name_(std::move(name)), id_(nextClipId()) {
  // A trailing half frame of a stereo clip cannot be played; drop it.
  samples_.resize(frames() * static_cast<std::size_t>(channels_));
}

AudioClipPtr AudioClip::fromSamples(std::vector<std::int16_t> samples, int channels,
                                    std::string name) {
  if (channels != 1 && channels != 2) {
    spdlog::error("audio clip '{}': {} channels (only mono or stereo)", name, channels);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(samples), channels, std::move(name));
}

AudioClipPtr AudioClip::fromFloats(const std::vector<float>& samples, int channels,
                                   std::string name) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = pcmOf(samples[i]);
  }
  return fromSamples(std::move(pcm), channels, std::move(name));
}

AudioClipPtr AudioClip::fromStereoFloats(const std::vector<float>& left,
                                         const std::vector<float>& right, std::string name) {
  // Sizing by the shorter side keeps both reads in range.
  const std::size_t frames = std::min(left.size(), right.size());
  std::vector<std::int16_t> pcm(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    pcm[2 * i] = pcmOf(left[i]);
    pcm[2 * i + 1] = pcmOf(right[i]);
  }
  return fromSamples(std::move(pcm), 2, std::move(name));
}

AudioClipPtr AudioClip::loadWav(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(path.c_str(), &format, &data, &bytes) == nullptr) {
    spdlog::error("cannot read sound '{}': {}", path, SDL_GetError());
    return nullptr;
  }
  // Files with more than two channels are mixed down to stereo by the conversion.
  int channels = format.channels >= 2 ? 2 : 1;
  std::vector<std::int16_t> samples = convertWav(format, data, bytes, channels);
  // convertWav has copied what it needs, so SDL's buffer is released here, ahead of both ways out.
  SDL_FreeWAV(data);
  if (samples.empty() && bytes > 0) {
    spdlog::error("cannot convert sound '{}': {}", path, SDL_GetError());
    return nullptr;
  }
  return fromSamples(std::move(samples), channels, path);
}

}  // namespace engine

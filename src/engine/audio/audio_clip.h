#pragma once
// A sound in memory: 16-bit PCM at 44.1 kHz, mono or stereo, frames interleaved.
//
// Clips are shared and never change once made, so a sound playing on many cars costs one copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;  // frames a second

  // Samples interleaved by channel (1 or 2). Null when the channel count is not 1 or 2.
  static AudioClipPtr fromSamples(std::vector<std::int16_t> samples, int channels,
                                  std::string name = {});
  // Floats in [-1, 1], clamped; the usual way for sounds made by code.
  static AudioClipPtr fromFloats(const std::vector<float>& samples, int channels,
                                 std::string name = {});
  // Two sides of floats, interleaved into a stereo clip as fromFloats would; no interleaved float
  // copy is made, which matters for minutes of music. Frames past the shorter side are dropped.
  static AudioClipPtr fromStereoFloats(const std::vector<float>& left,
                                       const std::vector<float>& right, std::string name = {});
  // Any WAV the platform can read, converted to this format. Null (and a log line) on failure.
  static AudioClipPtr loadWav(const std::string& path);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  double length() const { return static_cast<double>(frames()) / kSampleRate; }  // seconds
  const std::vector<std::int16_t>& samples() const { return samples_; }
  // Unique for the run: the sound device caches its copy of the clip under it.
  std::uint64_t id() const { return id_; }

  AudioClip(std::vector<std::int16_t> samples, int channels, std::string name);

 private:
  std::vector<std::int16_t> samples_;
  int channels_;
  std::string name_;
  std::uint64_t id_;
};

}  // namespace engine

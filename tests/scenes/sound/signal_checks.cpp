/*
 * Turns an audio clip into numbers a test can check and into files a person can inspect. Both
 * paths start by splitting the interleaved samples into one float list per channel. Level, step
 * and seam figures take in every channel, while loudness over time, energy share and the picture
 * use the first one only. The frequency work shares one windowed transform of fixed size, so the
 * spectrogram and the energy share see the same bins. Nothing is kept between calls except the
 * files written to the picture folder.
 */
#include "scenes/sound/signal_checks.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/render/renderer.h"

namespace soundcheck {

namespace {

constexpr float kFullScale = 32767.0f;
// Must stay a power of two, because fft() halves and doubles its way through the block. It also
// sets the resolution: a bin is the sample rate divided by 2048 wide.
constexpr std::size_t kFftSize = 2048;
constexpr int kSheetWidth = 1200;
constexpr int kWaveHeight = 160;
constexpr int kSpectrumHeight = 320;
constexpr float kLowestShownHz = 30.0f;
constexpr float kHighestShownHz = 16000.0f;
constexpr float kFloorDb = -80.0f;

// In-place radix-2 transform. The first loop puts the values in bit-reversed order, then the
// second merges blocks of 2, 4, 8 and so on up to n. The size must be a power of two, and the
// result isn't scaled by n.
void fft(std::vector<std::complex<float>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    // Adds one to j with the carry running from the top bit downwards. For n = 8, j goes 4, 2, 6,
    // 1, 5, 3, 7 as i goes from 1 to 7.
    for (; j & bit; bit >>= 1) {
      j ^= bit;
    }
    j ^= bit;
    // Swaps each pair only once. With n = 8, items 1 and 4 trade places at i = 1, and without this
    // test i = 4 would swap them back.
    if (i < j) {
      std::swap(a[i], a[j]);
    }
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    float angle = -2.0f * std::numbers::pi_v<float> / static_cast<float>(length);
    std::complex<float> step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += length) {
      std::complex<float> w(1);
      for (std::size_t k = 0; k < length / 2; ++k) {
        std::complex<float> u = a[i + k];
        std::complex<float> v = a[i + k + length / 2] * w;
        a[i + k] = u + v;
        a[i + k + length / 2] = u - v;
        w *= step;
      }
    }
  }
}

// Power of each frequency bin of a Hann-windowed block starting at `from`.
std::vector<float> spectrum(const std::vector<float>& side, std::size_t from) {
  std::vector<std::complex<float>> block(kFftSize);
  // The block starts as zeros, so when the sound ends inside it the rest stays silent and nothing
  // is read past the end.
  for (std::size_t i = 0; i < kFftSize && from + i < side.size(); ++i) {
    // Fades the block to zero at both ends. A hard cut there would smear energy over bins where
    // the sound has none.
    float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                        static_cast<float>(kFftSize - 1));
    block[i] = side[from + i] * hann;
  }
  fft(block);
  // The input is real, so the upper half of the transform mirrors the lower and only 1024 bins are
  // kept.
  std::vector<float> power(kFftSize / 2);
  for (std::size_t i = 0; i < power.size(); ++i) {
    power[i] = std::norm(block[i]);
  }
  return power;
}

// Writes one opaque RGBA pixel. There is no bounds check, so callers keep x and y inside the
// image.
void put(engine::Image& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
             static_cast<std::size_t>(x)) *
            4;
  image.rgba[at] = r;
  image.rgba[at + 1] = g;
  image.rgba[at + 2] = b;
  image.rgba[at + 3] = 255;
}

void drawWave(engine::Image& image, const std::vector<float>& side) {
  // At least one sample per column. A sound shorter than 1200 samples fills only the left part,
  // and the columns after it show the flat middle line.
  const std::size_t perColumn = std::max<std::size_t>(1, side.size() / kSheetWidth);
  for (int x = 0; x < kSheetWidth; ++x) {
    // Both start at zero, so each bar touches the middle line. Silence gives top = bottom = 80, a
    // line one pixel high.
    float low = 0, high = 0;
    for (std::size_t i = x * perColumn; i < (x + 1) * perColumn && i < side.size(); ++i) {
      low = std::min(low, side[i]);
      high = std::max(high, side[i]);
    }
    int middle = kWaveHeight / 2;
    int top = middle - static_cast<int>(high * (middle - 2));
    int bottom = middle - static_cast<int>(low * (middle - 2));
    for (int y = 0; y < kWaveHeight; ++y) {
      bool inside = y >= top && y <= bottom;
      put(image, x, y, inside ? 245 : 24, inside ? 217 : 26, inside ? 0 : 30);
    }
  }
}

void drawSpectrogram(engine::Image& image, const std::vector<float>& side) {
  const double logLow = std::log(kLowestShownHz);
  const double logHigh = std::log(kHighestShownHz);
  const float binHz = static_cast<float>(engine::AudioClip::kSampleRate) / kFftSize;
  for (int x = 0; x < kSheetWidth; ++x) {
    // Spreads the block starts evenly from the first sample towards the last full block, so no
    // column starts too late to fill its block. A sound no longer than one block repeats the same
    // spectrum in each column.
    std::size_t from = side.size() > kFftSize
                           ? (side.size() - kFftSize) * static_cast<std::size_t>(x) / kSheetWidth
                           : 0;
    std::vector<float> power = spectrum(side, from);
    for (int y = 0; y < kSpectrumHeight; ++y) {
      // Row 0 is the highest frequency, and the scale is logarithmic: halfway down, along is 0.5
      // and hz is the geometric mean of 30 and 16000, about 693.
      double along = 1.0 - static_cast<double>(y) / kSpectrumHeight;
      auto hz = static_cast<float>(std::exp(logLow + along * (logHigh - logLow)));
      auto bin = std::min(power.size() - 1, static_cast<std::size_t>(hz / binHz));
      // Relative to a full-scale sine, whose bin holds (N / 4)^2 under the Hann window.
      constexpr float kFullSine = (kFftSize / 4.0f) * (kFftSize / 4.0f);
      // The tiny addend keeps the logarithm finite: an empty bin reads -120 dB, which the clamp
      // below turns into level 0. A level of -40 dB becomes 0.5.
      float db = 10.0f * std::log10(power[bin] / kFullSine + 1e-12f);
      float level = std::clamp((db - kFloorDb) / -kFloorDb, 0.0f, 1.0f);
      // Level 0 is dark blue (0, 0, 153) and level 0.5 is orange (204, 76, 25). Red and green rise
      // with the level while blue fades out.
      auto r = static_cast<std::uint8_t>(255 * std::min(1.0f, level * 1.6f));
      auto g = static_cast<std::uint8_t>(255 * std::clamp(level * 1.6f - 0.5f, 0.0f, 1.0f));
      auto b = static_cast<std::uint8_t>(255 * std::clamp(0.6f - level, 0.0f, 0.6f));
      put(image, x, kWaveHeight + y, r, g, b);
    }
  }
}

void writeWav(const engine::AudioClip& clip, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
  auto word = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
  };
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus the samples.
  word(36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  word(16, 4);
  word(1, 2);
  word(channels, 2);
  word(engine::AudioClip::kSampleRate, 4);
  word(engine::AudioClip::kSampleRate * channels * 2, 4);
  word(channels * 2, 2);
  word(16, 2);
  out.write("data", 4);
  word(dataBytes, 4);
  out.write(reinterpret_cast<const char*>(clip.samples().data()), dataBytes);
}

}  // namespace

Channels channelsOf(const engine::AudioClip& clip) {
  Channels out;
  const auto count = static_cast<std::size_t>(clip.channels());
  out.sides.assign(count, std::vector<float>(clip.frames()));
  for (std::size_t i = 0; i < clip.frames(); ++i) {
    for (std::size_t c = 0; c < count; ++c) {
      // Samples are interleaved by frame: in stereo, the second channel of frame 3 is at 3 * 2 + 1
      // = 7.
      out.sides[c][i] = clip.samples()[i * count + c] / kFullScale;
    }
  }
  return out;
}

// Peaks, steps and end samples report the worst channel, while offset, rms and clipped are pooled
// over all samples. Opposite offsets in two channels therefore cancel out. An empty clip leaves
// everything but the length at zero.
Measures measure(const engine::AudioClip& clip) {
  Measures m;
  m.seconds = clip.length();
  Channels channels = channelsOf(clip);
  double sum = 0, squares = 0;
  std::size_t count = 0, atFull = 0;
  for (const std::vector<float>& side : channels.sides) {
    for (std::size_t i = 0; i < side.size(); ++i) {
      float s = side[i];
      m.peak = std::max(m.peak, std::abs(s));
      sum += s;
      squares += static_cast<double>(s) * s;
      // Counts from just under full scale: 0.999 of 32767 is about 32734, so a magnitude of 32735
      // or more is included.
      atFull += std::abs(s) >= 0.999f ? 1 : 0;
      if (i > 0) {
        m.largestStep = std::max(m.largestStep, std::abs(s - side[i - 1]));
      }
    }
    count += side.size();
    if (!side.empty()) {
      m.seamStep = std::max(m.seamStep, std::abs(side.front() - side.back()));
      m.firstSample = std::max(m.firstSample, std::abs(side.front()));
      m.lastSample = std::max(m.lastSample, std::abs(side.back()));
    }
  }
  if (count > 0) {
    m.offset = static_cast<float>(sum / static_cast<double>(count));
    m.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(count)));
    m.clipped = static_cast<float>(atFull) / static_cast<float>(count);
  }
  return m;
}

std::vector<float> loudnessOverTime(const engine::AudioClip& clip, double windowSeconds) {
  Channels channels = channelsOf(clip);
  const std::vector<float>& side = channels.sides.at(0);
  auto window = static_cast<std::size_t>(windowSeconds * engine::AudioClip::kSampleRate);
  std::vector<float> out;
  // Only whole windows are measured, so a 5 s sound in 2 s slices gives two values and its last
  // second is left out. The window > 0 test prevents an endless loop when the slice is shorter
  // than one sample.
  for (std::size_t from = 0; window > 0 && from + window <= side.size(); from += window) {
    double squares = 0;
    for (std::size_t i = from; i < from + window; ++i) {
      squares += static_cast<double>(side[i]) * side[i];
    }
    out.push_back(static_cast<float>(std::sqrt(squares / static_cast<double>(window))));
  }
  return out;
}

float energyShare(const engine::AudioClip& clip, float lowHz, float highHz) {
  Channels channels = channelsOf(clip);
  const std::vector<float>& side = channels.sides.at(0);
  const float binHz = static_cast<float>(engine::AudioClip::kSampleRate) / kFftSize;
  double inside = 0, total = 0;
  // Blocks overlap by half, so sound faded out at the edge of one block is near the middle of the
  // next: 5000 samples give starts at 0, 1024 and 2048. The max lets a sound shorter than one
  // block still get a single pass.
  for (std::size_t from = 0; from + kFftSize <= std::max(side.size(), kFftSize);
       from += kFftSize / 2) {
    std::vector<float> power = spectrum(side, from);
    // Bin 0 is the constant offset, not a pitch, so it counts neither inside nor in the total.
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
      float hz = static_cast<float>(bin) * binHz;
      total += power[bin];
      inside += hz >= lowHz && hz < highHz ? power[bin] : 0.0f;
    }
    if (side.size() < kFftSize) {
      break;
    }
  }
  // Pure silence has no total to divide by and reports 0.
  return total > 0 ? static_cast<float>(inside / total) : 0.0f;
}

std::string pictureFolder() {
  const char* root = std::getenv("KB_TEST_TMP");
  std::filesystem::path folder =
      std::filesystem::path(root != nullptr ? root : std::filesystem::temp_directory_path()) /
      "sounds";
  std::filesystem::create_directories(folder);
  return folder.string();
}

// The WAV holds every channel, but the picture shows only the first. Writing the same name again
// replaces the earlier pair.
void writeSheet(const engine::AudioClip& clip, const std::string& name) {
  std::filesystem::path folder = pictureFolder();
  writeWav(clip, folder / (name + ".wav"));
  Channels channels = channelsOf(clip);
  engine::Image image;
  image.resize(kSheetWidth, kWaveHeight + kSpectrumHeight);
  drawWave(image, channels.sides.at(0));
  drawSpectrogram(image, channels.sides.at(0));
  engine::savePng(image, (folder / (name + ".png")).string());
}

}  // namespace soundcheck

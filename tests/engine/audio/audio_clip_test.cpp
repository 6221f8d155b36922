/*
 * Checks that audio clips come out right from floats, from 16-bit samples and from WAV files. The
 * WAV tests build their input themselves: writeWav lays out a header and raw sample bytes in a
 * temporary folder, and loadWav reads the file back. One file already has the clip's own format
 * and must survive unchanged, while another has to be converted and is checked only for channels
 * and length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

std::filesystem::path tempDir() {
  const char* dir = std::getenv("KB_TEST_TMP");
  std::filesystem::path path = dir != nullptr ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(path);
  return path;
}

// Writes the value's bytes as they lie in memory, so the type named by the caller sets the width
// of the field. WAV fields are little-endian, which this matches on a little-endian machine.
template <typename T>
void put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

// A plain PCM WAV file, written field by field.
void writeWav(const std::filesystem::path& path, int rate, int channels, int bits,
              const std::vector<std::uint8_t>& data) {
  std::ofstream out(path, std::ios::binary);
  auto size = static_cast<std::uint32_t>(data.size());
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk's header make 36, plus the samples.
  put<std::uint32_t>(out, 36 + size);
  out.write("WAVEfmt ", 8);
  put<std::uint32_t>(out, 16);
  put<std::uint16_t>(out, 1);
  put<std::uint16_t>(out, static_cast<std::uint16_t>(channels));
  put<std::uint32_t>(out, static_cast<std::uint32_t>(rate));
  put<std::uint32_t>(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
  put<std::uint16_t>(out, static_cast<std::uint16_t>(channels * bits / 8));
  put<std::uint16_t>(out, static_cast<std::uint16_t>(bits));
  out.write("data", 4);
  put<std::uint32_t>(out, size);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(size));
}

TEST(AudioClip, FromFloatsAndSamples) {
  auto clip = AudioClip::fromFloats({0.0f, 0.5f, -1.0f, 2.0f}, 2, "pair");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 2u);
  // Floats are scaled by 32767 and rounded, so 0.5 gives 16383.5 and then 16384. The 2.0 is out of
  // range and is held at the maximum instead of wrapping round.
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 16384, -32767, 32767}));
  EXPECT_DOUBLE_EQ(AudioClip::fromSamples(std::vector<std::int16_t>(44100), 1)->length(), 1.0);
  EXPECT_EQ(AudioClip::fromSamples({1, 2, 3}, 2)->frames(), 1u);  // half a frame is dropped
  EXPECT_EQ(AudioClip::fromSamples({1, 2}, 3), nullptr);
  EXPECT_NE(clip->id(), AudioClip::fromFloats({0.0f}, 1)->id());
}

TEST(AudioClip, LoadsWavAndConvertsIt) {
  auto dir = tempDir();
  std::vector<std::uint8_t> pcm16;
  for (std::int16_t value : {0, 1000, -1000, 32767}) {
    // Low byte first, as WAV stores it: 1000 is 0x03E8 and becomes E8 03.
    pcm16.push_back(static_cast<std::uint8_t>(value & 0xff));
    pcm16.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
  }
  writeWav(dir / "exact.wav", 44100, 1, 16, pcm16);
  auto exact = AudioClip::loadWav((dir / "exact.wav").string());
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->samples(), (std::vector<std::int16_t>{0, 1000, -1000, 32767}));

  // Half a second of 8-bit stereo at 22.05 kHz comes out as half a second here.
  writeWav(dir / "small.wav", 22050, 2, 8, std::vector<std::uint8_t>(22050, 128));
  auto small = AudioClip::loadWav((dir / "small.wav").string());
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->channels(), 2);
  // 22,050 bytes in two channels are 11,025 frames, half a second at the file's rate. The
  // tolerance leaves room for a few frames gained or lost in conversion.
  EXPECT_NEAR(small->length(), 0.5, 0.01);

  EXPECT_EQ(AudioClip::loadWav((dir / "missing.wav").string()), nullptr);
}

}  // namespace
}  // namespace engine

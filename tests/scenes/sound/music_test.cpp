#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "scenes/sound/music.h"
#include "scenes/sound/signal_checks.h"

namespace scenes::sound {
namespace {

std::vector<Song> allSongs() {
  std::vector<Song> songs = drivingSongs();
  songs.insert(songs.begin(), menuSong());
  return songs;
}

// Every track is a long, clean, seamless loop that stays at an even level all the way through.
TEST(Music, EveryTrackIsALongCleanLoop) {
  std::vector<Song> songs = allSongs();
  ASSERT_GE(songs.size(), 3u);
  for (const Song& song : songs) {
    SCOPED_TRACE(song.name);
    auto started = std::chrono::steady_clock::now();
    engine::AudioClipPtr clip = renderSong(song);
    auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_NE(clip, nullptr);
    soundcheck::writeSheet(*clip, "music-" + song.name);
    soundcheck::Measures m = soundcheck::measure(*clip);
    std::printf("%s: %.1f s, rendered in %.2f s, peak %.2f rms %.3f\n", song.name.c_str(),
                m.seconds, took, m.peak, m.rms);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_GE(m.seconds, 60.0);  // a minute before anything repeats
    EXPECT_NEAR(m.peak, song.peak, 0.01f);
    EXPECT_EQ(m.clipped, 0.0f);
    EXPECT_LT(std::abs(m.offset), 0.002f);
    // The seam is no bigger a step than the music takes anywhere else.
    EXPECT_LE(m.seamStep, m.largestStep);
    // No gaps and no sudden swells: each two-second slice is within 12 dB of the track's level.
    for (float slice : soundcheck::loudnessOverTime(*clip, 2.0)) {
      EXPECT_GT(slice, m.rms / 4);
      EXPECT_LT(slice, m.rms * 4);
    }
  }
}

}  // namespace
}  // namespace scenes::sound

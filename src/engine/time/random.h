#pragma once
// The one random source of a run, seeded once, so the same seed gives the same run.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void reseed(std::uint64_t seed) { engine_.seed(seed); }
  // Integer in [low, high), or low when the range is empty.
  int range(int low, int high) {
    if (high <= low) {
      return low;
    }
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
  }
  // Float in [low, high].
  float range(float low, float high) {
    if (high <= low) {
      return low;
    }
    return std::uniform_real_distribution<float>(low, high)(engine_);
  }
  float value() { return range(0.0f, 1.0f); }
  std::uint64_t bits() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine

#pragma once
// The one clock of a run. The game reads the wall clock; the probe advances a simulated one.
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since some fixed start; only differences matter.
  virtual double seconds() const = 0;
  // Calendar time, UTC, as Unix seconds. The probe's --now sets it.
  virtual std::int64_t unixSeconds() const = 0;
};

class SystemClock : public Clock {
 public:
  double seconds() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t unixSeconds() const override {
    using namespace std::chrono;
    return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
  }
};

// Moves only when told to: one fixed frame at a time, so a run is the same every time.
class SimulatedClock : public Clock {
 public:
  explicit SimulatedClock(std::int64_t startUnixSeconds) : startUnix_(startUnixSeconds) {}
  double seconds() const override { return now_; }
  std::int64_t unixSeconds() const override { return startUnix_ + static_cast<std::int64_t>(now_); }
  void advance(double seconds) { now_ += seconds; }

 private:
  std::int64_t startUnix_;
  double now_ = 0;
};

}  // namespace engine

#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int kMaxCyclesPerAdvance = 64;  // a tiny looping clip on a long frame fires this many
constexpr double kTurnEpsilon = 1e-9;     // seconds: an event on a ping-pong's turning point
constexpr double kEndEpsilon = 1e-6;      // seconds: frame times summed are never exact

// Times (elapsed seconds) at which an event at `time` is met: time + k * period, k >= 0.
template <typename Visit>
void eachOccurrence(double time, double period, double from, double to, Visit visit) {
  double k = std::max(0.0, std::floor((from - time) / period) + 1);
  for (int count = 0; count < kMaxCyclesPerAdvance; ++count, ++k) {
    double at = time + k * period;
    if (at > to) {
      return;
    }
    if (at > from) {
      visit(at);
    }
  }
}

}  // namespace

void ClipPlayer::start(AnimationClipPtr clip) {
  clip_ = std::move(clip);
  elapsed_ = 0;
  fresh_ = true;
}

double ClipPlayer::clipTime() const {
  return clip_ ? clip_->sampleTime(elapsed_) : 0;
}

double ClipPlayer::normalizedTime() const {
  double span = clip_ ? clip_->duration() : 0;
  return span > 0 ? elapsed_ / span : 1.0;
}

bool ClipPlayer::finished() const {
  return clip_ && clip_->wrap == WrapMode::Once && elapsed_ >= clip_->duration() - kEndEpsilon;
}

void ClipPlayer::advance(double seconds, std::vector<const AnimationEvent*>& fired) {
  if (!clip_) {
    elapsed_ += std::max(0.0, seconds);  // a state with no clip still counts its time
    return;
  }
  // The interval is open at its start; a fresh start opens just before zero so events at 0 count.
  double from = fresh_ ? -kTurnEpsilon : elapsed_;
  fresh_ = false;
  elapsed_ += std::max(0.0, seconds);
  collect(from, elapsed_, fired);
}

void ClipPlayer::collect(double from, double to, std::vector<const AnimationEvent*>& fired) const {
  double span = clip_->duration();
  std::vector<std::pair<double, const AnimationEvent*>> met;
  for (const AnimationEvent& event : clip_->events) {
    auto meet = [&](double at) { met.emplace_back(at, &event); };
    if (clip_->wrap == WrapMode::Once || span <= 0) {
      double at = std::min(event.time, span);
      if (at > from && at <= to) {
        meet(at);
      }
    } else if (clip_->wrap == WrapMode::Loop) {
      eachOccurrence(event.time, span, from, to, meet);
    } else {
      // Ping-pong meets the event going out and coming back, once at either turning point.
      eachOccurrence(event.time, 2 * span, from, to, meet);
      bool atTurn = event.time < kTurnEpsilon || event.time > span - kTurnEpsilon;
      if (!atTurn) {
        eachOccurrence(2 * span - event.time, 2 * span, from, to, meet);
      }
    }
  }
  std::stable_sort(met.begin(), met.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : met) {
    fired.push_back(entry.second);
  }
}

}  // namespace engine

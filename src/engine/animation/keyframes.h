#pragma once
// Reading a value between keys. Keys are sorted by time; before the first and after the last,
// the nearest key holds.
#include <algorithm>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine::keyframes {

template <typename T>
void sortByTime(std::vector<Key<T>>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
}

// Slope of the curve at key `i`: through its neighbours, flat at either end so motion eases.
template <typename T>
T tangent(const std::vector<Key<T>>& keys, std::size_t i) {
  if (i == 0 || i + 1 >= keys.size()) {
    return T(0);
  }
  double span = keys[i + 1].time - keys[i - 1].time;
  if (span <= 0) {
    return T(0);
  }
  return (keys[i + 1].value - keys[i - 1].value) * static_cast<float>(1.0 / span);
}

template <typename T>
T sample(const std::vector<Key<T>>& keys, double time, Interpolation interpolation) {
  if (keys.empty()) {
    return T(0);
  }
  if (time <= keys.front().time) {
    return keys.front().value;
  }
  if (time >= keys.back().time) {
    return keys.back().value;
  }
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](double t, const Key<T>& key) { return t < key.time; });
  std::size_t next = static_cast<std::size_t>(after - keys.begin());
  const Key<T>& a = keys[next - 1];
  const Key<T>& b = keys[next];
  double span = b.time - a.time;
  auto s = static_cast<float>(span > 0 ? (time - a.time) / span : 1.0);
  if (interpolation == Interpolation::Linear) {
    return a.value + (b.value - a.value) * s;
  }
  // Cubic Hermite: passes every key, slope continuous across them.
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  auto width = static_cast<float>(span);
  return a.value * h00 + tangent(keys, next - 1) * (h10 * width) + b.value * h01 +
         tangent(keys, next) * (h11 * width);
}

}  // namespace engine::keyframes

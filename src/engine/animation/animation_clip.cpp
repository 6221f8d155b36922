/*
 * Builds keyframed clips and samples them. The builder calls sort each track's keys and append the
 * track; sampleTime() then maps elapsed time to clip time, and apply() writes the pose for that
 * time. The lookups here depend on sorted keys, so tracks filled in by hand must keep that order
 * too.
 */
#include "engine/animation/animation_clip.h"

#include <cmath>

#include "engine/animation/keyframes.h"
#include "engine/animation/pose.h"
#include "engine/scene/object.h"

namespace engine {

glm::vec3 Vec3Track::at(double time) const {
  return keyframes::sample(keys, time, interpolation);
}

float FloatTrack::at(double time) const {
  return keyframes::sample(keys, time, interpolation);
}

// Before the first key its value already holds, and a track without keys counts as active. With
// keys false at 1 and true at 2, times 0.5 and 1.5 give false and 2 gives true.
bool ActiveTrack::at(double time) const {
  bool value = keys.empty() ? true : keys.front().value;
  for (const Key<bool>& key : keys) {
    if (key.time > time) {
      break;
    }
    value = key.value;
  }
  return value;
}

double AnimationClip::duration() const {
  if (length > 0) {
    return length;
  }
  double last = 0;
  // Keys are sorted, so the last one is the latest. Events stay in the order they were added, so
  // those are all compared.
  auto later = [&](const auto& keys) {
    if (!keys.empty()) {
      last = std::max(last, keys.back().time);
    }
  };
  for (const Vec3Track& track : tracks) {
    later(track.keys);
  }
  for (const FloatTrack& track : floats) {
    later(track.keys);
  }
  for (const ActiveTrack& track : flags) {
    later(track.keys);
  }
  for (const AnimationEvent& event : events) {
    last = std::max(last, event.time);
  }
  return last;
}

// A span of 0 returns early because fmod by zero is NaN. For a 2-second clip at elapsed 5, Once
// stays at 2, Loop gives 1, and PingPong folds a 4-second cycle: 5 lands on 1, and 3 comes back to
// 1.
double AnimationClip::sampleTime(double elapsed) const {
  double span = duration();
  if (span <= 0 || elapsed <= 0) {
    return 0;
  }
  switch (wrap) {
    case WrapMode::Once:
      return std::min(elapsed, span);
    case WrapMode::Loop:
      return std::fmod(elapsed, span);
    case WrapMode::PingPong: {
      double cycle = std::fmod(elapsed, 2 * span);
      return cycle <= span ? cycle : 2 * span - cycle;
    }
  }
  return 0;
}

Object* trackTarget(Object& root, const std::string& path) {
  return path.empty() ? &root : root.findChild(path);
}

void AnimationClip::apply(Object& root, double time) const {
  Pose pose;
  samplePose(*this, root, time, pose);
  applyPose(pose);
}

namespace {
// Appends without looking for an existing track, so two calls for one path and channel leave two
// tracks.
AnimationClip& addVec3(AnimationClip& clip, std::string path, Channel channel,
                       std::vector<Key<glm::vec3>> keys, Interpolation interpolation) {
  keyframes::sortByTime(keys);
  clip.tracks.push_back(Vec3Track{std::move(path), channel, std::move(keys), interpolation});
  return clip;
}
}  // namespace

AnimationClip& AnimationClip::position(std::string path, std::vector<Key<glm::vec3>> keys,
                                       Interpolation interpolation) {
  return addVec3(*this, std::move(path), Channel::Position, std::move(keys), interpolation);
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<Key<glm::vec3>> keys,
                                       Interpolation interpolation) {
  return addVec3(*this, std::move(path), Channel::Rotation, std::move(keys), interpolation);
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<Key<glm::vec3>> keys,
                                    Interpolation interpolation) {
  return addVec3(*this, std::move(path), Channel::Scale, std::move(keys), interpolation);
}

AnimationClip& AnimationClip::active(std::string path, std::vector<Key<bool>> keys) {
  // ActiveTrack::at() stops at the first later key, so an unsorted one would hide those behind it.
  keyframes::sortByTime(keys);
  flags.push_back(ActiveTrack{std::move(path), std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::value(std::string path, std::string name,
                                    std::vector<Key<float>> keys,
                                    std::function<void(Object&, float)> apply,
                                    Interpolation interpolation) {
  keyframes::sortByTime(keys);
  floats.push_back(FloatTrack{std::move(path), std::move(name), std::move(keys), interpolation,
                              std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::event(double time, std::string action, std::string argument) {
  events.push_back(AnimationEvent{time, std::move(action), std::move(argument)});
  return *this;
}

}  // namespace engine

#pragma once
// Keyframed motion over time, for an object and its named children: position, rotation (euler
// degrees, so 0 to 360 is a full turn), scale, the active flag, values handed to a callback
// (a material's alpha, say), and events that call a named action on the animated object.
//
// A clip is plain data, shared by every object it plays on:
//
//   auto arm = std::make_shared<AnimationClip>();
//   arm->name = "Open";
//   arm->rotation("Arm", {{0, {0, 0, 0}}, {1.2, {0, 0, 80}}}, Interpolation::Smooth);
//   arm->event(1.2, "BarrierOpen");
//
// Paths are relative to the animated object, "a/b" below it; an empty path is the object itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Object;

enum class Interpolation {
  Linear,
  Smooth,  // a curve through the keys, easing in and out at the first and last
};

enum class WrapMode { Once, Loop, PingPong };

enum class Channel { Position, Rotation, Scale };

template <typename T>
struct Key {
  double time;  // seconds from the clip's start
  T value;
};

struct Vec3Track {
  std::string path;
  Channel channel = Channel::Position;
  std::vector<Key<glm::vec3>> keys;  // by time
  Interpolation interpolation = Interpolation::Linear;
  glm::vec3 at(double time) const;
};

struct FloatTrack {
  std::string path;
  std::string name;  // blending between clips matches tracks by target and name
  std::vector<Key<float>> keys;
  Interpolation interpolation = Interpolation::Linear;
  std::function<void(Object& target, float value)> apply;
  float at(double time) const;
};

// Steps: the value of the last key at or before the time.
struct ActiveTrack {
  std::string path;
  std::vector<Key<bool>> keys;
  bool at(double time) const;
};

struct AnimationEvent {
  double time;
  std::string action;
  std::string argument;
};

struct AnimationClip {
  std::string name;
  WrapMode wrap = WrapMode::Once;
  double length = 0;  // seconds; 0: up to the last key or event
  std::vector<Vec3Track> tracks;
  std::vector<FloatTrack> floats;
  std::vector<ActiveTrack> flags;
  std::vector<AnimationEvent> events;

  double duration() const;
  // Where in the clip one lands after playing `elapsed` seconds from the start.
  double sampleTime(double elapsed) const;
  // Writes the pose at `time` (clip seconds) onto `root` and its children.
  void apply(Object& root, double time) const;

  // Builders; keys may come in any order.
  AnimationClip& position(std::string path, std::vector<Key<glm::vec3>> keys,
                          Interpolation interpolation = Interpolation::Linear);
  AnimationClip& rotation(std::string path, std::vector<Key<glm::vec3>> keys,
                          Interpolation interpolation = Interpolation::Linear);
  AnimationClip& scale(std::string path, std::vector<Key<glm::vec3>> keys,
                       Interpolation interpolation = Interpolation::Linear);
  AnimationClip& active(std::string path, std::vector<Key<bool>> keys);
  AnimationClip& value(std::string path, std::string name, std::vector<Key<float>> keys,
                       std::function<void(Object&, float)> apply,
                       Interpolation interpolation = Interpolation::Linear);
  AnimationClip& event(double time, std::string action, std::string argument = {});
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// The object a track drives: `root` itself for an empty path.
Object* trackTarget(Object& root, const std::string& path);

}  // namespace engine

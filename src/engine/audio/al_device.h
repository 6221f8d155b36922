#pragma once
// The sound card, through OpenAL. Only audio_system.cpp uses this; nothing of OpenAL leaks out.
//
// Every voice plays relative to a listener that never moves: the audio system works out gain and
// direction itself, so spatial blend and the distance curve are the same with or without a device.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"

namespace engine {

class AlDevice {
 public:
  // Null when there is no usable device; the game then runs silent.
  static std::unique_ptr<AlDevice> open(int voices);
  ~AlDevice();
  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;

  int voices() const { return static_cast<int>(sources_.size()); }
  const std::string& name() const { return name_; }

  void start(int voice, const AudioClipPtr& clip, double offsetSeconds, bool loop);
  void stop(int voice);
  // `rate` > 0 is the playback speed; direction is in the listener's frame, z ahead.
  void set(int voice, float gain, float rate, const glm::vec3& direction);
  // Frees the device's copies of clips that nobody holds any more.
  void collectGarbage();
  // Number of OpenAL errors seen so far; tests expect none.
  int errors() const { return errors_; }

 private:
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    std::uint32_t name;
  };
  AlDevice() = default;
  std::uint32_t buffer(const AudioClipPtr& clip);
  void check(const char* what);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string name_;
  std::vector<std::uint32_t> sources_;
  std::vector<AudioClipPtr> playing_;  // per voice: the clip attached, kept alive while it plays
  std::unordered_map<std::uint64_t, Buffer> buffers_;
  int errors_ = 0;
};

}  // namespace engine

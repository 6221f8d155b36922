#pragma once
// Shares a fixed number of real voices among any number of sounds, loudest first.
//
// A sound keeps its voice from frame to frame while it stays among the loudest, so nothing
// restarts; silent sounds never hold one. The pool only decides; the device plays.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct VoiceKey {
  const void* owner = nullptr;
  std::uint32_t lane = 0;
  bool operator==(const VoiceKey&) const = default;
};

class VoicePool {
 public:
  struct Request {
    VoiceKey key;
    float loudness;  // what the listener hears; 0 needs no voice
  };
  struct Result {
    std::vector<int> voiceOf;  // per request: its voice, or -1
    std::vector<bool> fresh;   // per request: the voice was given this frame
    std::vector<int> freed;    // voices taken from sounds this frame
  };

  explicit VoicePool(int voices) : holders_(static_cast<std::size_t>(voices)) {}

  int size() const { return static_cast<int>(holders_.size()); }
  int inUse() const;
  const std::optional<VoiceKey>& holder(int voice) const { return holders_[voice]; }
  // Takes the voices of one owner back at once (its sounds ended outside the frame).
  std::vector<int> release(const void* owner);

  Result assign(const std::vector<Request>& requests);

 private:
  std::vector<std::optional<VoiceKey>> holders_;
};

}  // namespace engine

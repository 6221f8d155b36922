#pragma once
// Sound for the whole world: the device, the listener, volumes and the sharing of voices.
//
// Without a device (none present, or `silent`), everything behaves the same and nothing is
// heard: sources keep their state and time, and the voice pool still decides who would sound.
// At the start of a frame the sources' playback advances; at its end, after every update, the
// loudest sounds get voices and their gain, pitch and direction are sent to the device.
// Add the system to the world before any source wakes: sources join it when enabled.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/spatial.h"
#include "engine/audio/voice_pool.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

class AlDevice;
class Object;

struct AudioSettings {
  bool silent = false;  // never open a device (tests, the headless probe)
  int voices = 32;      // real voices shared by all sounds
};

class AudioSystem : public System {
 public:
  explicit AudioSystem(AudioSettings settings = {});
  ~AudioSystem() override;

  bool hasDevice() const { return device_ != nullptr; }
  int deviceErrors() const;

  // Master volume of the listener, and of each group, 0..1.
  void setVolume(float volume);
  float volume() const { return volume_; }
  void setGroupVolume(AudioGroup group, float volume);
  float groupVolume(AudioGroup group) const;

  // Sounds are heard from this object (usually the camera); without one, from the origin.
  void setListener(Object* listener) { listener_ = listener; }
  Object* listener() const { return listener_.get(); }

  int voiceLimit() const { return pool_.size(); }
  int voicesInUse() const { return pool_.inUse(); }
  // Whether the source's clip holds a real voice now (it is among the loudest).
  bool hasVoice(const AudioSource& source) const;

  void beginFrame(World& world) override;
  void endFrame(World& world) override;

  // Sources join while enabled.
  void add(AudioSource& source);
  void remove(AudioSource& source);

 private:
  struct Sound {
    AudioSource* source;
    std::uint32_t lane;
    const AudioClipPtr* clip;
    double time;
    bool loop;
    SpatialMix mix;
  };
  void collectSounds(const ListenerPose& listener, float timeScale);
  void addSound(AudioSource& source, std::uint32_t lane, const AudioClipPtr& clip, double time,
                float volume, bool loop, const ListenerPose& listener);
  void playSounds(float timeScale);
  ListenerPose listenerPose() const;
  float rateOf(const AudioSource& source, float timeScale) const;

  std::unique_ptr<AlDevice> device_;
  VoicePool pool_;
  std::vector<Ref<AudioSource>> sources_;
  Ref<Object> listener_;
  float volume_ = 1.0f;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::vector<Sound> sounds_;  // this frame's, reused to spare allocations
  std::vector<VoicePool::Request> requests_;
};

}  // namespace engine

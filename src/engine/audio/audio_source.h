#pragma once
// A component that plays sounds from its object's position.
//
// The source keeps its own playback state, so it behaves the same with or without a sound
// device: a clip that does not loop stops after its length divided by the pitch, in scaled time
// unless the source runs on unscaled time (menus, music while the game is paused). The audio
// system advances that state at the start of each frame and lends the source one of its few
// real voices while it is among the loudest.
//
//   auto& engine = car.add<AudioSource>();
//   engine.setClip(idleLoop);
//   engine.setLoop(true);
//   engine.setSpatialBlend(1);
//   engine.play();
//   ...
//   engine.setPitch(0.6f + rpm / 4000.0f);  // every frame; the voice follows continuously
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSystem;

enum class AudioGroup { Effects, Music };

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 8.0f;

  // Settings. Changing the clip stops what is playing.
  void setClip(AudioClipPtr clip);
  const AudioClipPtr& clip() const { return clip_; }
  void setVolume(float volume);  // 0..1
  float volume() const { return volume_; }
  void setPitch(float pitch);  // playback rate, kMinPitch..kMaxPitch; 1 is as recorded
  float pitch() const { return pitch_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool playOnAwake() const { return playOnAwake_; }
  void setSpatialBlend(float blend);  // 0: flat (2D), 1: positioned (3D)
  float spatialBlend() const { return spatialBlend_; }
  // Full volume up to `minMetres`, silent from `maxMetres`.
  void setDistances(float minMetres, float maxMetres);
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  void setGroup(AudioGroup group) { group_ = group; }
  AudioGroup group() const { return group_; }
  void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  bool unscaledTime() const { return unscaledTime_; }

  // Playback. A disabled or inactive source ignores play and playOneShot.
  void play();   // the clip from its start
  void stop();   // the clip and every one-shot
  void pause();  // holds the clip and the one-shots where they are
  void unpause();
  // Plays `clip` over whatever else this source plays, once, at `volumeScale` times its volume.
  void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  int oneShotsPlaying() const { return static_cast<int>(shots_.size()); }
  double time() const { return time_; }  // seconds into the clip
  void setTime(double seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  struct Shot {
    AudioClipPtr clip;
    float volume;
    double time;
    std::uint32_t lane;
  };
  // A lane names one sound of this source for the voice pool; a fresh lane restarts the voice.
  std::uint32_t freshLane() { return nextLane_++; }
  void advance(double seconds);

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  AudioGroup group_ = AudioGroup::Effects;
  bool unscaledTime_ = false;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  std::uint32_t mainLane_ = 0;
  std::uint32_t nextLane_ = 1;
  std::vector<Shot> shots_;
  AudioSystem* system_ = nullptr;  // set while registered
};

}  // namespace engine

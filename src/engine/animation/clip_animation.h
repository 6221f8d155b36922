#pragma once
// Plays keyframed clips on its object: a barrier arm, a blinking arrow, a coin popping up.
//
// Clips run on scaled time, so a time scale of 0 holds them, unless set to unscaled time (menus
// that animate while the game is paused). Events call the named action on the object's
// components.
//
//   auto& animation = arrow.add<ClipAnimation>();
//   animation.addClip(blinkClip);
//   animation.setAutoPlay("Blink");
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace engine {

class ClipAnimation : public Component {
 public:
  void addClip(AnimationClipPtr clip);
  const AnimationClip* findClip(std::string_view name) const;
  // Played from the start each time the component is enabled.
  void setAutoPlay(std::string clipName) { autoPlay_ = std::move(clipName); }

  // Starts the named clip from its beginning and shows its first frame. False if unknown.
  bool play(std::string_view clipName);
  // Leaves the object as it is.
  void stop();
  bool isPlaying() const { return player_.clip() != nullptr; }
  bool isPlaying(std::string_view clipName) const;
  // The clip playing, or empty.
  std::string_view currentClip() const;
  double time() const { return player_.clipTime(); }  // seconds into the clip

  void setSpeed(float speed) { speed_ = speed; }  // >= 0; 1 as authored
  float speed() const { return speed_; }
  void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  bool unscaledTime() const { return unscaledTime_; }

  void onEnable() override;
  void update() override;

 private:
  std::vector<AnimationClipPtr> clips_;
  std::string autoPlay_;
  ClipPlayer player_;
  float speed_ = 1.0f;
  bool unscaledTime_ = false;
  Pose pose_;  // kept to spare an allocation each frame
};

// Calls each event's action on the caller's object, stopping if a handler destroys the caller.
// The events' clip must be held by the caller meanwhile.
void sendEvents(Component& caller, const std::vector<const AnimationEvent*>& events);

}  // namespace engine

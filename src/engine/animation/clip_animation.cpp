/*
 * Keeps a list of clips and plays one at a time on its object. Starting a clip rewinds the player
 * and shows the first frame. Each update then advances the player, samples the clip into a pose,
 * writes the pose and, last of all, sends the events that were passed.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void ClipAnimation::addClip(AnimationClipPtr clip) {
  if (clip != nullptr) {
    clips_.push_back(std::move(clip));
  }
}

const AnimationClip* ClipAnimation::findClip(std::string_view name) const {
  auto found = std::find_if(clips_.begin(), clips_.end(),
                            [&](const AnimationClipPtr& clip) { return clip->name == name; });
  return found != clips_.end() ? found->get() : nullptr;
}

bool ClipAnimation::play(std::string_view clipName) {
  auto found = std::find_if(clips_.begin(), clips_.end(),
                            [&](const AnimationClipPtr& clip) { return clip->name == clipName; });
  if (found == clips_.end()) {
    return false;
  }
  player_.start(*found);
  (*found)->apply(object(), 0);
  return true;
}

void ClipAnimation::stop() {
  player_.stop();
}

bool ClipAnimation::isPlaying(std::string_view clipName) const {
  return player_.clip() != nullptr && player_.clip()->name == clipName;
}

std::string_view ClipAnimation::currentClip() const {
  return player_.clip() != nullptr ? std::string_view(player_.clip()->name) : std::string_view{};
}

void ClipAnimation::onEnable() {
  if (!autoPlay_.empty()) {
    play(autoPlay_);
  }
}

void ClipAnimation::update() {
  AnimationClipPtr clip = player_.clip();  // held: an event may start another clip
  if (clip == nullptr) {
    return;
  }
  const Time& time = world().time();
  double seconds = unscaledTime_ ? time.unscaledDeltaTime : time.deltaTime;
  std::vector<const AnimationEvent*> fired;
  // At speed 2, a frame of 0.02 seconds moves the clip on by 0.04. The fired events point into the
  // clip, so the local hold on it must last until they are sent.
  player_.advance(seconds * speed_, fired);
  samplePose(*clip, object(), player_.clipTime(), pose_);
  applyPose(pose_);
  // Done before the events go out, so handlers of the final events already see isPlaying() as
  // false, and nothing of this component is touched once they have run.
  if (player_.finished()) {
    player_.stop();
  }
  sendEvents(*this, fired);
}

void sendEvents(Component& caller, const std::vector<const AnimationEvent*>& events) {
  WeakLife life = caller.life();
  for (const AnimationEvent* event : events) {
    // Tested before each event, as the previous handler may have destroyed the component or its
    // object. The life check comes first because the caller can't be asked for its object once it
    // is gone.
    if (life.expired() || caller.object().destroyed()) {
      return;
    }
    caller.object().sendMessage(event->action, event->argument);
  }
}

}  // namespace engine

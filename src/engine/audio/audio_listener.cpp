/*
 * Makes its object the point of hearing when enabled, and on disabling clears it only if no later
 * listener has taken its place.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

void AudioListener::onEnable() {
  if (auto* audio = world().system<AudioSystem>()) {
    audio->setListener(&object());
  }
}

void AudioListener::onDisable() {
  auto* audio = world().system<AudioSystem>();
  if (audio != nullptr && audio->listener() == &object()) {
    audio->setListener(nullptr);
  }
}

}  // namespace engine

/*
 * Hands itself and the shared aud pointer to the kept-single helpers on waking and destruction.
 */
#include "game/level/audio_manager.h"

#include "engine/scene/kept_single.h"
#include "game/level/persistent_services.h"

namespace game {

AudioManager::~AudioManager() {
  engine::releaseKeptSingle(*this, aud);
}

void AudioManager::awake() {
  engine::claimKeptSingle(*this, aud);
}

}  // namespace game

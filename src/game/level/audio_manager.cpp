#include "game/level/audio_manager.h"

#include "game/level/persistent_services.h"

namespace game {

AudioManager::~AudioManager() {
  if (aud == this) {
    aud = nullptr;
  }
}

void AudioManager::awake() {
  const bool held = aud == nullptr;
  if (held) {
    aud = this;
  }
  keepFirstInstance(*this, held);
}

}  // namespace game

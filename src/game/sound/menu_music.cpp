/*
 * Fades one looping track according to whether a level's GameManager exists, and passes the stored
 * volumes on to the audio engine. Both components claim a file-level pointer in awake, and
 * MenuMusic creates its source only after a successful claim, so update does nothing on an
 * instance without one.
 */
#include "game/sound/menu_music.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/level/persistent_services.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr float kVolumeSteps = 6.0f;  // stored volumes run 0 to 6
MenuMusic* heldMusic = nullptr;
EffectsVolume* heldEffects = nullptr;

}  // namespace

MenuMusic::~MenuMusic() {
  engine::releaseKeptSingle(*this, heldMusic);
}

void MenuMusic::awake() {
  held_ = engine::claimKeptSingle(*this, heldMusic);
  if (!held_) {
    return;
  }
  engine::AudioSource& source = object().add<engine::AudioSource>();
  source.setClip(track);
  source.setLoop(true);
  source.setGroup(engine::AudioGroup::Music);
  source.setUnscaledTime(true);  // menus pause the clock; their music plays on
  // Starts silent, matching fade_ at 0; update raises both.
  source.setVolume(0);
  source_ = &source;
}

void MenuMusic::update() {
  engine::AudioSource* source = source_.get();
  if (source == nullptr) {
    return;
  }
  const bool wanted = GameManager::gameManager == nullptr;
  // The share of a full fade this frame covers: 0.015 s / 1.5 s = 0.01.
  auto step = static_cast<float>(world().time().unscaledDeltaTime) / kFadeSeconds;
  // The clamp lands on exactly 0, which the pause test below relies on.
  fade_ = std::clamp(fade_ + (wanted ? step : -step), 0.0f, 1.0f);
  // Half faded in with a stored volume of 3, this gives 0.5 * 3 / 6 = 0.25.
  source->setVolume(fade_ * ZelGameConstants::music.get() / kVolumeSteps);
  if (fade_ > 0 && !source->isPlaying()) {
    // Back from a level the track goes on where it stopped, as a radio would.
    source->isPaused() ? source->unpause() : source->play();
  } else if (fade_ == 0 && source->isPlaying()) {
    source->pause();
  }
}

EffectsVolume::~EffectsVolume() {
  engine::releaseKeptSingle(*this, heldEffects);
}

void EffectsVolume::awake() {
  held_ = engine::claimKeptSingle(*this, heldEffects);
}

void EffectsVolume::update() {
  if (auto* audio = world().system<engine::AudioSystem>()) {
    // Set every frame, so a changed setting is heard without any notification.
    audio->setGroupVolume(engine::AudioGroup::Effects, ZelGameConstants::sfx.get() / kVolumeSteps);
  }
}

}  // namespace game

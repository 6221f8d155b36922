/*
 * Plays short interface cues through one audio source owned by the held instance. Game code calls
 * the static Play, and the UI system's click hook takes the same route, so both do nothing while
 * no instance is held.
 */
#include "game/sound/ui_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/level/persistent_services.h"

namespace game {

namespace {
UiSounds* held = nullptr;
}

UiSounds::~UiSounds() {
  engine::releaseKeptSingle(*this, held);
}

void UiSounds::Play(Cue cue) {
  if (held != nullptr) {
    held->play(cue);
  }
}

void UiSounds::awake() {
  held_ = engine::claimKeptSingle(*this, held);
  if (!held_) {
    return;
  }
  engine::AudioSource& source = object().add<engine::AudioSource>();
  source.setUnscaledTime(true);
  source_ = &source;
  if (auto* ui = world().system<engine::UiSystem>()) {
    // Captures no instance: Play looks up the held one at each click.
    ui->clickHook = [](engine::Selectable&) { Play(Cue::Click); };
  }
}

void UiSounds::onDestroy() {
  // A duplicate never set the hook, so it must not clear the held instance's.
  if (!held_) {
    return;
  }
  if (auto* ui = world().system<engine::UiSystem>()) {
    ui->clickHook = nullptr;
  }
}

void UiSounds::play(Cue cue) {
  engine::AudioSource* source = source_.get();
  if (source == nullptr) {
    return;
  }
  const engine::AudioClipPtr& clip = cue == Cue::Click ? click : cue == Cue::Coin ? coin : win;
  // A cue without a clip stays silent.
  if (clip) {
    source->playOneShot(clip);
  }
}

}  // namespace game

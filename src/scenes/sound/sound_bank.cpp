/*
 * Renders all the clips once in the background and keeps them in one shared future.
 * prepareSoundBank only starts the work, soundBank starts it if needed and blocks until it is
 * done, and finishSoundBank waits but never starts it.
 */
#include "scenes/sound/sound_bank.h"

#include <future>
#include <mutex>

#include "platform/memory_release.h"
#include "scenes/sound/effects.h"
#include "scenes/sound/music.h"

namespace scenes::sound {

namespace {

namespace synth = engine::synth;

SoundBank render() {
  auto later = [](Song song) {
    // The song is moved into the task, so the worker thread owns it and does not depend on the
    // caller's variable.
    return std::async(std::launch::async, [song = std::move(song)] { return renderSong(song); });
  };
  std::future<engine::AudioClipPtr> menu = later(menuSong());
  std::vector<std::future<engine::AudioClipPtr>> driving;
  for (Song& song : drivingSongs()) {
    driving.push_back(later(std::move(song)));
  }
  SoundBank bank;
  bank.engineIdle = synth::toClip(engineIdleLoop(), "engine idle");
  bank.engineLoad = synth::toClip(engineLoadLoop(), "engine load");
  bank.road = synth::toClip(roadLoop(), "road");
  bank.skid = synth::toClip(skidLoop(), "skid");
  bank.gravel = synth::toClip(gravelLoop(), "gravel");
  bank.siren = synth::toClip(sirenLoop(), "siren");
  bank.horn = synth::toClip(horn(), "horn");
  bank.tick = synth::toClip(blinkerTick(), "tick");
  bank.click = synth::toClip(uiClick(), "click");
  bank.coin = renderSong(coinJingle());
  bank.win = renderSong(winJingle());
  bank.menuMusic = menu.get();
  // Results are collected in starting order, so drivingMusic keeps the order of drivingSongs()
  // whichever track finishes first.
  for (auto& track : driving) {
    bank.drivingMusic.push_back(track.get());
  }
  // Mixing the tracks needed several times their size in scratch, freed by now on threads of
  // their own; the allocator would keep those pages for later.
  platform::returnFreedMemory();
  return bank;
}

std::once_flag renderStarted;
std::shared_future<SoundBank> rendered;

void startRendering() {
  // call_once returns only after `rendered` is assigned, so a second caller finds a valid future
  // even if the clips are still rendering.
  std::call_once(renderStarted, [] { rendered = std::async(std::launch::async, render).share(); });
}

}  // namespace

void prepareSoundBank() {
  startRendering();
}

void finishSoundBank() {
  // The future is invalid when no render was ever started, and then there is nothing to wait for.
  if (rendered.valid()) {
    rendered.wait();
  }
}

const SoundBank& soundBank() {
  startRendering();
  return rendered.get();
}

}  // namespace scenes::sound

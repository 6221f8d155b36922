/*
 * Swaps the lens materials each frame from one clock, which all beacons share and which returns to
 * zero whenever the siren is quiet.
 */
#include "game/vehicle/beacon_flash.h"

#include <cmath>

#include "engine/scene/world.h"

namespace game {

bool BeaconFlash::litAt(double seconds, bool secondHalf) {
  double inCycle = std::fmod(seconds, kCycle);
  bool ours = (inCycle >= kCycle / 2) == secondHalf;
  // At 0.2 s the first half has its turn, and 0.2 mod 0.15 = 0.05 is under 0.09, so its second
  // flash is lit.
  return ours && std::fmod(inCycle, kFlash) < kLit;
}

void BeaconFlash::update() {
  const engine::AudioSource* source = siren.get();
  bool running = source != nullptr && source->isPlaying();
  since_ = running ? since_ + world().time().deltaTime : 0;
  for (const Beacon& beacon : beacons) {
    engine::MeshRenderer* renderer = beacon.renderer.get();
    if (renderer == nullptr || renderer->parts.empty()) {
      continue;
    }
    bool lit = running && litAt(since_, beacon.secondHalf);
    renderer->parts[0].material = lit ? beacon.lit : beacon.dark;
  }
}

}  // namespace game

#pragma once
// Makes a light bar flash while the car's siren runs: each beacon swaps between its lit and its
// dark lens, the two sides taking turns in quick double flashes. With the siren quiet the bar
// stays dark.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class BeaconFlash : public engine::Component {
 public:
  static constexpr double kCycle = 0.6;   // s for both sides to take a turn
  static constexpr double kFlash = 0.15;  // s from one flash to the next within a turn
  static constexpr double kLit = 0.09;    // s a flash stays lit

  struct Beacon {
    engine::Ref<engine::MeshRenderer> renderer;  // slot 0 takes the lens
    engine::MaterialPtr lit, dark;
    bool secondHalf = false;  // flashes in the second half of the cycle
  };

  std::vector<Beacon> beacons;
  engine::Ref<engine::AudioSource> siren;

  // Whether a beacon of that half is lit `seconds` after the siren started.
  static bool litAt(double seconds, bool secondHalf);

  void update() override;

 private:
  double since_ = 0;
};

}  // namespace game

#pragma once
// Object layers as the physics sees them: 32 layers, selected in queries by a bit mask.
#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

constexpr int kLayerCount = 32;
// Objects on this layer are skipped by queries that use the default mask (a car's own body
// parts, helper volumes).
constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) {
  return 1u << static_cast<unsigned>(layer);
}
constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~layerBit(kIgnoreRaycastLayer);

}  // namespace engine

#pragma once
// What each quality level buys. Distances are metres.
#include <limits>

namespace engine {

struct QualityLevel {
  bool shadows;
  float drawDistance;    // renderers further than this from the camera are skipped
  float shadowDistance;  // the sun's map covers the camera's view up to here
};

constexpr float kFullDistance = std::numeric_limits<float>::max();

constexpr QualityLevel kQualityLevels[] = {
    {false, 150.0f, 0.0f},         // 0
    {true, 200.0f, 50.0f},         // 1
    {true, 280.0f, 60.0f},         // 2
    {true, 380.0f, 70.0f},         // 3
    {true, 500.0f, 75.0f},         // 4
    {true, kFullDistance, 80.0f},  // 5
};

constexpr int kShadowMapSize = 1024;  // texels a side

}  // namespace engine

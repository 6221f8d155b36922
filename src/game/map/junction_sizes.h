#pragma once
// Distances at a junction's mouth shared by its shape and its markings.
namespace game::map {

inline constexpr float kStopGap = 1.0f;  // metres from the mouth, or a crossing, to the stop line
inline constexpr float kCrossingGap = 1.0f;    // metres from the mouth to a crossing
inline constexpr float kCrossingWidth = 3.0f;  // metres, walker side to walker side

}  // namespace game::map

#pragma once
// Road users far from the player's car sleep: nothing there can touch them and no one sees their
// steps, so their colliders are off and a walker's legs stand still, while they go on moving.
// They sleep beyond kSleepDistance and wake inside kWakeDistance; the gap keeps one that stays
// near the edge from waking and sleeping in turn.
namespace engine {
class Object;
}

namespace game::traffic {

inline constexpr float kSleepDistance = 160.0f;  // m from the player's car
inline constexpr float kWakeDistance = 140.0f;   // m

// Whether a road user `distance` metres from the player's car sleeps, given whether it does now.
bool sleepsAt(float distance, bool asleep);
// Switches every collider under `root` (itself included) on or off.
void setColliders(engine::Object& root, bool on);

}  // namespace game::traffic

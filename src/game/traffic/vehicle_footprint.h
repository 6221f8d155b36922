#pragma once
// How much road a vehicle other than traffic's own takes (the player's car, a level's car, a
// towed trailer), read from its solid box colliders, so that traffic waits behind a bus's rear
// rather than a car length from its middle.
#include <glm/glm.hpp>

#include <optional>

#include "game/traffic/traffic_sim.h"

namespace engine {
class Object;
}

namespace game::traffic {

// The ground box the vehicle's colliders fill, in its own frame.
struct Footprint {
  glm::vec2 middle{0};   // m from the vehicle's origin: x across, y along its length
  float halfLength = 0;  // m
  float halfWidth = 0;   // m
};

// The box round the solid box colliders of `vehicle` and its children; nullopt when it has none.
std::optional<Footprint> footprintOf(const engine::Object& vehicle);

// The vehicle as traffic sees it where it stands now: of its footprint's size, or of a car's
// without one.
Obstacle obstacleOf(const engine::Object& vehicle, const std::optional<Footprint>& footprint);

}  // namespace game::traffic

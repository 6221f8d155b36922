#pragma once
// A trigger before a parking spot that authorised vehicles use instead: when the player's car
// enters it and the car's model is an authorised vehicle (a police car, say), the spot moves to
// the place made for such cars. Other cars leave the spot where it is.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class Cars;

class AuthorizedVehicle_Check : public engine::Component {
 public:
  static constexpr const char* kCarTag = "Car";

  engine::Ref<Cars> car;  // the player's car model, taken at the first frame
  engine::Ref<engine::Object> parkingSpot;
  glm::vec3 parkingSpotPosition{0.0f};  // local position, m
  glm::vec3 parkingSpotRotation{0.0f};  // local Euler angles, degrees

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

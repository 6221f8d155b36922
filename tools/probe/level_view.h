#pragma once
// What the probe reads of a running level: the level manager's numbers and the player's car.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {
class GameManager;
class VehicleControl;
}  // namespace game

namespace probe {

struct CarReading {
  std::string name;
  glm::vec3 position{0};
  float headingDegrees = 0;   // 0 faces +z, growing to the right
  float mph = 0;              // as the HUD shows it
  float metresPerSecond = 0;  // signed along the car's forward axis
  std::string gear;           // "R" or the forward gear's number
};

// The running level's manager, if a level is loaded.
game::GameManager* levelManager();
game::VehicleControl* playerCar();
std::optional<CarReading> readCar();
// Metres from the player's car's centre to the front of its body collider, along its heading;
// null without a car.
std::optional<float> noseAhead();

// The `level` and `car` members of the probe's `state`.
nlohmann::json levelJson();
nlohmann::json carJson();

// "INGAME", "WAITING", ... for the manager's state.
std::string levelStateName();

}  // namespace probe

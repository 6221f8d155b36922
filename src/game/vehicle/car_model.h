#pragma once
// One car model's data, read from assets/cars/models/<name>.json: size and body shape, mass and
// centre of mass, wheels and suspension, gears, drive and steering, camera points, lamps and paint.
//
// A car name from the store picks one of the known models and never forms a file path: an
// unknown name gets the default car.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace game {

struct CarBodyShape {
  std::string style = "muscle";  // the body builder's family: "muscle" or "hatch"
  float length = 4.6f;           // m, bumper to bumper
  float width = 1.85f;           // m, without mirrors
  float height = 1.38f;          // m, ground to roof at the design ride height
  float clearance = 0.16f;       // m, ground to sill
  float beltLine = 0.86f;        // m, where the glass begins
  float noseLength = 1.25f;      // m, front bumper to windscreen foot
  float tailLength = 0.95f;      // m, rear window foot to rear bumper
  float roofLength = 1.2f;       // m; the rear window fills what is left
  float windscreenRake = 0.75f;  // m the windscreen leans back over its height
  float hoodDrop = 0.12f;        // m the hood falls from the windscreen to the nose
  float roofInset = 0.16f;       // m the glasshouse narrows on each side
  float stripeWidth = 0.0f;      // m, a painted stripe over hood and roof; 0 for none
  // The looks the body builder adds on top of the loft.
  float cabinBase = 0.84f;          // share of the body's width where the glass begins
  float boxiness = 5.0f;            // exponent of the cross-section: 2 round, 10 nearly square
  float bandLow = 0.0f;             // m: a painted band along the flanks, in the stripe colour,
  float bandHigh = 0.0f;            // from this height to that; none when they are equal
  std::string grille = "slim";      // "wide", "slim", "upright", "bus" or "none"
  std::string headlamp = "square";  // "round", "square" or "slim"
  int sidePosts = 1;                // window posts along each side of the glasshouse
  int rimSpokes = 5;                // 0: a flat disc
  std::vector<std::string> extras;  // named add-ons: "lightBar", "spoiler", "fins", ...
  // Something carried behind the cab: "bed", "box", "tipper" or none.
  std::string cargo;
  float cargoFront = 0.0f;   // m, along z
  float cargoHeight = 0.0f;  // m above the ground
  bool has(std::string_view extra) const;
};

struct CarWheelData {
  float radius = 0.36f;      // m
  float width = 0.25f;       // m, tyre tread
  float weight = 20.0f;      // kg, the wheel collider's mass
  float suspension = 0.2f;   // m of travel
  float spring = 35000.0f;   // N/m
  float damper = 3500.0f;    // N s/m
  float frontAxle = 1.4f;    // m ahead of the car's origin
  float rearAxle = -1.3f;    // m (negative: behind)
  float halfTrack = 0.8f;    // m from the centre line to a tyre's middle
  float mountHeight = 0.5f;  // m above the ground: the wheel centre at full compression
};

struct CarLampData {
  glm::vec3 head{0.62f, 0.72f, 2.25f};  // right-hand lamp; the left mirrors it in x
  glm::vec3 tail{0.66f, 0.82f, -2.28f};
  glm::vec3 reverse{0.3f, 0.55f, -2.3f};
  glm::vec3 frontBlinker{0.78f, 0.6f, 2.22f};
  glm::vec3 rearBlinker{0.78f, 0.82f, -2.26f};
};

struct CarModel {
  std::string name;
  CarBodyShape body;
  CarWheelData wheels;
  CarLampData lamps;
  float mass = 1500.0f;                       // kg
  glm::vec3 centreOfMass{0.0f, 0.35f, 0.0f};  // m from the origin, which sits on the ground
  std::vector<float> gears{-10.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f};  // [0] reverse
  bool frontWheelDrive = false;
  bool backWheelDrive = true;
  float maxSteerAngle = 50.0f;                    // degrees
  float brakePower = 8000.0f;                     // N m
  glm::vec3 interiorPoint{-0.36f, 1.1f, -0.15f};  // driver's eyes (left-hand drive)
  glm::vec3 interiorPoint2{0.0f, 1.42f, 1.6f};    // over the hood
  float camFOV = 62.0f;
  std::vector<glm::vec3> paint;  // sRGB colour variants; [4] is the garage picker's
  glm::vec3 trim{0.08f, 0.08f, 0.09f};
  glm::vec3 rim{0.78f, 0.79f, 0.8f};
  glm::vec3 chrome{0.86f, 0.87f, 0.9f};
  glm::vec3 accent{0.2f, 0.9f, 1.0f};  // glowing trim and the colour of add-ons
};

// Models that ship with the game, by catalogue name.
std::vector<std::string> knownCarModels();
bool isKnownCarModel(std::string_view name);
// The known model of that name, or the default car for any other text.
std::string resolveCarModel(std::string_view name);

// Reads a model's file under the asset root. A file that is missing or broken gives nullopt
// and a log line; the caller falls back to the default car.
std::optional<CarModel> readCarModel(const std::filesystem::path& assetRoot, std::string_view name);
// The model for a store name: the known one, or the default car; never fails for the default.
CarModel loadCarModel(const std::filesystem::path& assetRoot, std::string_view name);

}  // namespace game

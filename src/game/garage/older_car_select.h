#pragma once
// Components of the older car-selection screen that the game still carries: the camera that a
// drag swings round the car, the switcher that shows the stored car, the star badges on the cars
// and the holder of the palette pictures.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

// Swings its object round while a drag that began in the car-selection state lasts.
class DragMouseOrbit : public engine::Component {
 public:
  static constexpr float kMaxPitch = 30.0f;   // degrees; the view never dips under the floor
  static constexpr double kBackDelay = 1.1;   // seconds from the reset to the way back
  static constexpr int kBackSceneNumber = 1;  // the home scene's build number

  float _sensitivity = 0.4f;  // degrees per canvas unit dragged
  float smoothing = 10.0f;    // per second: how fast the angles follow the drag
  bool _isRotating = false;
  glm::vec2 _mouseReference{0};  // pointer, canvas units, y up
  glm::vec2 _mouseOffset{0};
  glm::vec3 _rotation{0};  // the last step, degrees
  bool reset = false;

  void awake() override;
  void update() override;
  // One frame for the pointer state given (canvas units, y up).
  void Step(bool pressed, bool released, bool held, glm::vec2 pointer, float dt);
  void ResetCam();
  void Back();
};

// Shows the car of the stored index "Car" among its cars.
class CarChanger : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> cars;
  void start() override;
};

// A badge with the stars a car of the older design asked for.
class StarsRequired : public engine::Component {
 public:
  int myCarNumber = 0;
  int starsRequiredForThisCar = 0;
  bool isPorscheStars = false, isMiniTruckStars = false, isMercStars = false,
       isCadillacStars = false, isLamboStars = false;

  void onEnable() override;
  void start() override;
  void LogMyFlurry() {}

 private:
  void hideWhenBought();
};

// One palette picture.
class Pallete : public engine::Component {
 public:
  std::string myColor;  // picture path
};

// Holds the palette pictures; nothing of the game reads them.
class PaletteMananger : public engine::Component {
 public:
  static inline PaletteMananger* palette = nullptr;
  std::vector<engine::Ref<engine::Object>> allPalettes;
  void awake() override;
  ~PaletteMananger() override;
};

}  // namespace game

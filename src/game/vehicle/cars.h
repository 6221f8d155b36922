#pragma once
// What is particular to one car model rather than to driving: its catalogue name, its colour
// variants and the material slots they go into, the inside camera points and the parts hidden
// there, the dashboard needles, the horn and the blinker tick. The same model is driven in a
// level and shown in the garage; without a level manager it only paints itself.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Object;
}  // namespace engine

namespace game {

class CarCameras;
class VehicleControl;

class Cars : public engine::Component {
 public:
  enum class allCamPos { interior = 0, bonet = 1, normal = 2, far = 3 };
  enum class VehicleColorTypes { ALL_COLOR = 0, COLOR_SLIDER = 1, NO_COLOR = 2, OTHER = 3 };

  static constexpr int kPickerVariant = 4;  // the colour the garage's picker sets
  static constexpr double kBlinkerTickSeconds = 0.5;
  static constexpr float kNeedleSweepDegrees = 220.0f;
  static constexpr float kSpeedometerFullScale = 80.0f;   // `speed` at the end of the dial
  static constexpr float kTachometerFullScale = 2000.0f;  // rpm at the end of the dial
  static constexpr float kTachometerRest = -10.0f;        // degrees while the engine runs
  static constexpr float kInsideNearPlane = 0.1f;         // m

  // Settings made in the car model.
  std::string carName;
  int carUnlockCost = 0;
  float speedMultiplier = 2.0f;
  bool unlockedByDefualt = true;
  engine::Ref<engine::MeshRenderer> body;
  std::vector<engine::MaterialPtr> myMaterials;  // paint per colour variant
  std::vector<engine::MaterialPtr> myDecalMaterials;
  int myMaterialNumInOrder = 0;
  int myDecalMaterialNum = 0;
  engine::Ref<engine::MeshRenderer> leftDoor;
  engine::Ref<engine::MeshRenderer> rightDoor;
  engine::Ref<engine::MeshRenderer> zelLogo_1;
  engine::Ref<engine::MeshRenderer> zelLogo_2;
  int leftDoorMaterilNum = 0;
  int rightDoorMaterialNum = 0;
  engine::Ref<engine::Object> character;
  engine::Ref<engine::Object> interiorPoint;
  engine::Ref<engine::Object> interiorPoint2;
  bool overrideCam = false;
  bool overrideCam2 = false;
  engine::Ref<engine::Object> speedometer;
  engine::Ref<engine::Object> tacometer;
  engine::Ref<VehicleControl> myCar;
  allCamPos currentCamPos = allCamPos::interior;
  engine::Ref<engine::AudioSource> PoliceSiren;
  bool dontHideInterior = false;
  bool isConceptCar = false;
  bool isPinkLambo = false;
  bool isAutorizedVehicle = false;
  int weight = 2100;
  engine::Ref<engine::Object> extraObjectsToHideInInterior;
  VehicleColorTypes curVehicleColorTypes = VehicleColorTypes::ALL_COLOR;
  engine::Ref<CarCameras> cam;
  engine::Ref<engine::Object> steeringWheel;
  float camFOV = 0;
  engine::Ref<engine::AudioSource> honk;
  engine::Ref<engine::AudioSource> blinkerAudio;
  float originalFov = 60.0f;
  engine::Ref<engine::Object> interior;
  // The bonnet the inside views see, painted like the body (slot 0); optional.
  engine::Ref<engine::MeshRenderer> bonnet;
  // The horn and the tick this model brings; the level's shared clips take their place when
  // the audio manager has them.
  engine::AudioClipPtr hornClip;
  engine::AudioClipPtr tickClip;

  // Stored per-car values (keys joined with carName); writes save at once.
  int currentColor() const;
  void setCurrentColor(int variant);
  bool isCarUnlocked() const;
  void setCarUnlocked(bool unlocked);
  bool isColor2Unlocked() const;
  bool isColor3Unlocked() const;
  bool isColor4Unlocked() const;

  void SwitchColor(int num);
  void ChangeCamera();
  void UpdateGuages();
  void Honk();
  void StartBlinker();
  void StopBlinker();
  void PlayBlinkerAudio();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void readColourOption();
  void findSceneParts();
  void addLevelSounds();
  void seatCamera(engine::Object& point);
  void showOutside(bool shown);
  void turnInsideSteeringWheel();
  engine::Object* mainCamera() const;
  // The tagged camera found last: looked for again only once it is gone, hidden or untagged,
  // since a search of the scene on every frame costs more than the car's own work.
  mutable engine::Ref<engine::Object> taggedCamera_;
  engine::AudioClipPtr horn() const;
  engine::AudioClipPtr tick() const;
};

}  // namespace game

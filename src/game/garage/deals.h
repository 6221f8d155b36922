#pragma once
// The deals screen, a showcase of special cars in three groups, and its 3D preview, where a car
// can be turned and tried in its palette colours and the picker without changing its paint in
// the garage.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/garage/car_catalogue.h"

namespace engine {
class Object;
class Slider;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Deals : public engine::Component {
 public:
  static inline std::string CarViewin3D;  // the car the preview shows
  static inline Deals* inst = nullptr;
  static constexpr int kGaragePictures = 4;

  engine::Ref<engine::Object> CarUnlockBlip;
  engine::Ref<engine::UiImage> CarOnGarageBtn;
  std::string garagePicturePrefix;
  engine::Ref<engine::UiText> coinBalance;
  engine::Ref<engine::Object> DealsMainScreen;
  std::array<engine::Ref<engine::Object>, 3> showcases;  // school vehicles, SUVs, police

  ~Deals() override;
  void awake() override;
  void start() override;
  void update() override;

  void ViewCarin3D(const std::string& name);
  void OpenShowcase(int panel);
  void GarageBtn();
  void SettingsBtn();
  void OpenStore();
  void BackFromDeals();
  // True when the back key was this screen's.
  static bool BackKey();
  static void resetStatics();
};

class DealsCarView : public engine::Component {
 public:
  enum class vehicleType { car = 0, bus = 1, miniBus = 2 };
  static inline DealsCarView* inst = nullptr;
  static constexpr int kHealthBars = 6;
  static constexpr float kTallHeight = 2.75f;
  static constexpr float kHeight = 1.5f;

  CarList LocalGarageOrderView;
  engine::Ref<engine::Object> carSpawnPoint, mainCamera;
  engine::Ref<engine::UiText> CarSpeed, CarTitle;
  engine::Ref<engine::Object> ColorButtonParent, ColorSliderPurchase;
  std::array<engine::Ref<engine::UiImage>, 4> colorButtons;
  engine::Ref<engine::Object> ColorSliderButton;
  // Where the picker button sits: beside the palette, or alone for the three picker-only buses.
  glm::vec2 pickerBesidePalette{100, -125}, pickerAlone{-54, -125};
  glm::vec4 DemoColorFromSlider{1, 0, 0, 1};
  engine::Ref<engine::Slider> DemoSlider;
  std::array<engine::Ref<engine::UiImage>, kHealthBars> healthBars;
  std::string barON, barOFF;
  int CarNumbertobeViewed = 0;
  engine::Ref<engine::Object> CurrentVisibleCar;
  vehicleType currentVehicleType = vehicleType::car;

  ~DealsCarView() override;
  void awake() override;
  void start() override;
  void update() override;

  void ColorButton_MultipleColor_func(int MatNo);
  void CloseSliderPurchaseButton();
  void CloseSlider();
  void Demo_ColorSliderValueChange(float value);
  void BackToDeals();
  static glm::vec3 Framing(vehicleType type);

 private:
  engine::Routine fillPanel();
  void spawnCar();
  class Cars* carsOnShow() const;
};

}  // namespace game

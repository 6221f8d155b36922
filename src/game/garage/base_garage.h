#pragma once
// The garage screen: the catalogue one car at a time inside one of twelve categories, its model
// on a turntable, its health bars, speed and number, and either the coin-unlock button with the
// price or the select button; the colour buttons and the picker; the leftovers of the old
// car download. One file per job: browsing (base_garage.cpp), unlocking and leaving
// (garage_unlock.cpp), paint (garage_colours.cpp) and the download panel (garage_download.cpp).
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/garage/car_catalogue.h"

namespace engine {
class Object;
class Slider;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace game {

class Cars;
class ColorPicker;

class BaseGarage : public engine::Component {
 public:
  static inline BaseGarage* _inst = nullptr;
  static inline std::string curVehicleType;        // `CarType` of the car on show
  static inline std::string curVehicleColorTypes;  // `ColorOption` of the car on show

  static constexpr int kHealthBars = 6;
  static constexpr float kSpeedShownPerRating = 1.0f / 1.3f;  // the rating is shown as mph
  static constexpr float kTallModelHeight = 2.75f;            // m, spawn height of tall models
  static constexpr float kModelHeight = 1.5f;
  static constexpr double kReInitDelay = 0.25;  // s of game time before the panel refreshes
  static constexpr double kReloadDelay = 0.1;   // s, before the reloaded list is built
  static constexpr const char* kFallbackCar = "Ford_Mustang";

  // Widgets and places of the scene.
  engine::Ref<engine::Object> carSpawnPoint;
  engine::Ref<engine::Object> mainCamera;
  engine::Ref<engine::Object> NextBtn, PreviousBtn;
  engine::Ref<engine::UiText> coinBalance, CarNumber, CarSpeed, CarTitle;
  std::array<engine::Ref<engine::UiImage>, kHealthBars> healthBars;
  std::string barON, barOFF;  // picture paths
  engine::Ref<engine::Object> SelectCurrentCar;
  engine::Ref<engine::UiImage> selectLook;  // the select button's face
  engine::Ref<engine::UiText> selectLabel;
  std::string selectText = "Select", selectedText = "Selected";  // the label by the look
  glm::vec4 WhiteSelected{1, 1, 1, 1};
  glm::vec4 YellowUnselected{0.96f, 0.85f, 0.0f, 1};
  engine::Ref<engine::Object> CoinsButton, unlockCarText;
  engine::Ref<engine::UiText> CoinButtonText;
  glm::vec2 CoinButtonCenterPosition{0, -100};
  engine::Ref<engine::Object> DesignerCarBrandImage, GarageGreetingsPopup;
  engine::Ref<engine::Object> CarLockedPopUp, noInternelLevelPanel;

  // Paint.
  engine::Ref<engine::Object> ColorButtonParent, ColorSliderButton, ColorPallete;
  std::array<engine::Ref<engine::UiImage>, 4> colorButtons;  // ColorButton_1 .. _4
  engine::Ref<engine::Object> ColorSliderPurchase, colorSliderPurchaseButton;
  engine::Ref<engine::UiText> ColorSliderDynamic;
  engine::Ref<engine::Object> NotEnoughCoinsSlider;
  engine::Ref<ColorPicker> cPicker;
  engine::Ref<engine::Slider> ColorSlider, DemoSlider;
  glm::vec4 ColorFromSlider{1, 0, 0, 1};
  glm::vec4 DemoColorFromSlider{1, 0, 0, 1};
  engine::Ref<engine::Object> pinkLamboPatch, pinkLamboColorStatic;

  // The old download panel (garage_download.cpp).
  engine::Ref<engine::Object> DownloadingPanel, DownloadingCancelConfirmPanel;
  engine::Ref<engine::UiText> DownloadingPercentageText;
  engine::Ref<engine::UiImage> FillImage;
  engine::Ref<engine::Object> NoInternetPopup, LowMemoryPopup, CarRedownloadPopup;
  float tempCarCounter = 0;
  float progressToAdd = 0;
  float previousProgress = 0;
  float t = 0;
  bool startDownloadAnim = false;
  int downloadingCarNo = 0;
  int autoDownloadStartNo = 5;
  // Waiting lines held for the panel; nothing shows them while the game has no downloader.
  std::array<std::string, 5> DownloadingCarText = {
      "We’re revving up the engines. \nGet ready to zoom!",
      "A few seconds more. Your mean machine is getting buffed!",
      "Hold on… We’re adding the finishing touches to your car!",
      "Almost done… The polish job will make your car as good as new!",
      "Hang on… We are getting all fueled up!"};

  // Browsing state.
  CarList LocalGarageOrder;
  std::string previousCategory;
  std::size_t CurrentListSize = 0;
  engine::Ref<engine::Object> CurrentVisibleCar;
  bool ShowNextPrevButton = true;

  ~BaseGarage() override;
  void awake() override;
  void start() override;
  void update() override;

  // Browsing (base_garage.cpp).
  void SetCarCategory(const std::string& category);
  void _Next();
  void _Previous();
  void GenerateCar();
  void UpdateCarCategory(const std::string& category);
  void SetCameraAngleAndColor();
  void Init();
  // The position on show, as stored.
  static int Position();
  static bool CountsAsUnlocked(const DynamicCarProperties& car);
  // "92mph" for a rating of 120: the rating over 1.3, halves to even.
  static std::string SpeedText(int rating);
  // The camera's local position for a vehicle type, when the type has a preset.
  static bool CameraPreset(const std::string& type, glm::vec3& out);
  const DynamicCarProperties* CarOnShow() const;

  // Unlocking, selecting and leaving (garage_unlock.cpp).
  void CoinPurchaseButton();
  void LaterCar();
  void CarPopUpStore();
  void OpenStore();
  void SelectCar();
  void BackToChapterSelectButton();
  void ReLoadLocalGarage();
  engine::Routine ReInit();

  // Paint (garage_colours.cpp).
  void ColorButton_MultipleColor_func(int MatNo);
  void ColorPallerOnOff();
  void CloseSliderPurchaseButton();
  void CloseSlider();
  void ColorSliderPurchaseButton();
  void LaterColorSlider();
  void ColorSliderStore();
  void ColorSliderValueChange(float value);
  void Demo_ColorSliderValueChange(float value);
  void ColorButtonPinkLambo();
  void SliderColorApplication(const glm::vec4& color);
  void Demo_SliderColorApplication(const glm::vec4& color);

  // The old download panel (garage_download.cpp).
  void CancelDownload();
  void CancelDownloadYes();
  void CancelDownloadNo();
  void NoInternetPopupOk();
  void LowMemoryPopupOk();
  void TakeBackToThePreviousCar();
  void ShowNoInternetPopup();
  void ShowRedownloadCarPopup();
  void InstantiateAssetBundleCar(engine::Object* model);
  void ShowDownloadProgress();
  void CheckProgress();
  void ShowDownloadAnim();
  engine::Routine DelayPopup();
  static std::string FormatBytes(long long bytes);

  // The topmost pop-up the back key closes; true when one was open.
  bool BackKey();

  static void resetStatics();

 private:
  void bindButtons();
  void bindColourButtons();
  void bindDownloadButtons();
  void showCarAtPosition(bool showArrows);
  void removeCarOnShow();
  void rebuildLocalOrder();
  void panelRefresh(const DynamicCarProperties& car);
  void showArrows(bool shown);
  void viewEvent();
  void colourStepsAtStart();
  void colourStepsEachFrame();
  void closeColourPanels();
  void repaintStoredColour();
  void showSliderValue();
  Cars* carsOnShow() const;
  void leaveAfterSelect();
  void moveCamera();

  glm::vec4 lastWheelColour_{-1};  // the wheel's colour last applied; the wheel decides on change
};

}  // namespace game

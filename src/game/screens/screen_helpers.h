#pragma once
// Small pieces the screens share: showing a panel the scene may lack, the no-internet alert,
// the screen's aspect class and the phone test, the drag threshold, the snapping scroller, the
// tutorial page viewer and the notification closer.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Object;
class UiRect;
}  // namespace engine

namespace game {

// Shows or hides a panel; one the scene left out or that is already gone is skipped.
void show(const engine::Ref<engine::Object>& object, bool shown);
// Whether a panel is there and switched on itself.
bool shown(const engine::Ref<engine::Object>& object);
// The host's alert for an action that needs the network while there is none (English only).
void ShowNoInternetAlert();

class DeviceSize : public engine::Component {
 public:
  enum class ScreenAspect {
    ASPECT_3_2 = 0,
    ASPECT_4_3,
    ASPECT_5_3,
    ASPECT_16_9,
    ASPECT_16_10,
    ASPECT_80_47,
    ASPECT_128_69,
    ASPECT_128_75,
    ASPECT_427_240,
  };
  static constexpr double kAspectTolerance = 0.02;
  static constexpr double kPhoneInches = 6.5;  // diagonal; above this a tablet

  static inline DeviceSize* instance = nullptr;  // the one kept across loads
  static inline ScreenAspect m_curAspectRatio = ScreenAspect::ASPECT_3_2;
  static inline float screenWidth = 0;
  static inline float screenHeight = 0;
  static inline double devSize = 0;
  // The main camera's width over height; the canvas's by default.
  static inline std::optional<double> cameraAspect;

  ~DeviceSize() override;
  void awake() override;
  void start() override;

  static bool isPhone();
  static bool isAspectRatio(int W, int H);
  // The class of a width-to-height ratio: the last class in table order that it passes.
  static ScreenAspect Classify(double aspect);
  static void resetStatics();
};

// Sets how far a finger moves before a press becomes a drag: 5 times the length of the canvas's
// scale in pixels, so the distance stays the same on the canvas at any screen density. Every
// scroll view of the loaded scenes takes it.
class dpi : public engine::Component {
 public:
  static inline int dragThreshold = 5;  // pixels; the last threshold set
  engine::Ref<engine::Object> panel;    // the canvas; the object named "Canvas" when unset
  void start() override;
  void SetDragThreshold();
  static int ThresholdFor(glm::vec3 scale);
};

// Snaps a horizontally scrolled content to the nearest of its snap points on release.
class Snap : public engine::Component {
 public:
  engine::Ref<engine::UiRect> scroller;
  std::vector<float> snapPoints;
  float toSnapPoint = 0;
  std::vector<float> distances;
  int index = -1;
  float snapSpeed = 10;

  void start() override;
  void update() override;
  // The snap point nearest to x; the higher index wins a tie.
  static int Nearest(const std::vector<float>& points, float x);
};

// Pages through the tutorials one at a time.
class Tutorials : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> tutorialPages;
  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> nextButton;
  int counter = 0;

  void awake() override;
  void start() override;
  void ShowNextTutorial();
  void ShowPrevTutorial();

 private:
  void showPage();
};

// Grows its rect about the pivot on canvases wider than `baseWidth`, up to `maxScale` at
// `fullWidth`, so a row laid out for 4:3 and 16:9 fills more of a 20:9 screen.
class GrowOnWideScreens : public engine::Component {
 public:
  float baseWidth = 1067;  // canvas units: 16:9
  float fullWidth = 1333;  // canvas units: 20:9
  float maxScale = 1.2f;
  static float ScaleFor(float canvasWidth, float baseWidth, float fullWidth, float maxScale);
  void lateUpdate() override;
};

class HideNotification : public engine::Component {
 public:
  void awake() override;
  void HideNotificationPanel();
};

}  // namespace game

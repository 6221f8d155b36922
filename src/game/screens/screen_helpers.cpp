/*
 * Gives the screens a set of small helpers and components that work independently of each other.
 * DeviceSize sorts the screen's width-to-height ratio into a class and keeps it in statics, and
 * dpi turns the canvas scale into a drag threshold for the scroll views, both as their scene
 * starts. Snap and GrowOnWideScreens work frame by frame, on a scroll position and on a rect's
 * scale, while Tutorials and HideNotification answer named actions bound in awake.
 */
#include "game/screens/screen_helpers.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/host/platform_services.h"
#include "game/screens/actions.h"
#include "platform/host_dialogs.h"

namespace game {

void show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) {
    object->setActive(shown);
  }
}

bool shown(const engine::Ref<engine::Object>& object) {
  return object && object->activeSelf();
}

void ShowNoInternetAlert() {
  if (auto* dialogs = platformServices().dialogs) {
    dialogs->showAlert("NO INTERNET CONNECTION.",
                       "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.", {{"OK"}});
  }
}

namespace {
struct AspectRow {
  DeviceSize::ScreenAspect aspect;
  int width;
  int height;
};
constexpr AspectRow kAspects[] = {
    {DeviceSize::ScreenAspect::ASPECT_3_2, 3, 2},
    {DeviceSize::ScreenAspect::ASPECT_4_3, 4, 3},
    {DeviceSize::ScreenAspect::ASPECT_5_3, 5, 3},
    {DeviceSize::ScreenAspect::ASPECT_16_9, 16, 9},
    {DeviceSize::ScreenAspect::ASPECT_16_10, 16, 10},
    {DeviceSize::ScreenAspect::ASPECT_80_47, 80, 47},
    {DeviceSize::ScreenAspect::ASPECT_128_69, 128, 69},
    {DeviceSize::ScreenAspect::ASPECT_128_75, 128, 75},
    {DeviceSize::ScreenAspect::ASPECT_427_240, 427, 240},
};

bool passes(double aspect, int width, int height) {
  // Dividing by the height makes this the gap between aspect and width/height. For aspect 1.78 the
  // gap to 16:9 is about 0.002 and passes, while 5:3 is about 0.113 away and fails. The height
  // must not be zero.
  return std::abs(width - aspect * height) / height <= DeviceSize::kAspectTolerance;
}

// An explicit camera aspect wins over the current world's canvas. With neither, 16:9 is assumed,
// so callers need no world.
double currentAspect() {
  if (DeviceSize::cameraAspect) {
    return *DeviceSize::cameraAspect;
  }
  if (engine::World* world = engine::World::current()) {
    if (auto* ui = world->system<engine::UiSystem>()) {
      glm::vec2 size = ui->canvasSize();
      return size.x / size.y;
    }
  }
  return 16.0 / 9.0;
}
}  // namespace

DeviceSize::~DeviceSize() {
  engine::releaseKeptSingle(*this, instance);
}

// Detected once a run: a copy that a later title screen brings removes itself.
void DeviceSize::awake() {
  // A refused copy leaves before classifying, so the shared class keeps the value the kept
  // instance found.
  if (!engine::claimKeptSingle(*this, instance)) {
    return;
  }
  m_curAspectRatio = Classify(currentAspect());
}

void DeviceSize::start() {
  if (instance == this) {
    spdlog::info("screen aspect class {}", static_cast<int>(m_curAspectRatio));
  }
}

DeviceSize::ScreenAspect DeviceSize::Classify(double aspect) {
  // This is also the answer when no row passes: 20:9 is about 2.22, too far from every row.
  ScreenAspect found = ScreenAspect::ASPECT_3_2;
  // Neighbouring classes overlap, so the table order decides. A 16:9 screen (1.778) passes its own
  // row and then 427:240 (1.779), which gives ASPECT_427_240.
  for (const AspectRow& row : kAspects) {
    if (passes(aspect, row.width, row.height)) {
      found = row.aspect;  // the last class that passes wins
    }
  }
  return found;
}

// Tests one ratio alone, so overlapping classes can both answer true here while Classify names
// just one.
bool DeviceSize::isAspectRatio(int W, int H) {
  return passes(currentAspect(), W, H);
}

// Measures the diagonal in inches and leaves the three sizes in the statics. A 1080 by 1920 screen
// at 400 dots per inch is 2.7 by 4.8, about 5.5 across, so a phone. An unknown density counts as
// 160.
bool DeviceSize::isPhone() {
  const platform::DeviceInfo& device = platformServices().device;
  const float dpiValue = device.dotsPerInch > 0 ? device.dotsPerInch : 160;
  screenWidth = static_cast<float>(device.screenWidth) / dpiValue;
  screenHeight = static_cast<float>(device.screenHeight) / dpiValue;
  devSize = std::sqrt(double(screenWidth) * screenWidth + double(screenHeight) * screenHeight);
  return devSize <= kPhoneInches;
}

void DeviceSize::resetStatics() {
  instance = nullptr;
  m_curAspectRatio = ScreenAspect::ASPECT_3_2;
  screenWidth = 0;
  screenHeight = 0;
  devSize = 0;
  cameraAspect.reset();
}

int dpi::ThresholdFor(glm::vec3 scale) {
  constexpr float kPixelsPerScale = 5;
  return static_cast<int>(kPixelsPerScale * std::sqrt(glm::dot(scale, scale)));
}

void dpi::start() {
  SetDragThreshold();
}

void dpi::SetDragThreshold() {
  if (!panel) {
    panel = world().find("Canvas");
  }
  auto* ui = world().system<engine::UiSystem>();
  if (!panel || ui == nullptr) {
    return;
  }
  // The canvas is scaled to the screen: one of its units spans this many pixels.
  const float pixels = ui->pixelsPerUnit();
  // A uniform scale of 1 at 2 pixels per unit has length 3.46, so the threshold is 17 pixels after
  // truncation and each view gets 17 / 2 = 8.5 units.
  dragThreshold = ThresholdFor(panel->local().scale * pixels);
  for (engine::ScrollView* view : world().findComponents<engine::ScrollView>(true)) {
    view->dragThreshold = static_cast<float>(dragThreshold) / pixels;  // canvas units
  }
}

void Snap::start() {
  distances.assign(snapPoints.size(), 0);
}

int Snap::Nearest(const std::vector<float>& points, float x) {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float distance = std::abs(x - points[i]);
    // The first point is taken whatever its distance; after that an equal distance replaces it.
    // With points 0 and -100 and x at -50 the result is 1. An empty list gives -1.
    if (best < 0 || distance <= bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

void Snap::update() {
  engine::UiRect* rect = scroller.get();
  engine::Input* input = world().system<engine::Input>();
  if (rect == nullptr || input == nullptr || snapPoints.empty()) {
    return;
  }
  bool held = false;
  bool released = false;
  for (const engine::Touch& touch : input->touches()) {
    // One finger still down is enough to hold the content, even when another was lifted in the
    // same frame.
    held = held || touch.phase != engine::TouchPhase::Ended;
    released = released || touch.phase == engine::TouchPhase::Ended;
  }
  if (released) {
    for (std::size_t i = 0; i < snapPoints.size() && i < distances.size(); ++i) {
      distances[i] = std::abs(rect->anchoredPosition.x - snapPoints[i]);
    }
    index = Nearest(snapPoints, rect->anchoredPosition.x);
  }
  // The index stays -1 until the first release, so the content keeps its opening position until
  // then.
  if (index >= 0 && !held) {
    toSnapPoint = snapPoints[static_cast<std::size_t>(index)];
    // The step is a share of the remaining distance: a sixth at 60 frames a second with speed 10.
    // The cap at 1 keeps a long frame from overshooting the point.
    const float t = std::min(1.0f, snapSpeed * static_cast<float>(world().time().deltaTime));
    rect->anchoredPosition.x += (toSnapPoint - rect->anchoredPosition.x) * t;
  }
}

void Tutorials::awake() {
  bindActions<Tutorials>(*this, {{"ShowNextTutorial", &Tutorials::ShowNextTutorial},
                                 {"ShowPrevTutorial", &Tutorials::ShowPrevTutorial}});
}

// Both buttons follow from the counter set in the scene, so the viewer can open on a later page.
void Tutorials::start() {
  if (prevButton) {
    prevButton->setInteractable(counter > 0);
  }
  if (nextButton) {
    nextButton->setInteractable(counter + 1 < static_cast<int>(tutorialPages.size()));
  }
  showPage();
}

void Tutorials::showPage() {
  for (std::size_t i = 0; i < tutorialPages.size(); ++i) {
    if (tutorialPages[i]) {
      tutorialPages[i]->setActive(static_cast<int>(i) == counter);
    }
  }
}

void Tutorials::ShowNextTutorial() {
  // With no pages this is -1, so the counter stays put and the next button is switched off.
  const int last = static_cast<int>(tutorialPages.size()) - 1;
  if (counter < last) {
    ++counter;
  }
  if (counter >= last && nextButton) {
    nextButton->setInteractable(false);
  }
  if (prevButton) {
    prevButton->setInteractable(true);
  }
  showPage();
}

void Tutorials::ShowPrevTutorial() {
  if (counter > 0) {
    --counter;
  }
  if (counter == 0 && prevButton) {
    prevButton->setInteractable(false);
  }
  if (nextButton) {
    nextButton->setInteractable(true);
  }
  showPage();
}

void HideNotification::awake() {
  action("HideNotificationPanel", [this](std::string_view) { HideNotificationPanel(); });
}

void HideNotification::HideNotificationPanel() {
  object().setActive(false);
}

float GrowOnWideScreens::ScaleFor(float canvasWidth, float baseWidth, float fullWidth,
                                  float maxScale) {
  // The clamp keeps the scale between 1 and maxScale. With the default widths a canvas of 1200
  // gives t = 133 / 266 = 0.5 and a scale of 1.1. fullWidth must differ from baseWidth.
  const float t = std::clamp((canvasWidth - baseWidth) / (fullWidth - baseWidth), 0.0f, 1.0f);
  return 1.0f + t * (maxScale - 1.0f);
}

void GrowOnWideScreens::lateUpdate() {
  auto* rect = object().get<engine::UiRect>();
  engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
  if (canvas != nullptr) {
    rect->scale = ScaleFor(canvas->size().x, baseWidth, fullWidth, maxScale);
  }
}

}  // namespace game

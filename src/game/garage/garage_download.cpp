// The garage's download panel. The game fetches no car models, so nothing starts the progress;
// the panel, its cancel confirmation and its pop-ups still answer their buttons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/garage/base_garage.h"
#include "game/garage/turntable.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ga_helper.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr float kFullAt = 0.92f;      // progress at which the text is written once more
constexpr float kDownloadCars = 6;    // cars of a full download
constexpr float kBarStart = 0.6f;     // fill of the bar when a download starts
constexpr float kAnimTarget = 0.7f;   // the fill animation's end
constexpr float kAnimStep = 0.0006f;  // animation time a frame

// The %g format keeps up to six significant digits and drops trailing zeros, so 3 is shown as "3"
// and 0.65 as "0.65".
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

// CheckProgress is bound here under the same string that it later hands to cancelInvoke, so a
// renamed action has to change in both places.
void BaseGarage::bindDownloadButtons() {
  bindActions<BaseGarage>(*this,
                          {{"CancelDownload", &BaseGarage::CancelDownload},
                           {"CancelDownloadYes", &BaseGarage::CancelDownloadYes},
                           {"CancelDownloadNo", &BaseGarage::CancelDownloadNo},
                           {"NoInternetPopupOk", &BaseGarage::NoInternetPopupOk},
                           {"LowMemoryPopupOk", &BaseGarage::LowMemoryPopupOk},
                           {"TakeBackToThePreviousCar", &BaseGarage::TakeBackToThePreviousCar},
                           {"ShowNoInternetPopup", &BaseGarage::ShowNoInternetPopup},
                           {"ShowRedownloadCarPopup", &BaseGarage::ShowRedownloadCarPopup},
                           {"CheckProgress", &BaseGarage::CheckProgress}});
}

void BaseGarage::CancelDownload() {
  spdlog::debug("FLOWS:BG  CancelDownload");
  show(DownloadingCancelConfirmPanel.get(), true);
}

// Also the common way out for a stalled download: CheckProgress calls it before opening its
// pop-up. Zeroing tempCarCounter drops the count of cars that ShowDownloadProgress divides by and
// shows.
void BaseGarage::CancelDownloadYes() {
  spdlog::debug("FLOWS:BG  CancelDownloadYes");
  showArrows(true);
  show(DownloadingPanel.get(), false);
  show(DownloadingCancelConfirmPanel.get(), false);
  tempCarCounter = 0;
}

void BaseGarage::CancelDownloadNo() {
  spdlog::debug("FLOWS:BG  CancelDownloadNo");
  show(DownloadingCancelConfirmPanel.get(), false);
}

void BaseGarage::NoInternetPopupOk() {
  show(NoInternetPopup.get(), false);
}

void BaseGarage::LowMemoryPopupOk() {
  show(LowMemoryPopup.get(), false);
}

void BaseGarage::TakeBackToThePreviousCar() {
  showArrows(true);
  _Previous();
}

// The garage has already stepped back to the previous car when the pop-up opens, so
// NoInternetPopupOk has nothing to do but hide it.
void BaseGarage::ShowNoInternetPopup() {
  showArrows(true);
  _Previous();
  show(NoInternetPopup.get(), true);
}

void BaseGarage::ShowRedownloadCarPopup() {
  showArrows(true);
  _Previous();
  show(CarRedownloadPopup.get(), true);
}

// Puts a finished model on show, or steps back to the previous car when model is null. Either way
// the camera and colour are set up again and the arrows come back.
void BaseGarage::InstantiateAssetBundleCar(engine::Object* model) {
  spdlog::debug("FLOWS:BG InstantiateAssetBundleCar");
  if (engine::Object* spawn = carSpawnPoint.get()) {
    glm::vec3 at = spawn->position();
    // The spawn point itself is moved to the model height first, because the model copies its
    // position from there below.
    at.y = kModelHeight;
    spawn->setPosition(at);
  }
  if (model != nullptr) {
    if (engine::Object* spawn = carSpawnPoint.get()) {
      model->setPosition(spawn->position());
      model->setRotation(spawn->rotation());
    }
    // Set before SetCameraAngleAndColor runs at the end, so that call finds the new car as the
    // visible one.
    CurrentVisibleCar = model;
    if (MouseOrbitImproved* orbit = MouseOrbitImproved::Find(world())) {
      model->setParent(orbit->garageBaseObject.get(), true);
    }
    ZelGameConstants::run.isCacheingFromGarage = false;
  } else {
    showArrows(true);
    _Previous();
  }
  SetCameraAngleAndColor();
  showArrows(true);
}

void BaseGarage::ShowDownloadProgress() {
  const float cars = tempCarCounter;
  auto progressText = [&] {
    if (DownloadingPercentageText) {
      DownloadingPercentageText->text =
          number(progressToAdd) + "/" + number(cars) + (cars > 1 ? " Cars" : " Car");
    }
  };
  progressToAdd += 1;
  progressText();
  // Read before the bar is given its new value below, so the progress is worked out from the fill
  // the previous update left.
  const float fill = FillImage ? FillImage->fillAmount : 0;
  progressToAdd = fill + 0.3f / cars * progressToAdd;
  if (FillImage) {
    // The first 0.6 of the bar is already filled when a download starts, and the cars share the
    // other 0.4. With 6 cars left the fill is 0.6, with 3 left it is 0.8 and with none left it is
    // 1.
    FillImage->fillAmount = (kDownloadCars - cars) / kDownloadCars * 0.4f + kBarStart;
  }
  if (progressToAdd >= kFullAt) {
    progressText();
  }
  // No car is left to fetch, so the panel closes through DelayPopup, which keeps the full bar in
  // view for a second first.
  if (cars < 1) {
    startRoutine(DelayPopup());
  }
}

// Closes the panel after a second and sets the progress and the bar back to zero for the next
// download.
engine::Routine BaseGarage::DelayPopup() {
  co_await engine::WaitSeconds{1.0};
  spdlog::debug("after 1 sec");
  show(DownloadingPanel.get(), false);
  show(DownloadingCancelConfirmPanel.get(), false);
  progressToAdd = 0;
  if (FillImage) {
    FillImage->fillAmount = 0;
  }
  // Read after the wait, so the event depends on the car on show now and not on the one shown when
  // the routine was started.
  const int position = Position();
  const char* bundles[][2] = {{"Bundle 1", "36-40"}, {"Bundle 2", "41-45"}, {"Bundle 3", "46-50"}};
  const int firsts[] = {35, 40, 45};
  for (int i = 0; i < 3; ++i) {
    // Positions count from 0 and the labels from 1: position 35 is car 36, the first of "36-40".
    // Only the first car of a bundle logs the event; position 37 matches nothing. The two arrays
    // must stay in the same order.
    if (position == firsts[i]) {
      GAHelper::LogEvent("Download Finish", bundles[i][0], bundles[i][1], 1);
    }
  }
}

// Compares the progress with the value stored by the previous check. An exact match means that
// nothing arrived in between, and the download is given up as lost.
void BaseGarage::CheckProgress() {
  if (progressToAdd == previousProgress) {
    spdlog::debug("download error");
    // The repeating check is stopped before the panels close, so it doesn't report the same stall
    // again.
    cancelInvoke("CheckProgress");
    CancelDownloadYes();
    show(NoInternetPopup.get(), true);
    return;
  }
  previousProgress = progressToAdd;
}

void BaseGarage::ShowDownloadAnim() {
  if (!FillImage) {
    return;
  }
  // The step grows with t, so the bar speeds up. From an empty bar and t at 0, call n adds 0.00042
  // times (n - 1), and the fill passes 0.6 on about the 54th call, which ends the animation.
  FillImage->fillAmount += kAnimTarget * std::clamp(t, 0.0f, 1.0f);
  t += kAnimStep;
  if (FillImage->fillAmount > kBarStart) {
    startDownloadAnim = false;
  }
}

// Divides by 1024 until the count is below 1024 or the unit is TB, so huge sizes stay in TB. 1536
// gives value 1.5, printed as "1.50" and trimmed to "1.5 KB".
std::string BaseGarage::FormatBytes(long long bytes) {
  static const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes);
  std::size_t unit = 0;
  while (bytes >= 1024 && unit + 1 < std::size(kUnits)) {
    // The value is taken before the whole-number division, which keeps the fraction of the last
    // step; remainders of earlier steps are dropped.
    value = static_cast<double>(bytes) / 1024.0;
    bytes /= 1024;
    ++unit;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string shown = text;
  // Two decimals are always printed, so the trimming stops at the point at the latest and whole
  // digits survive: "100.00" becomes "100." and then "100", and "0.00" becomes "0".
  while (!shown.empty() && shown.back() == '0') {
    shown.pop_back();
  }
  if (!shown.empty() && shown.back() == '.') {
    shown.pop_back();
  }
  return shown + " " + kUnits[unit];
}

}  // namespace game

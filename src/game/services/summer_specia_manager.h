#pragma once
// The seasonal sale panel of a menu: a banner picture announced by the promotion server and a
// countdown to the sale time, also announced by it. The current time comes from a world-clock
// web service, not from the device clock. The panel shows while the sale time lies at least a
// second ahead, counts down in scaled time (so it stops while paused) and hides at zero.
//
// The screen builds the panel and hands its widgets in; without them the component still keeps
// its state (shown(), timeLeft()) for the screen to read.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/services/world_clock.h"

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class SummerSpeciaManager : public engine::Component {
 public:
  static constexpr std::string_view kImageFile = "summer_sale_image";
  static constexpr std::string_view KEY_IMAGE_URL = "summer_sale_image_url";
  static constexpr double kClockDelaySeconds = 2.0;

  // Set in the scene.
  bool useWorldClockApi = false;
  std::string worldClockUrl;  // empty: the promotion server's clock (a setting)
  engine::Ref<engine::Object> summerSpecialAdPanel;
  engine::Ref<engine::UiText> timeLeftText;
  engine::Ref<engine::UiImage> summerSaleImgSp;

  WorldClockState clock;
  std::int64_t startTime;  // Unix seconds, UTC; 2018-06-23 16:43:00 until the server says
  double time = 0;         // seconds left until startTime
  bool isPramotionEnd = false;

  SummerSpeciaManager();
  void start() override;
  void update() override;

  engine::Routine DownloadSummerBanner();
  engine::Routine ClockRoutine();

  bool shown() const { return shown_; }
  bool bannerReady() const { return bannerReady_; }
  // The cached banner file, for a picture widget, once bannerReady().
  std::string bannerPath() const;
  // "HH:MM:SS" with the hours running past 24 (49 hours read "49").
  static std::string FormatTimeLeft(double seconds);
  // "year:month:day:hour:minute:second" as the server sends it; nothing for an impossible time.
  static std::optional<std::int64_t> ParseSaleTime(const std::string& text);

 private:
  void showPanel(bool show);
  void showBanner();
  int deviceSecond() const;
  bool shown_ = false;
  bool bannerReady_ = false;
  // The banner routine has taken the sale time from the reply, or given up on it: the countdown
  // waits for it, so a slow init reply never counts against the built-in sale time.
  bool saleTimeSettled_ = false;
};

}  // namespace game

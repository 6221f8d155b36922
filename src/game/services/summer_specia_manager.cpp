/*
 * Runs the countdown to a sale and shows its banner. On start, one routine fetches the init reply
 * for the sale time and picture while another reads the world clock; saleTimeSettled_ makes the
 * clock routine wait until the sale time is final before it works out the time left. From then on
 * update subtracts each frame's time, refreshes the text and hides the panel at the end. The
 * picture is cached in a file, with the address it came from kept in the settings store.
 */
#include "game/services/summer_specia_manager.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/services/promo_picture.h"
#include "game/services/reply_json.h"
#include "game/services/service_fetch.h"
#include "game/services/services_config.h"
#include "game/state/setting.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Zel = ZelGameConstants;
constexpr int kSaleTimeParts = 6;
constexpr long long kSecondsPerHour = 3600;

std::vector<std::string> SplitAtColons(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = text.find(':', start);
    // At the last part `colon` is npos, and the oversized length is cut at the end of the text.
    // Empty parts are kept, so "1::2" gives three.
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) {
      return parts;
    }
    start = colon + 1;
  }
}

}  // namespace

// This start time stays in force when the reply fails or names no other.
SummerSpeciaManager::SummerSpeciaManager()
    : startTime(UtcSecondsOf(2018, 6, 23, 16, 43, 0).value_or(0)) {}

void SummerSpeciaManager::start() {
  showPanel(false);
  if (!useWorldClockApi) {
    return;
  }
  // An address set beforehand is kept; only an empty one is filled from the settings.
  if (worldClockUrl.empty()) {
    worldClockUrl = ServicesConfig::current().WorldClockAddress();
  }
  startRoutine(DownloadSummerBanner());
  startRoutine(ClockRoutine());
}

std::optional<std::int64_t> SummerSpeciaManager::ParseSaleTime(const std::string& text) {
  const std::vector<std::string> parts = SplitAtColons(text);
  // Parts beyond the sixth are ignored. "2018:6:23:16:43:0" gives year, month, day, hour, minute
  // and second, and an empty or non-numeric part among the six refuses the whole text.
  if (parts.size() < kSaleTimeParts) {
    return std::nullopt;
  }
  int numbers[kSaleTimeParts] = {};
  for (int i = 0; i < kSaleTimeParts; ++i) {
    const auto number = StrictInt(parts[static_cast<std::size_t>(i)]);
    if (!number) {
      return std::nullopt;
    }
    numbers[i] = *number;
  }
  return UtcSecondsOf(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

engine::Routine SummerSpeciaManager::DownloadSummerBanner() {
  Fetch reply = ServiceFetch(Zel::run.dynamicDataLink);
  co_await UntilDone(reply);
  // Set before the early returns, so a failed or unusable reply still releases the clock routine.
  // Nothing is awaited between here and the assignment of startTime, so that routine cannot resume
  // in between and see the old value.
  saleTimeSettled_ = true;  // from here on the sale time is what it will be in this run
  if (!reply->ok()) {
    spdlog::error("DownloadSummerBanner Error!");
    co_return;
  }
  const auto parsed = ParseReply(reply->response.body);
  const nlohmann::json* result = parsed ? ObjectMember(*parsed, "result") : nullptr;
  const nlohmann::json* extras = result ? ObjectMember(*result, "extras") : nullptr;
  if (extras == nullptr) {
    co_return;
  }
  // A missing member keeps the default time and goes on to the picture, while a present but
  // unreadable one ends the routine.
  if (Member(*extras, "summer_sale_start_time") != nullptr) {
    const auto text = MemberText(*extras, "summer_sale_start_time");
    const auto sale = text ? ParseSaleTime(*text) : std::nullopt;
    if (!sale) {
      spdlog::error("the sale time is no date and time; the banner is not loaded");
      co_return;
    }
    startTime = *sale;
    spdlog::info("summerSaleStartTime {}", Zel::summerSaleStartTime);
  }
  const auto address = MemberText(*extras, "summer_sale_image_url");
  if (!address) {
    co_return;
  }
  // The stored address tells which picture the cached file holds, so an unchanged address needs no
  // download.
  if (setting_io::read(KEY_IMAGE_URL, std::string_view{}) == *address) {
    showBanner();
    co_return;
  }
  Fetch download = ServiceFetch(*address);
  co_await UntilDone(download);
  const auto picture = PictureOf(*download);
  if (picture && CachedPicture(std::string(kImageFile)).Write(*picture)) {
    // Written only after the file is, so the address never gets ahead of the picture; after a
    // failed download or write the next run tries again.
    setting_io::write(KEY_IMAGE_URL, *address);
    showBanner();
  }
}

engine::Routine SummerSpeciaManager::ClockRoutine() {
  co_await ReadWorldClock(
      worldClockUrl, clock, [this] { return deviceSecond(); }, kClockDelaySeconds);
  if (!clock.isInitialized) {
    co_return;  // the panel stays hidden
  }
  // Noted because the wait for the sale time below may take a while, during which the clock
  // reading grows old.
  const double readAt = world().time().time;
  constexpr std::int64_t kSecondsPerMinute = 60;
  spdlog::info("now local {}", clock.now.utcSeconds + clock.now.offsetMinutes * kSecondsPerMinute);
  spdlog::info("now UTC {}", clock.now.utcSeconds);
  co_await engine::WaitUntil{[this] { return saleTimeSettled_; }};
  const double waited = world().time().time - readAt;
  // With a sale 7200 seconds after the clock reading and 3 seconds spent waiting, 7197 remain. A
  // sale already past gives a negative number, and the panel stays hidden.
  time = static_cast<double>(startTime - clock.now.utcSeconds) - waited;
  if (time >= 1) {
    showPanel(true);
  }
  spdlog::info("Diff {}", FormatTimeLeft(time));
}

void SummerSpeciaManager::update() {
  if (isPramotionEnd || !clock.isInitialized || !saleTimeSettled_) {
    return;
  }
  time -= world().time().deltaTime;
  // Truncation ends the countdown below one full second, so 0.9 already counts as over; this
  // agrees with the `time >= 1` test that shows the panel.
  if (std::trunc(time) <= 0) {
    isPramotionEnd = true;
    showPanel(false);
  }
  // Also runs in the frame that ends the countdown, so the text gets its last value before later
  // frames return early.
  if (timeLeftText) {
    timeLeftText->text = FormatTimeLeft(time);
  }
}

// Hours are not wrapped into days: 93784.9 seconds are cut to 93784 and give "26:03:04".
std::string SummerSpeciaManager::FormatTimeLeft(double seconds) {
  const auto whole = static_cast<long long>(std::trunc(seconds));
  const long long hours = whole / kSecondsPerHour;
  const long long minutes = whole % kSecondsPerHour / 60;
  const long long rest = whole % 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

std::string SummerSpeciaManager::bannerPath() const {
  return CachedPicture(std::string(kImageFile)).Path();
}

void SummerSpeciaManager::showPanel(bool show) {
  shown_ = show;
  if (summerSpecialAdPanel) {
    summerSpecialAdPanel->setActive(show);
  }
}

void SummerSpeciaManager::showBanner() {
  // Decoded from the file on each call, so a picture just written by the download is the one
  // shown.
  engine::ImagePtr picture = CachedPicture(std::string(kImageFile)).Decode();
  if (!picture) {
    return;  // missing or damaged: nothing is shown
  }
  bannerReady_ = true;
  if (summerSaleImgSp) {
    summerSaleImgSp->sprite = std::move(picture);
    summerSaleImgSp->spritePath.clear();
    summerSaleImgSp->preserveAspect = true;
    summerSaleImgSp->color = glm::vec4(1);  // the widget may wait transparent until now
  }
}

int SummerSpeciaManager::deviceSecond() const {
  constexpr std::int64_t kMinute = 60;
  // The second within the current minute, 0 to 59 for times since 1970, which ClockRoutine passes
  // to the world clock reader.
  return static_cast<int>(world().clock().unixSeconds() % kMinute);
}

}  // namespace game

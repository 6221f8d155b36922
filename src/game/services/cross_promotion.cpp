#include "game/services/cross_promotion.h"

#include <spdlog/spdlog.h>

#include "engine/scene/kept_single.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "game/host/platform_services.h"
#include "game/level/persistent_services.h"
#include "game/services/promo_picture.h"
#include "game/services/reply_json.h"
#include "game/services/service_fetch.h"
#include "game/state/setting.h"
#include "game/state/zel_game_constants.h"
#include "platform/address_opener.h"

namespace game {

namespace {

using Zel = ZelGameConstants;
constexpr std::array<std::string_view, DynamicAlsoPlay::kEntries> kEntryNames{
    "one", "two", "three", "four", "five", "six"};
constexpr std::string_view KEY_VIMOCOUNT = "vimoCount";
constexpr std::string_view KEY_CURRENTVIMOCOUNT = "currentvimocount";

std::string StoredText(std::string_view key) {
  return setting_io::read(key, std::string_view{});
}

// A link from the reply, kept only when it is an http or https address.
std::string SafeLink(const nlohmann::json& entry) {
  const auto link = MemberText(entry, "click_url");
  return link && platform::isHttpUrl(*link) ? *link : std::string{};
}

// The promotion list `name` of the init reply's "result", or null.
std::optional<nlohmann::json> PromoList(const FetchResult& reply, std::string_view name) {
  if (!reply.ok()) {
    return std::nullopt;
  }
  const auto parsed = ParseReply(reply.response.body);
  const nlohmann::json* result = parsed ? ObjectMember(*parsed, "result") : nullptr;
  const nlohmann::json* list = result ? ObjectMember(*result, name) : nullptr;
  if (list == nullptr) {
    return std::nullopt;
  }
  return *list;
}

std::string VimoImageKey(int index) {
  return "vimo_image_url" + std::to_string(index);
}
std::string VimoClickKey(int index) {
  return "vimo_click_url" + std::to_string(index);
}

}  // namespace

// --- DynamicAlsoPlay -----------------------------------------------------------------------

DynamicAlsoPlay::~DynamicAlsoPlay() {
  engine::releaseKeptSingle(*this, alsoPlay);
}

void DynamicAlsoPlay::awake() {
  engine::claimKeptSingle(*this, alsoPlay);
}

void DynamicAlsoPlay::start() {
  if (Held() && NetworkReachable()) {
    startRoutine(FetchPromoData_alsoplay());
  }
}

std::string DynamicAlsoPlay::FileName(int entry) {
  return "alsoPlayImg_" + std::to_string(entry) + ".alsoplay";
}

std::string DynamicAlsoPlay::ImageUrlKey(int entry) {
  return "also_play_image_url_" + std::to_string(entry);
}

std::string DynamicAlsoPlay::ClickUrlKey(int entry) {
  return "also_play_click_url_" + std::to_string(entry);
}

engine::Routine DynamicAlsoPlay::FetchPromoData_alsoplay() {
  Fetch reply = ServiceFetch(Zel::run.dynamicDataLink);
  co_await UntilDone(reply);
  if (!reply->ok()) {
    spdlog::error("Error! Error!");
    co_return;
  }
  const auto list = PromoList(*reply, "more_games");
  if (!list) {
    co_return;
  }
  for (int entry = 1; entry <= kEntries; ++entry) {
    const nlohmann::json* item = ObjectMember(*list, kEntryNames[entry - 1]);
    const auto image = item ? MemberText(*item, "image_url") : std::nullopt;
    if (item == nullptr || (image && StoredText(ImageUrlKey(entry)) == *image)) {
      EntryCurrent(entry);
      continue;
    }
    if (!image) {
      continue;
    }
    Fetch download = ServiceFetch(*image);
    co_await UntilDone(download);
    const auto picture = PictureOf(*download);
    if (!picture || !CachedPicture(FileName(entry)).Write(*picture)) {
      continue;  // the picture cached before stays
    }
    const std::string click = SafeLink(*item);
    setting_io::write(ImageUrlKey(entry), *image);
    setting_io::write(ClickUrlKey(entry), click);
    EntryWritten(entry, *image, click);
  }
}

// --- DynamicAlsoPlayOld --------------------------------------------------------------------

DynamicAlsoPlayOld::~DynamicAlsoPlayOld() {
  engine::releaseKeptSingle(*this, alsoPlayOld);
}

void DynamicAlsoPlayOld::awake() {
  engine::claimKeptSingle(*this, alsoPlayOld);
}

void DynamicAlsoPlayOld::EntryCurrent(int entry) {
  AlsoPlayLoaded[entry - 1] = true;
}

void DynamicAlsoPlayOld::EntryWritten(int entry, const std::string& image,
                                      const std::string& click) {
  AlsoPlayLoaded[entry - 1] = true;
  spdlog::info("{} Also Pay Image URL: {}", entry, image);
  spdlog::info("{} Also Pay Click URL : {}", entry, click);
}

// --- ZelVimocaching ------------------------------------------------------------------------

ZelVimocaching::~ZelVimocaching() {
  engine::releaseKeptSingle(*this, vimo);
}

void ZelVimocaching::awake() {
  engine::claimKeptSingle(*this, vimo);
  // A scene's button shows the next promotion; CheckForVimo fetches the list again.
  action("showVimo", [this](std::string_view) { showVimo(); });
  action("CheckForVimo", [this](std::string_view) { CheckForVimo(); });
}

void ZelVimocaching::start() {
  if (vimo == this) {
    CheckForVimo();
  }
}

void ZelVimocaching::CheckForVimo() {
  startRoutine(FatchDynamicvimo());
}

std::string ZelVimocaching::FileName(int index) {
  return "vimoImg_" + std::to_string(index) + ".vimo";
}

engine::Routine ZelVimocaching::FatchDynamicvimo() {
  co_await engine::WaitUntil{[] { return platformServices().http != nullptr; }};
  if (!NetworkReachable()) {
    co_return;
  }
  Fetch reply = ServiceFetch(Zel::run.dynamicDataLink);
  co_await UntilDone(reply);
  const auto list = PromoList(*reply, "ingame_multi_promo");
  if (!list) {
    co_return;
  }
  const int count = static_cast<int>(list->size());
  for (int i = 0; i < count; ++i) {
    const nlohmann::json* item = ObjectMember(*list, std::to_string(i + 1));
    const auto image = item ? MemberText(*item, "image_url") : std::nullopt;
    if (item == nullptr || (image && StoredText(VimoImageKey(i)) == *image)) {
      vimoLoaded = true;
      continue;
    }
    if (!image) {
      continue;
    }
    Fetch download = ServiceFetch(*image);
    co_await UntilDone(download);
    // The promotion server counts an impression on its link; the answer is not used.
    const std::string click = SafeLink(*item);
    if (!click.empty()) {
      Fetch impression = ServiceFetch(click);
      co_await UntilDone(impression);
    }
    const auto picture = PictureOf(*download);
    if (!picture || !CachedPicture(FileName(i)).Write(*picture)) {
      co_await engine::NextFrame{};
      continue;
    }
    vimoLoaded = true;
    setting_io::write(KEY_VIMOCOUNT, static_cast<std::int32_t>(count));
    setting_io::write(VimoImageKey(i), *image);
    setting_io::write(VimoClickKey(i), click);
  }
}

std::optional<PromoSlot> ZelVimocaching::NextPromo() {
  if (!vimoLoaded) {
    return std::nullopt;
  }
  const std::int32_t count = setting_io::read(KEY_VIMOCOUNT, std::int32_t{0});
  std::int32_t n = setting_io::read(KEY_CURRENTVIMOCOUNT, std::int32_t{0});
  if (n > count - 1 || n < 0) {
    n = 0;
  }
  // The turn moves on even past a damaged picture, so the next call tries the next one.
  setting_io::write(KEY_CURRENTVIMOCOUNT, n + 1);
  const CachedPicture file(FileName(n));
  auto bytes = file.Read();
  if (!bytes) {
    return std::nullopt;
  }
  PromoSlot slot;
  slot.index = n;
  slot.picture = std::move(*bytes);
  slot.path = file.Path();
  const std::string click = StoredText(VimoClickKey(n));
  slot.clickUrl = platform::isHttpUrl(click) ? click : std::string{};
  return slot;
}

void ZelVimocaching::showVimo() {
  const auto slot = NextPromo();
  if (slot && vimoImage) {
    vimoImage->sprite = CachedPicture(FileName(slot->index)).Decode();
    vimoImage->spritePath.clear();
  }
}

bool ZelVimocaching::OpenPromoLink(const std::string& clickUrl) {
  platform::AddressOpener* opener = platformServices().opener;
  if (opener == nullptr || !platform::isHttpUrl(clickUrl)) {
    return false;
  }
  return opener->open(clickUrl);
}

}  // namespace game

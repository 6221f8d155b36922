/*
 * Each component here claims a static instance pointer in awake and releases it in its destructor.
 * The claiming ZelPNSAndroid also subscribes to PushInbox, and each payload then runs through one
 * handler: log an analytics event, check the three members, store the message, open the address at
 * most once per run. Separately, PNSManager stores an activation flag in the settings and reads it
 * back in awake, so the push component is switched on again in later runs.
 */
#include "game/services/zel_pns.h"

#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/level/persistent_services.h"
#include "game/services/ga_helper.h"
#include "game/services/push_inbox.h"
#include "game/services/reply_json.h"
#include "game/services/services_config.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"
#include "game/state/setting.h"
#include "game/state/zel_game_constants.h"
#include "platform/address_opener.h"
#include "platform/http_client.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

// The payload's members as "key: text" pairs, without descending into nested values (a payload
// from outside may nest arbitrarily deep).
std::string PayloadText(const nlohmann::json& payload) {
  if (!payload.is_object()) {
    return "(not a map)";
  }
  std::string text = "{";
  for (const auto& [key, value] : payload.items()) {
    // The text starts as "{" with size 1, so the first pair gets no comma and each later one does.
    text += (text.size() > 1 ? ", " : "") + key + ": " + ValueText(value).value_or("...");
  }
  return text + "}";
}

}  // namespace

// --- ZelPNSAndroid ---------------------------------------------------------------------------

ZelPNSAndroid::ZelPNSAndroid() : pnsID(Zel::PNSID) {}

ZelPNSAndroid::~ZelPNSAndroid() {
  // Only the instance that subscribed may unsubscribe; a duplicate being destroyed must leave the
  // held one's listener in place.
  if (listening_) {
    PushInbox::listen(nullptr);  // payloads wait in the inbox again
  }
  engine::releaseKeptSingle(*this, instance);
}

void ZelPNSAndroid::awake() {
  if (engine::claimKeptSingle(*this, instance)) {
    listening_ = true;
    // The callback captures this, so it must be removed before the object goes, which the
    // destructor does.
    PushInbox::listen([this](const nlohmann::json& payload) { onNotificationReceived(payload); });
  }
}

void ZelPNSAndroid::start() {
  pnsAppVersion = fmt::format("{}", Zel::run.ApplicationVersion);
  spdlog::info("pnsAppVersion {}", pnsAppVersion);
}

void ZelPNSAndroid::onNotificationReceived(const nlohmann::json& payload) {
  // Without a DateMaster the event counts as day 1, the same as a first start.
  const int day = DateMaster::instance ? static_cast<int>(DateMaster::instance->returnDays()) : 1;
  GAHelper::LogEvent("App Open PNS", fmt::format("D - {}", day),
                     std::to_string(Zel::LastUnlockedLevel.get()), 1);
  spdlog::info("JSONDict: {}", PayloadText(payload));
  const auto badgeText = MemberText(payload, "badge");
  const auto badge = badgeText ? StrictInt(*badgeText) : std::nullopt;
  const auto text = MemberText(payload, "message");
  const auto address = MemberText(payload, "open_url");
  // All three members are required, but an empty address passes: its message is stored and nothing
  // is opened. The event above has been logged in either case.
  if (!badge || !text || !address) {
    spdlog::warn("a push payload without a badge, a message or an address is ignored");
    return;
  }
  message = *text;
  spdlog::info("Badge: {} URL: {}", *badge, *address);
  if (address->empty() || Zel::run.isPNSURLOpened) {
    return;
  }
  // Only web addresses are opened; anything else leaves the next payload its chance.
  if (!platform::isHttpUrl(*address)) {
    spdlog::warn("a push address that is not http or https is not opened: {}", *address);
    return;
  }
  // The run's one opening is used up here, even when the host provides no opener.
  Zel::run.isPNSURLOpened = true;
  if (platform::AddressOpener* opener = platformServices().opener) {
    opener->open(*address);
  }
}

// --- PNSManager, LevelPNS, the attribution key -----------------------------------------------

PNSManager::~PNSManager() {
  engine::releaseKeptSingle(*this, instance);
}

void PNSManager::awake() {
  // The claim comes first, so a duplicate neither reads the setting nor enables anything.
  if (engine::claimKeptSingle(*this, instance) &&
      setting_io::read(KEY_PNSACTIVATED, std::int32_t{0}) == 1) {
    EnablePNSScript();
  }
}

void PNSManager::EnablePNSScript() {
  if (pnsScript) {
    pnsScript->setEnabled(true);
  }
  // Stored even when no script is linked, and saved at once so the next run's awake finds it.
  setting_io::write(KEY_PNSACTIVATED, std::int32_t{1});
  Prefs::save();
}

LevelPNS::~LevelPNS() {
  engine::releaseKeptSingle(*this, instance);
}

void LevelPNS::awake() {
  engine::claimKeptSingle(*this, instance);
}

AttributionKeyHolder::~AttributionKeyHolder() {
  engine::releaseKeptSingle(*this, instance);
}

void AttributionKeyHolder::awake() {
  // A key already set on the component wins over the services configuration.
  if (engine::claimKeptSingle(*this, instance) && devKey.empty()) {
    devKey = ServicesConfig::current().attributionDevKey;
  }
}

}  // namespace game

#include "game/services/zel_dynamic.h"

#include <spdlog/spdlog.h>

#include "engine/scene/kept_single.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/level/persistent_services.h"
#include "game/services/reply_json.h"
#include "game/services/service_fetch.h"
#include "game/services/zel_dynamic_import.h"
#include "game/state/zel_game_constants.h"
#include "platform/http_client.h"

namespace game {

using Zel = ZelGameConstants;

ZelDynamic::~ZelDynamic() {
  engine::releaseKeptSingle(*this, instance);
}

void ZelDynamic::awake() {
  engine::claimKeptSingle(*this, instance);
}

void ZelDynamic::start() {
  if (instance == this) {
    startRoutine(LoadDynamicData());
  }
}

engine::Routine ZelDynamic::LoadDynamicData() {
  // The network client is handed in by the app before the first scene; wait for it all the same.
  co_await engine::WaitUntil{[] { return platformServices().http != nullptr; }};
  if (!NetworkReachable()) {
    spdlog::info("no network: the stored configuration stays");
    co_return;
  }
  Fetch reply = ServiceFetch(Zel::run.dynamicDataLink);
  co_await UntilDone(reply);
  if (!reply->ok()) {
    spdlog::error("{}", reply->response.error);
    co_return;
  }
  const Import result = ImportReply(reply->response.body);
  spdlog::info("remote configuration: {}", ImportName(result));
}

ZelDynamic::Import ZelDynamic::ImportReply(std::string_view replyText) {
  const auto reply = ParseReply(replyText);
  const nlohmann::json* result = reply ? ObjectMember(*reply, "result") : nullptr;
  if (result == nullptr) {
    return Import::kNoResult;
  }
  if (const auto timer = MemberText(*result, "interstitial_timer")) {
    if (const auto value = LenientInt(*timer)) {
      Zel::InterstitialTimer.set(*value);
    }
  }
  if (const nlohmann::json* extras = ObjectMember(*result, "extras")) {
    if (!ImportExtras(*extras)) {
      return Import::kStoppedInExtras;
    }
  }
  if (const nlohmann::json* prizes = ObjectMember(*result, "prizes")) {
    if (!ImportPrizes(*prizes)) {
      return Import::kStoppedInPrizes;
    }
  }
  return ImportDoubleCoins(*reply) ? Import::kComplete : Import::kNoDoubleCoins;
}

bool ZelDynamic::ImportExtras(const nlohmann::json& extras) {
  for (const ImportStep& step : ExtrasImportSteps()) {
    if (!step.apply(extras)) {
      spdlog::info("remote configuration ends at \"{}\"", step.key);
      return false;
    }
  }
  return true;
}

bool ZelDynamic::ImportPrizes(const nlohmann::json& prizes) {
  return ImportDailyRewards(prizes, "dailyrewards", Zel::KEY_DAILYREWARDS) &&
         ImportDailyRewards(prizes, "dailyrewards_alternate", Zel::KEY_DAILYREWARDSALTERNATE);
}

bool ZelDynamic::ImportDoubleCoins(const nlohmann::json& reply) {
  const nlohmann::json* result = ObjectMember(reply, "result");
  const nlohmann::json* extras = result ? ObjectMember(*result, "extras") : nullptr;
  const nlohmann::json* table = extras ? Member(*extras, "double_coins_bonus") : nullptr;
  if (table == nullptr || !table->is_array()) {
    return false;
  }
  std::vector<std::int32_t>& bonus = Zel::run.DoubleCoinsBonus;
  for (std::size_t i = 0; i < bonus.size(); ++i) {
    const auto text = i < table->size() ? ValueText((*table)[i]) : std::nullopt;
    const auto value = text ? StrictInt(*text) : std::nullopt;
    if (!value) {
      return false;  // the entries replaced so far stay replaced in memory
    }
    bonus[i] = *value;
  }
  Zel::GetDoubleCoinsBonus.set(bonus);
  return true;
}

}  // namespace game

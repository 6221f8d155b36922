#include "game/services/zel_dynamic_import.h"

#include <limits>
#include <optional>
#include <string>

#include "game/services/reply_json.h"
#include "game/state/prefs.h"
#include "game/state/setting.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Zel = ZelGameConstants;
using Json = nlohmann::json;
constexpr int kDays = 30;

ImportStep MandatoryLenient(std::string_view key, const Setting<int>& setting) {
  return {key, [key, &setting](const Json& extras) {
            const Json* member = Member(extras, key);
            if (member == nullptr) {
              return false;
            }
            const auto text = ValueText(*member);
            if (const auto value = text ? LenientInt(*text) : std::nullopt) {
              setting.set(*value);
            }
            return true;
          }};
}

ImportStep OptionalStrictInt(std::string_view key, const Setting<int>& setting) {
  return {key, [key, &setting](const Json& extras) {
            const Json* member = Member(extras, key);
            if (member == nullptr) {
              return true;
            }
            const auto text = ValueText(*member);
            const auto value = text ? StrictInt(*text) : std::nullopt;
            if (value) {
              setting.set(*value);
            }
            return value.has_value();
          }};
}

template <typename FloatSetting>
ImportStep OptionalStrictFloat(std::string_view key, const FloatSetting& setting) {
  return {key, [key, &setting](const Json& extras) {
            const Json* member = Member(extras, key);
            if (member == nullptr) {
              return true;
            }
            const auto text = ValueText(*member);
            const auto value = text ? StrictFloat(*text) : std::nullopt;
            if (value) {
              setting.set(*value);
            }
            return value.has_value();
          }};
}

// A value above the stored give-away is stored once, and credited only to an empty balance.
ImportStep GiveAway() {
  return {"DefaultCoins_balance", [](const Json& extras) {
            const Json* member = Member(extras, "DefaultCoins_balance");
            if (member == nullptr) {
              return false;
            }
            const auto text = ValueText(*member);
            const auto value = text ? LenientInt(*text) : std::nullopt;
            if (!value || *value <= Zel::AdditionalGiveAwayCoins.get()) {
              return true;
            }
            Zel::AdditionalGiveAwayCoins.set(*value);
            const std::int32_t balance = setting_io::read(Zel::KEY_COINBALANCE, std::int32_t{0});
            if (balance < 1) {
              setting_io::write(Zel::KEY_COINBALANCE, saturatingAdd(balance, *value));
              Prefs::save();
            }
            return true;
          }};
}

ImportStep GraceMessage() {
  return {"grace_message", [](const Json& extras) {
            if (const auto text = MemberText(extras, "grace_message")) {
              Zel::Grace_plays_message.set(*text);
            }
            return true;
          }};
}

// Always written: the number, or 0 when the text does not parse.
ImportStep InterimPriceRange() {
  return {"interim_price_range", [](const Json& extras) {
            const Json* member = Member(extras, "interim_price_range");
            if (member == nullptr) {
              return false;
            }
            const auto text = ValueText(*member);
            const auto value = text ? LenientInt(*text) : std::nullopt;
            Zel::InterimScreenCarPriceRange.set(value.value_or(0));
            return true;
          }};
}

std::optional<std::int32_t> ShortInt(const Json& value) {
  const auto text = ValueText(value);
  const auto number = text ? StrictInt(*text) : std::nullopt;
  if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
      *number > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return number;
}

// "revive_1" .. "revive_5" into the stored array; no save of its own (the next write saves).
ImportStep ReviveTable() {
  return {"revive_coins_exp", [](const Json& extras) {
            const Json* table = ObjectMember(extras, "revive_coins_exp");
            if (table == nullptr) {
              return true;
            }
            std::vector<std::int32_t> prices;
            for (std::size_t i = 0; i < Zel::revive_coins_exp.size(); ++i) {
              const Json* entry = Member(*table, "revive_" + std::to_string(i + 1));
              const auto price = entry ? ShortInt(*entry) : std::nullopt;
              if (!price) {
                return false;
              }
              prices.push_back(*price);
            }
            Prefs::arrays().setIntArray(Zel::KEY_REVIVECOINS, prices);
            return true;
          }};
}

std::vector<ImportStep> BuildSteps() {
  return {
      MandatoryLenient("threestar_coins", Zel::Star_3_CoinsReward),
      MandatoryLenient("twostar_coins", Zel::Star_2_CoinsReward),
      MandatoryLenient("onestar_coins", Zel::Star_1_CoinsReward),
      MandatoryLenient("colorsliderunlock_coins", Zel::colorsliderunlock_coins),
      GiveAway(),
      MandatoryLenient("RewardVideo_coins", Zel::RewardVideo_Coins),
      MandatoryLenient("UnlockFreeDrive_coins", Zel::UnlockFreeDrive_Coins),
      MandatoryLenient("UnlockChallenges_coins", Zel::UnlockChallenges_Coins),
      MandatoryLenient("UnlockNight_coins", Zel::UnlockNight_Coins),
      MandatoryLenient("RoadSignsReward_coins", Zel::RoadSignsCoinsReward),
      MandatoryLenient("RoadSignsPenalty_coins", Zel::RoadSignsCoinsPenalty),
      MandatoryLenient("TrafficSignalReward_coins", Zel::TrafficSignalsCoinsReward),
      MandatoryLenient("TrafficSignalPenalty_coins", Zel::TrafficSignalsCoinsPenalty),
      MandatoryLenient("BlinkersReward_coins", Zel::BlinkersCoinsReward),
      MandatoryLenient("BlinkersPenalty_coins", Zel::BlinkersCoinsPenalty),
      MandatoryLenient("SeatBeltReward_coins", Zel::PutSeatBeltCoinsReward),
      MandatoryLenient("SeatBeltPenalty_coins", Zel::PutSeatBeltCoinsPenalty),
      MandatoryLenient("EngineStartReward_coins", Zel::EngineStartReward),
      MandatoryLenient("InGameBanner", Zel::IsInGameBannerOn),
      MandatoryLenient("InGameBannerNight", Zel::IsInGameBannerNight),
      MandatoryLenient("revive_coins", Zel::revive_Coins),
      GraceMessage(),
      OptionalStrictInt("grace_plays", Zel::Grace_plays),
      MandatoryLenient("percent_1_store", Zel::percent1),
      MandatoryLenient("percent_2_store", Zel::percent2),
      MandatoryLenient("percent_3_store", Zel::percent3),
      MandatoryLenient("percent_4_store", Zel::percent4),
      InterimPriceRange(),
      ReviveTable(),
      MandatoryLenient("AssetBundleDownloadCarCount", Zel::AssetBundleDownloadCarCount),
      MandatoryLenient("IsInGameDoubleDamageOn", Zel::IsInGameDoubleDamageOn),
      OptionalStrictFloat("latest_version", Zel::LatestAppVersion),
      OptionalStrictInt("unlock_on_retries", Zel::DynamicRetryCount),
      OptionalStrictInt("free_drive_star_respawn_time", Zel::starRespawnTime),
      OptionalStrictInt("free_drive_star_self_destruct_time", Zel::starSelfDestructTime),
      OptionalStrictInt("free_drive_coins", Zel::FreeDriveCoinValue),
      OptionalStrictInt("freedrive_start_coins", Zel::freeDriveStartCoins),
      OptionalStrictInt("freedrive_end_coins", Zel::freeDriveEndCoins),
      OptionalStrictInt("unlock_xp_night_drive", Zel::unlockXPNightDrive),
      OptionalStrictInt("unlock_xp_challenges", Zel::unlockXPChallenges),
      OptionalStrictInt("unlock_xp_free_drive", Zel::unlockXPFreeDrive),
      OptionalStrictFloat("xp_upgrade_multiplier", Zel::XPUpgradeMultiplyer),
      OptionalStrictInt("pause_interstitial_timer", Zel::PauseInterstitialTimer),
  };
}

}  // namespace

const std::vector<ImportStep>& ExtrasImportSteps() {
  static const std::vector<ImportStep> steps = BuildSteps();
  return steps;
}

bool ImportDailyRewards(const Json& prizes, std::string_view name, std::string_view storedKey) {
  const Json* table = ObjectMember(prizes, name);
  if (table == nullptr) {
    return false;
  }
  std::vector<std::string> days;
  for (int day = 1; day <= kDays; ++day) {
    const auto text = MemberText(*table, "day" + std::to_string(day));
    if (!text) {
      return false;
    }
    days.push_back(*text);
  }
  // A day too long for the stored format refuses the write and keeps the stored table.
  if (!Prefs::arrays().setStringArray(storedKey, days)) {
    return false;
  }
  Prefs::save();
  return true;
}

std::string_view ImportName(ZelDynamic::Import result) {
  switch (result) {
    case ZelDynamic::Import::kNoResult:
      return "no usable result; nothing changed";
    case ZelDynamic::Import::kStoppedInExtras:
      return "stopped in the tuning values";
    case ZelDynamic::Import::kStoppedInPrizes:
      return "stopped in the daily rewards";
    case ZelDynamic::Import::kNoDoubleCoins:
      return "imported without the double-coin table";
    case ZelDynamic::Import::kComplete:
      return "imported";
  }
  return "";
}

}  // namespace game

// The queries over the server's tables and the coin split.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/host/platform_services.h"
#include "game/state/coin_math.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {

constexpr int kLastDailyRewardDay = 29;
constexpr int kThreeStars = 3;
constexpr int kReviewGameplays = 3;
constexpr double kShortToastSeconds = 2.0;  // the platform's short toast
constexpr int kMaxReviewPrompts = 3;

// The table must not be empty: `last` would be -1 and std::clamp needs its low bound at or below
// its high one. The callers test stored tables for this first.
template <typename Table>
std::size_t nearestIndex(const Table& table, int index) {
  const int last = static_cast<int>(table.size()) - 1;
  return static_cast<std::size_t>(std::clamp(index, 0, last));
}

// The day is clamped against the built-in table, so the fallback read stays in range. With ten
// stored entries, day 12 falls back to "coins:4100".
std::string dailyReward(std::string_view key, int day) {
  const std::size_t index = nearestIndex(ZelGameConstants::dailyRewards, day);
  const auto stored = Prefs::arrays().getStringArray(key);
  if (index < stored.size()) {
    return stored[index];
  }
  return std::string(ZelGameConstants::dailyRewards[index]);
}

}  // namespace

int ZelGameConstants::GetReviveCoinsExp(int count) {
  const auto stored = Prefs::arrays().getIntArray(KEY_REVIVECOINS);
  for (std::int32_t price : stored) {
    spdlog::info("{}", price);
  }
  // A stored table replaces the built-in one as a whole, whatever its length. From the built-in
  // table, count 7 takes index 4, a price of 600.
  if (!stored.empty()) {
    return stored[nearestIndex(stored, count)];
  }
  return revive_coins_exp[nearestIndex(revive_coins_exp, count)];
}

std::string ZelGameConstants::GetDailyReward(int day) {
  return dailyReward(KEY_DAILYREWARDS, day);
}

std::string ZelGameConstants::GetDailyRewardAlternate(int day) {
  return dailyReward(KEY_DAILYREWARDSALTERNATE, day);
}

bool ZelGameConstants::DailyRewardAvailable() {
  const int day = Prefs::store().getInt(KEY_CURRENTDAY, 0);
  spdlog::info("Current day {}", day);
  if (day > kLastDailyRewardDay) {
    return false;
  }
  const auto collected = DayDailyRewardCollected.get();
  const auto index = static_cast<std::size_t>(std::max(day, 0));
  // A list shorter than the day index counts as not collected, and a negative day looks at slot 0.
  const bool done = index < collected.size() && collected[index];
  return !done;
}

int ZelGameConstants::GetDoubleCoinAmount(int coinsWon, const std::function<int(int, int)>& range) {
  const auto bonus = GetDoubleCoinsBonus.get();
  // Returning here keeps `range` from being asked for an index in an empty interval.
  if (bonus.empty()) {
    return coinsWon;
  }
  const int picked = range(0, static_cast<int>(bonus.size()));
  // The pick is clamped in case `range` strays outside its bounds. With 100 coins won and pick 2
  // of 10, 20, 25, 30, 50 the result is 125.
  return saturatingAdd(coinsWon, bonus[nearestIndex(bonus, picked)]);
}

// Bought coins are spent first. With 300 bought, 1000 earned and a spend of 500, bought drops to
// 0, earned to 800, and the answer is "EARNED".
std::string ZelGameConstants::IsCoinsBought(int amount) {
  const std::int32_t bought = CoinsBought.get();
  const std::int32_t earned = CoinsEarned.get();
  if (bought >= amount) {
    // Widened before negating, since the lowest int has no positive counterpart in 32 bits.
    CoinsBought.set(saturatingAdd(bought, -std::int64_t{amount}));
    return "BOUGHT";
  }
  // The part the bought coins did not cover comes off the earned part.
  CoinsBought.set(0);
  CoinsEarned.set(saturatingAdd(earned, std::int64_t{bought} - amount));
  // Compares the balances read before the spend: a mixed spend is named after the larger part, and
  // a tie gives "BOUGHT".
  return bought < earned ? "EARNED" : "BOUGHT";
}

bool ZelGameConstants::AskForReview(int stars) {
  if (AskedForReviewCounter.get() >= kMaxReviewPrompts) {
    return false;
  }
  spdlog::info("{}", gameplaysAfter3Stars.get());
  // Counts each call below the prompt limit, whatever the stars, so calls with 1, 1 and 3 stars
  // return true on the third. The reset below makes the next prompt wait for three more calls.
  gameplaysAfter3Stars.add(1);
  if (stars < kThreeStars || gameplaysAfter3Stars.get() < kReviewGameplays) {
    return false;
  }
  spdlog::info("Asked For review ==============================");
  gameplaysAfter3Stars.set(0);
  AskedForReviewCounter.add(1);
  // The store-review request itself is empty on every platform the game ships on.
  return true;
}

bool ZelGameConstants::IsInternetAvailable() {
  return platformServices().device.online;
}

void ZelGameConstants::ShowNoInternetPopup() {
  if (platform::HostDialogs* dialogs = platformServices().dialogs) {
    dialogs->showToast("Internet not available", kShortToastSeconds);
  }
}

}  // namespace game

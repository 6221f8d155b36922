#include "game/hud/one_off_coins.h"

#include <map>
#include <set>

namespace game::OneOffCoins {

namespace {

// Kept in memory: a new start of the game may pay them again.
std::map<std::string, std::set<Kind>>& paidByLevel() {
  static std::map<std::string, std::set<Kind>> paid;
  return paid;
}

}  // namespace

bool paid(const std::string& level, Kind kind) {
  const auto it = paidByLevel().find(level);
  return it != paidByLevel().end() && it->second.contains(kind);
}

void markPaid(const std::string& level, Kind kind) {
  paidByLevel()[level].insert(kind);
}

void levelWon(const std::string& level) {
  paidByLevel().erase(level);
}

void reset() {
  paidByLevel().clear();
}

}  // namespace game::OneOffCoins

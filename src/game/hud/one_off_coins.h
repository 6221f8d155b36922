#pragma once
// The car buttons' one-off coins (engine started, seat belt on) are paid once for a level until
// it is won. A restart, from the pause or after a loss, drives the same level again and does not
// pay them again: restarting at once would otherwise pay them as often as a player liked. A won
// level's replay is a drive of its own and pays them again, as it pays its stars.
#include <string>

namespace game::OneOffCoins {

enum class Kind { Engine, Belt };

bool paid(const std::string& level, Kind kind);
void markPaid(const std::string& level, Kind kind);
void levelWon(const std::string& level);
// Nothing paid yet, for a new run in the same process.
void reset();

}  // namespace game::OneOffCoins

#pragma once
// The offline message of the level lists and the end screen.
#include <string>

namespace game {

// The stored message; the built-in one in the run's language.
std::string GracePlaysMessage();

}  // namespace game

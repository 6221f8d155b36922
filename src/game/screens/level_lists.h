#pragma once
// Which scene lists the levels of the mode being played. Every screen that leads back to a
// level list asks here, so the answer is the same from the pause overlay, the end screen, the
// garage and the back key.
#include <string>

namespace game {

// "LevelSelect" (lessons and any mode without a list of its own), "LevelSelect_missions",
// "LevelSelect_night", "LevelSelect_FreeMode", "LevelSelect_fog" or "LevelSelect_snow".
// Empty for the seasons mode with a season that has no list.
std::string LevelListOfMode();

// The list to go back to when there must be one: the seasons mode without a list of its
// season falls back to the lessons.
std::string LevelListOrLessons();

}  // namespace game

/*
 * Builds a picture path from a name and a mood, with the name checked against the fixed list
 * first. Owen, happy, gives "pictures/char/owen_happy.svg".
 */
#include "game/hud/instructor_pictures.h"

#include <algorithm>
#include <cctype>

#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr std::string_view kFolder = "pictures/char/";

std::string lowered(std::string_view name) {
  std::string out(name);
  // The character goes in as unsigned because std::tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// The match is exact, case included: "owen" is not known and would show Katie.
bool InstructorPictures::known(std::string_view name) {
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::string InstructorPictures::face(std::string_view name, bool happy) {
  // Only a name from the list reaches the path; anything else is the first instructor.
  std::string_view chosen = known(name) ? name : kNames.front();
  return std::string(kFolder) + lowered(chosen) + (happy ? "_happy.svg" : "_stern.svg");
}

std::string InstructorPictures::chosenFace(bool happy) {
  return face(ZelGameConstants::CurrentlyChosenCharacter.get(), happy);
}

}  // namespace game

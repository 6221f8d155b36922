#pragma once
// The instructors' pictures. A stored name only selects among the known instructors; it never
// becomes part of a file path.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct InstructorPictures {
  static constexpr std::array<std::string_view, 4> kNames{"Katie", "Owen", "Beckie", "Lucas"};

  static bool known(std::string_view name);
  // The happy or stern picture of a known instructor; an unknown or empty name shows the first
  // instructor, so a damaged setting never blanks the face.
  static std::string face(std::string_view name, bool happy);
  // The chosen instructor (the stored "CurrentlyChosenCharacter").
  static std::string chosenFace(bool happy);
};

}  // namespace game

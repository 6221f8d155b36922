/*
 * Turns the current chapter mode, and for seasons the current season, into a scene name. Both
 * functions read the shared run state on each call and load nothing themselves, so the caller must
 * ask before it changes the mode.
 */
#include "game/screens/level_lists.h"

#include "game/state/zel_game_constants.h"

namespace game {

std::string LevelListOfMode() {
  using Mode = ZelGameConstants::ChapterMode;
  using Season = ZelGameConstants::SeasonsMode;
  const auto& run = ZelGameConstants::run;
  switch (run.curMode) {
    case Mode::CHALLENGES:
      return "LevelSelect_missions";
    case Mode::NIGHT:
      return "LevelSelect_night";
    case Mode::FREE:
      return "LevelSelect_FreeMode";
    case Mode::SEASONS:
      if (run.curSeason == Season::FOG) {
        return "LevelSelect_fog";
      }
      if (run.curSeason == Season::SNOW) {
        return "LevelSelect_snow";
      }
      return {};
    // PRAVEL and OTHER both end up here.
    default:
      return "LevelSelect";
  }
}

std::string LevelListOrLessons() {
  std::string list = LevelListOfMode();
  return list.empty() ? std::string("LevelSelect") : list;
}

}  // namespace game

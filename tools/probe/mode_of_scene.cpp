/*
 * Turns a scene name into a mode, season and level number, and writes such a triple into the
 * shared run state. Parsing changes nothing, so a caller can reject an unknown name before
 * applying it.
 */
#include "mode_of_scene.h"

#include <array>
#include <charconv>
#include <utility>

#include "game/level/level_data_manager.h"
#include "game/screens/level_select.h"
#include "game/state/zel_game_constants.h"

namespace probe {

namespace {
using Mode = game::ZelEnums::ChapterMode;
using Season = game::ZelEnums::SeasonsMode;

struct Prefix {
  const char* text;
  Mode mode;
  Season season;
};
// No prefix begins another, so the order of the rows does not matter.
constexpr std::array<Prefix, 5> kPrefixes = {{{"Level_1_", Mode::PRAVEL, Season::FOG},
                                              {"Mission_1_", Mode::CHALLENGES, Season::FOG},
                                              {"Night_1_", Mode::NIGHT, Season::FOG},
                                              {"Fog_1_", Mode::SEASONS, Season::FOG},
                                              {"Snow_1_", Mode::SEASONS, Season::SNOW}}};
constexpr const char* kFreeDrive = "Level_free";
}  // namespace

std::optional<SceneMode> modeOfScene(const std::string& scene) {
  if (scene == kFreeDrive) {
    return SceneMode{Mode::FREE, Season::FOG, 0};
  }
  for (const Prefix& prefix : kPrefixes) {
    std::string_view text(prefix.text);
    if (scene.rfind(text, 0) != 0) {
      continue;
    }
    int number = 0;
    const char* first = scene.data() + text.size();
    const char* last = scene.data() + scene.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The whole tail must be a number of 1 or more: "Night_1_12" gives 12, while "Night_1_",
    // "Night_1_0", "Night_1_12b" and a number too big for an int give nothing.
    if (error != std::errc() || end != last || number < 1) {
      return std::nullopt;
    }
    return SceneMode{prefix.mode, prefix.season, number};
  }
  return std::nullopt;
}

void applyMode(const SceneMode& mode) {
  auto& run = game::ZelGameConstants::run;
  run.curMode = mode.mode;
  run.curSeason = mode.season;
  // Both flags are written on every call, so switching to another mode also clears the one set
  // before.
  run.isMissionMode = mode.mode == Mode::CHALLENGES;
  run.isPlayingFreeDrive = mode.mode == Mode::FREE;
  if (mode.mode == Mode::FREE) {
    run.CurFreeDriveMode = game::ZelEnums::FreeDriveMode::DAY;
    // As the free-drive menu's day card does.
    game::LevelSelect::FreeDriveRestartNumber = 1;
    // A function rather than a copy, so a later change to the menu's number is seen when it is
    // called.
    game::LevelDataManager::FreeDriveRestartNumber = [] {
      return game::LevelSelect::FreeDriveRestartNumber;
    };
  }
}

}  // namespace probe

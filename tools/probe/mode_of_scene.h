#pragma once
// Which mode a level scene belongs to, from its name, and setting that mode as its menu would.
#include <optional>
#include <string>

#include "game/state/zel_enums.h"

namespace probe {

struct SceneMode {
  game::ZelEnums::ChapterMode mode = game::ZelEnums::ChapterMode::PRAVEL;
  game::ZelEnums::SeasonsMode season = game::ZelEnums::SeasonsMode::FOG;
  int number = 0;  // 0 for free drive
};

// "Night_1_7" -> night, 7; "Level_free" -> free drive; nullopt for anything else.
std::optional<SceneMode> modeOfScene(const std::string& scene);
void applyMode(const SceneMode& mode);

}  // namespace probe

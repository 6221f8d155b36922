#pragma once
// Reading a level file. A file with a mistake (an unknown key, road, bay or zone kind, a route
// that cannot be driven lawfully, a missing text) is refused with a LevelError that names the
// file and the reason; nothing falls back silently.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels/level_file.h"
#include "game/levels/level_layout.h"
#include "game/map/map_model.h"

namespace game::levels {

class LevelError : public std::runtime_error {
 public:
  LevelError(const std::string& source, const std::string& reason)
      : std::runtime_error(source + ": " + reason), reason_(reason) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

inline constexpr const char* kLevelFolder = "levels";

// The scene names a level file may carry, with the mode prefix and number they give.
bool splitSceneName(const std::string& scene, std::string& prefix, int& number);

// Checks the file's own shape and texts; `source` is its file name, which also names the scene.
LevelFile parseLevelFile(const nlohmann::json& root, const std::string& source);
// Reads, checks and lays out one file on the map.
LevelLayout loadLevel(const std::filesystem::path& file, const map::MapModel& map);
// Every level file of the folder, by scene name.
std::vector<std::filesystem::path> levelFiles(const std::filesystem::path& folder);

}  // namespace game::levels

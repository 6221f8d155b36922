#pragma once
// Where scene builders find the game's files.
#include <filesystem>
#include <string>

namespace scenes {

struct Assets {
  std::filesystem::path root;

  std::filesystem::path path(const std::string& relative) const { return root / relative; }
  std::string picture(const std::string& name) const {
    return (root / "pictures" / (name + ".svg")).string();
  }
};

// The assets of this run, set once by registerScenes.
const Assets& assets();

}  // namespace scenes

#pragma once
// Where the game's assets are: beside an installed binary, or the source tree of a build.
#include <filesystem>
#include <string>

namespace app {

// The first folder that holds the game's assets, or an empty path.
std::filesystem::path findAssetRoot();

// Empty when every file the game cannot start without is there; else the first one missing.
std::string missingAsset(const std::filesystem::path& root);

}  // namespace app

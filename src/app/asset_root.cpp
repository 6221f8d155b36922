/*
 * Picks the folder the game reads its assets from and names the first required file absent from
 * it. findAssetRoot settles on a folder by its cars subfolder alone, so missingAsset has to run on
 * the result before anything loads.
 */
#include "app/asset_root.h"

#include <unistd.h>
#include <array>
#include <system_error>

namespace app {

namespace {
// Files without which no scene can be built.
constexpr std::array kRequiredAssets = {
    "cars/Car_Data_QX_Android_1_7.json",
    "pictures/logo.svg",
    "pictures/boot_panel.svg",
};

std::filesystem::path executableFolder() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}
}  // namespace

std::filesystem::path findAssetRoot() {
  std::filesystem::path exe = executableFolder();
  // Order is priority: an installed copy beside the binary wins over the two compiled-in paths.
  const std::filesystem::path candidates[] = {
      exe / "../share/kerbside/assets",  // installed
      KB_INSTALL_ASSET_DIR,
      KB_ASSET_DIR,  // a build run from its source tree
  };
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (!candidate.empty() && std::filesystem::is_directory(candidate / "cars", error)) {
      return std::filesystem::weakly_canonical(candidate, error);
    }
  }
  return {};
}

std::string missingAsset(const std::filesystem::path& root) {
  // An empty root means no candidate matched, so there is no file path to report.
  if (root.empty()) {
    return "the assets folder";
  }
  for (const char* file : kRequiredAssets) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(root / file, error)) {
      return (root / file).string();
    }
  }
  return {};
}

}  // namespace app

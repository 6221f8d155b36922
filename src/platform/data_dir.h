#pragma once
// The folder that holds settings, the lock file and private files.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct DataDirResult {
  std::filesystem::path path;  // absolute, exists, writable
  std::string error;           // why not, for the player
  bool ok() const { return error.empty(); }
};

using EnvLookup = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/kerbside when that is an absolute path, else $HOME/.local/share/kerbside.
// Empty when neither variable helps.
std::filesystem::path defaultDataDir(const EnvLookup& env = {});

// `explicitDir` is the value of --data-dir (empty for the default). Creates the folder and
// checks that it is a folder a file can really be written into.
DataDirResult resolveDataDir(std::string_view explicitDir, const EnvLookup& env = {});

}  // namespace platform

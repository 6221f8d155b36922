#pragma once
// App-private byte files in one folder. Names are plain file names only, so a name that came
// from outside can never reach a file outside the folder. Give it a folder of its own
// (e.g. DATA/files) so that no name can touch settings.db or the lock file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PrivateFiles {
 public:
  // The folder is created (0700) if missing.
  explicit PrivateFiles(std::filesystem::path folder);

  // False for "", names with '/', '\\' or NUL, "..", names that start with '.', control
  // characters, or names longer than 200 bytes.
  static bool isValidName(std::string_view name);

  // The whole file, or nothing when the name is invalid or the file cannot be read.
  std::optional<std::string> read(std::string_view name) const;
  // Temp file, fsync, rename over the old file, fsync the folder: the file is either the old
  // bytes or the new ones, also after a crash. False (with a logged reason) on failure.
  bool writeAtomically(std::string_view name, std::string_view bytes);
  bool remove(std::string_view name);
  bool exists(std::string_view name) const;

  const std::filesystem::path& folder() const { return folder_; }
  const std::string& lastError() const { return lastError_; }

 private:
  std::filesystem::path folder_;
  std::string lastError_;
};

}  // namespace platform

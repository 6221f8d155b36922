/*
 * Picks the folder for the game's files and proves that it can be written to. An explicit folder
 * wins; otherwise the environment decides, through a lookup the caller may replace and which falls
 * back to getenv. The path is then normalised, created if absent and tried with a temporary file.
 * The first step that fails stores its reason in the result and ends the work.
 */
#include "platform/data_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path defaultDataDir(const EnvLookup& env) {
  auto lookup = [&](const char* name) -> std::string {
    const char* v = env ? env(name) : std::getenv(name);
    return v ? std::string(v) : std::string();
  };
  std::string xdg = lookup("XDG_DATA_HOME");
  // A relative value counts as unset, so XDG_DATA_HOME=data falls through to HOME.
  if (!xdg.empty() && xdg.front() == '/') {
    return fs::path(xdg) / "kerbside";
  }
  std::string home = lookup("HOME");
  if (!home.empty() && home.front() == '/') {
    return fs::path(home) / ".local" / "share" / "kerbside";
  }
  return {};
}

DataDirResult resolveDataDir(std::string_view explicitDir, const EnvLookup& env) {
  DataDirResult result;
  fs::path dir;
  if (!explicitDir.empty()) {
    std::error_code ec;
    dir = fs::absolute(fs::path(std::string(explicitDir)), ec);
    if (ec) {
      result.error =
          "The data folder " + std::string(explicitDir) + " is not a usable path: " + ec.message();
      return result;
    }
  } else {
    dir = defaultDataDir(env);
    if (dir.empty()) {
      result.error =
          "No data folder: neither XDG_DATA_HOME nor HOME is set. Start the game "
          "with --data-dir FOLDER.";
      return result;
    }
  }
  dir = dir.lexically_normal();
  // Set before the checks, so a failed result can still carry a path; ok() is what decides.
  result.path = dir;

  std::error_code ec;
  if (!fs::exists(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec) {
      result.error = "Could not create the data folder " + dir.string() + ": " + ec.message();
      return result;
    }
    // Only a folder created here is narrowed to its owner; an existing one keeps its mode.
    fs::permissions(dir, fs::perms::owner_all, ec);
  }
  if (!fs::is_directory(dir, ec)) {
    result.error = "The data folder " + dir.string() + " is not a folder.";
    return result;
  }
  // access(W_OK) says yes to root on a read-only folder, so really write a file.
  std::string probe = (dir / ".kerbside-write-test-XXXXXX").string();
  // mkstemp writes the real name over the X's in probe, which the unlink below relies on.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    result.error = "The data folder " + dir.string() + " is not writable: " + std::strerror(errno);
    return result;
  }
  bool wrote = ::write(fd, "ok", 2) == 2;
  // Kept now because close and unlink may overwrite errno.
  int err = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) {
    result.error = "The data folder " + dir.string() + " is not writable: " + std::strerror(err);
  }
  return result;
}

}  // namespace platform

/*
 * Reads, replaces, removes and tests files by plain name inside one folder. Each of these
 * operations passes the name through isValidName() before building a path from it. Writes go to a
 * temp file that is renamed over the target, and lastError_ holds the reason of the latest failed
 * write until a write succeeds.
 */
#include "platform/private_files.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

PrivateFiles::PrivateFiles(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  if (!fs::exists(folder_, ec)) {
    fs::create_directories(folder_, ec);
    fs::permissions(folder_, fs::perms::owner_all, ec);
  }
}

bool PrivateFiles::isValidName(std::string_view name) {
  // At 200 bytes the temp name adds 12 more (a dot and ".tmp-XXXXXX"), giving 212, below the usual
  // limit of 255.
  if (name.empty() || name.size() > 200 || name.front() == '.') {
    return false;  // also "." and ".."
  }
  for (char c : name) {
    // Where char is signed, the first byte of "é" (0xC3) is -61 and would count as a control
    // character without this cast.
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
      return false;  // includes NUL
  }
  return true;
}

std::optional<std::string> PrivateFiles::read(std::string_view name) const {
  if (!isValidName(name))
    return std::nullopt;
  fs::path path = folder_ / std::string(name);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return std::nullopt;
  // Checks the descriptor already open, so the file tested is the file read; folders and devices
  // are refused.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0)
      break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool PrivateFiles::writeAtomically(std::string_view name, std::string_view bytes) {
  auto fail = [&](const std::string& what, int err) {
    lastError_ = what + ": " + std::strerror(err);
    spdlog::error("Private files: could not write {} in {}: {}", std::string(name),
                  folder_.string(), lastError_);
    return false;
  };
  if (!isValidName(name)) {
    lastError_ = "invalid file name";
    spdlog::error("Private files: refused to write the file name '{}'", std::string(name));
    return false;
  }
  fs::path target = folder_ / std::string(name);
  // A leading dot: no valid name can ever be a temp file.
  std::string temp = (folder_ / ("." + std::string(name) + ".tmp-XXXXXX")).string();
  // mkstemp() replaces the X's in place, so temp then holds the real name for unlink() and
  // rename().
  int fd = ::mkstemp(temp.data());
  if (fd < 0)
    return fail("create a temp file", errno);
  ::fchmod(fd, 0600);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return fail("write", err);
    }
    // write() may take fewer bytes than asked; the loop goes on from there.
    done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the target name on
  // incomplete bytes.
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("fsync", err);
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return fail("close", err);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return fail("rename", err);
  }
  // Syncing the folder makes the rename itself last.
  int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  lastError_.clear();
  return true;
}

bool PrivateFiles::remove(std::string_view name) {
  if (!isValidName(name))
    return false;
  fs::path path = folder_ / std::string(name);
  if (::unlink(path.c_str()) != 0)
    return false;
  int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool PrivateFiles::exists(std::string_view name) const {
  if (!isValidName(name))
    return false;
  struct stat st {};
  fs::path path = folder_ / std::string(name);
  // lstat() does not follow a symbolic link, so a link counts as absent, just as read() refuses
  // it.
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform

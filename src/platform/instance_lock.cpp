/*
 * Takes an exclusive flock on a file in the data folder and passes the open descriptor to an
 * InstanceLock, whose destructor unlocks and closes it. The lock lives with the descriptor, not
 * with the file's presence, so a file left on disk blocks nobody. Failures come back as text in
 * Opened.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

Opened<InstanceLock> InstanceLock::acquire(const std::filesystem::path& dir) {
  std::filesystem::path path = dir / kFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    return Opened<InstanceLock>::failure("Could not create the lock file " + path.string() + ": " +
                                         std::strerror(errno));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close() may overwrite errno.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      return Opened<InstanceLock>::failure(
          "Another copy of Kerbside is already running with the "
          "data folder " +
          dir.string() +
          ". Close it first, or start this one with another "
          "--data-dir.");
    }
    return Opened<InstanceLock>::failure("Could not lock " + path.string() + ": " +
                                         std::strerror(err));
  }
  // The process id inside is only for a person looking at the folder.
  std::string pid = std::to_string(::getpid()) + "\n";
  // Reached only with the lock held, so a second process cannot wipe the holder's id.
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return Opened<InstanceLock>{std::unique_ptr<InstanceLock>(new InstanceLock(fd, path)), {}};
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
}

}  // namespace platform

#pragma once
// One copy of the game per data folder: an exclusive flock on DIR/kerbside.lock, held for the
// lifetime of the object and released by the kernel if the process dies.
#include <filesystem>

#include "platform/opened.h"

namespace platform {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "kerbside.lock";

  // The error text says that another copy is running when the lock is held elsewhere.
  static Opened<InstanceLock> acquire(const std::filesystem::path& dir);

  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  InstanceLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace platform

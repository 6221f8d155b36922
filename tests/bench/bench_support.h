#pragma once
// What the benchmarks that play the game share: a fresh data folder for the game, and the
// process's resident memory and heap in use, for benchmarks that watch them grow or stay flat.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/options.h"

namespace benchsupport {

// Options for a fresh install in English, in `folder` under the temporary directory.
inline app::Options freshInstall(const char* folder) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(dir);
  app::Options options;
  options.dataDir = dir.string();
  options.language = "en";
  return options;
}

inline long residentKilobytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
      resident = 0;
    }
    std::fclose(statm);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Heap bytes the program holds (all arenas, and large blocks mapped on their own): unlike
// resident memory, this does not count pages the allocator keeps free for later.
inline long heapInUseKilobytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

}  // namespace benchsupport

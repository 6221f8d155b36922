#pragma once
// What the benchmarks that play the game share: a fresh data folder for the game, and the
// process's resident memory, for benchmarks that watch it grow or stay flat.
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

}  // namespace benchsupport

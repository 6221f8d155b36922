#pragma once
// The process's resident memory, for benchmarks that watch it grow or stay flat.
#include <unistd.h>

#include <cstdio>

namespace benchsupport {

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

#pragma once
// Keeps the error lines the game logs, so the probe's `events` can report them.
#include <memory>
#include <string>
#include <vector>

namespace probe {

class LogCapture {
 public:
  // Adds a capturing sink to the default logger (which keeps writing to stderr).
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> drainErrors();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace probe

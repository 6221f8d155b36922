#pragma once
// Command-line options of the game and of the probe.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string dataDir;   // empty: the default folder
  std::string language;  // "en", "zh" or empty for the system's
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string server;  // promotion server; empty: the bundled reply
  bool offline = false;
  // Probe only.
  std::uint64_t seed = 1;
  int fps = 60;
  std::optional<std::int64_t> now;  // Unix seconds from --now
};

struct ParseResult {
  Options options;
  int exitCode = -1;  // >= 0: stop with this code (help shown, or a bad option reported)
};

// Parses argv. A bad option gets one clear line on stderr and a non-zero exit code.
ParseResult parseOptions(int argc, char** argv, bool probe);

// "2026-03-01T08:00:00Z" or with an offset; nullopt when it is not a date and time.
std::optional<std::int64_t> parseIsoTime(const std::string& text);

}  // namespace app

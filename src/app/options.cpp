/*
 * Turns argv into a checked Options, or into an exit code with the message already printed. CLI11
 * handles the flags themselves; size, time and server address come in as text and are checked
 * afterwards, each refusal giving code 2. A result whose exitCode is still -1 has passed every
 * check.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <regex>

namespace app {

namespace {
constexpr int kMinSide = 160;    // pixels: smaller windows cannot hold the menus
constexpr int kMaxSide = 16384;  // pixels

// The whole text has to match, and five digits a side keep stoi from overflowing. 1280x720 passes;
// 100x720 matches the pattern but fails the range, with width and height already overwritten.
bool parseSize(const std::string& text, int& width, int& height) {
  std::smatch match;
  static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
  if (!std::regex_match(text, match, pattern)) {
    return false;
  }
  width = std::stoi(match[1]);
  height = std::stoi(match[2]);
  return width >= kMinSide && height >= kMinSide && width <= kMaxSide && height <= kMaxSide;
}
}  // namespace

// Takes a date, then optionally a time, seconds, a fraction and a zone. Without a time it means
// midnight, without a zone UTC, and a fraction is dropped.
std::optional<std::int64_t> parseIsoTime(const std::string& text) {
  static const std::regex pattern(
      R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?(Z|[+-]\d{2}:?\d{2})?)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) {
    return std::nullopt;
  }
  std::tm tm{};
  tm.tm_year = std::stoi(match[1]) - 1900;
  tm.tm_mon = std::stoi(match[2]) - 1;
  tm.tm_mday = std::stoi(match[3]);
  tm.tm_hour = match[4].matched ? std::stoi(match[4]) : 0;
  tm.tm_min = match[5].matched ? std::stoi(match[5]) : 0;
  tm.tm_sec = match[6].matched ? std::stoi(match[6]) : 0;
  if (tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60) {
    return std::nullopt;
  }
  // timegm normalises its argument in place, so the day asked for is kept to compare: 2026-04-31
  // comes back as 1 May, and 1 is not 31.
  std::tm check = tm;
  std::int64_t seconds = timegm(&tm);
  if (tm.tm_mday != check.tm_mday) {
    return std::nullopt;  // 31 April and the like roll over: not a real date
  }
  // The offset is how far local time runs ahead of UTC, so it is subtracted: 10:00+02:00 is 120
  // minutes, less 7200 seconds, giving 08:00 UTC. The colon is removed so that +0200 reads the
  // same.
  if (match[7].matched && match[7] != "Z") {
    std::string zone = match[7];
    int sign = zone[0] == '-' ? -1 : 1;
    std::string digits = std::regex_replace(zone.substr(1), std::regex(":"), "");
    int offsetMinutes = std::stoi(digits.substr(0, 2)) * 60 + std::stoi(digits.substr(2, 2));
    seconds -= sign * offsetMinutes * 60;
  }
  return seconds;
}

ParseResult parseOptions(int argc, char** argv, bool probe) {
  ParseResult result;
  Options& o = result.options;
  CLI::App cli{probe ? "Kerbside, scriptable: one command a line on stdin" : "Kerbside"};
  std::string size;
  std::string now;
  cli.add_option("--data-dir", o.dataDir, "saves and caches");
  cli.add_option("--language", o.language, "en or zh, in place of the system's language")
      ->check(CLI::IsMember({"en", "zh"}));
  cli.add_option("--size", size, "window size WxH (default 1280x720)");
  cli.add_flag("--fullscreen", o.fullscreen, "full screen");
  cli.add_option("--server", o.server, "address of the promotion server");
  cli.add_flag("--offline", o.offline, "the device reports no network");
  // Registered for the probe alone, so the game itself rejects these as unknown options.
  if (probe) {
    cli.add_option("--seed", o.seed, "random seed (default 1)");
    cli.add_option("--fps", o.fps, "simulated frames a second (default 60)")
        ->check(CLI::Range(1, 1000));
    cli.add_option("--now", now, "the calendar time, ISO-8601");
  }
  // CallForHelp derives from ParseError, so it has to be caught first or asking for help would end
  // as an error.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    std::fputs(cli.help().c_str(), stdout);
    result.exitCode = 0;
    return result;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "kerbside: %s\n", error.what());
    result.exitCode = 2;
    return result;
  }
  if (!size.empty() && !parseSize(size, o.width, o.height)) {
    std::fprintf(stderr, "kerbside: --size must be WxH between %d and %d pixels, not '%s'\n",
                 kMinSide, kMaxSide, size.c_str());
    result.exitCode = 2;
    return result;
  }
  if (!now.empty()) {
    o.now = parseIsoTime(now);
    if (!o.now) {
      std::fprintf(stderr, "kerbside: --now must be an ISO-8601 date and time, not '%s'\n",
                   now.c_str());
      result.exitCode = 2;
      return result;
    }
  }
  // rfind with position 0 only tests the start of the text, so it works as a prefix check.
  if (!o.server.empty() && o.server.rfind("http://", 0) != 0 &&
      o.server.rfind("https://", 0) != 0) {
    std::fprintf(stderr, "kerbside: --server must be an http or https address\n");
    result.exitCode = 2;
    return result;
  }
  return result;
}

}  // namespace app

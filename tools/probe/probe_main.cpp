// The scriptable game: one command a line on stdin, one line of JSON on stdout for each.
// Logs go to stderr. End of input quits as closing the window does.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/options.h"
#include "probe_session.h"

int main(int argc, char** argv) {
  // stdout carries the answers only, so every log line goes to stderr.
  spdlog::set_default_logger(spdlog::stderr_color_mt("kerbside"));
  app::ParseResult parsed = app::parseOptions(argc, argv, true);
  if (parsed.exitCode >= 0) {
    return parsed.exitCode;
  }
  probe::Session session(parsed.options);
  if (std::string error = session.start(); !error.empty()) {
    std::fprintf(stderr, "kerbside-probe: %s\n", error.c_str());
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string answer = session.run(line);
    if (answer.empty()) {
      continue;  // a blank line
    }
    std::fputs(answer.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  return 0;
}

// The game in a window: poll input, run a frame, draw, repeat until the window closes.
#include <cstdio>
#include <vector>

#include "app/game_host.h"
#include "app/options.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::parseOptions(argc, argv, false);
  // Zero counts too: help was shown and no game should run.
  if (parsed.exitCode >= 0) {
    return parsed.exitCode;
  }
  engine::SystemClock clock;
  // The host keeps a reference to the clock, so the clock is declared first and outlives it.
  app::GameHost game(parsed.options, clock, app::Display::Window);
  if (std::string error = game.start(); !error.empty()) {
    std::fprintf(stderr, "kerbside: %s\n", error.c_str());
    return 1;
  }
  std::vector<platform::InputEvent> events;
  // Read after start(), so loading time is not counted into the first frame.
  double last = clock.seconds();
  while (!game.quitRequested()) {
    events.clear();
    platform::pollEvents(events);
    for (const auto& event : events) {
      game.handle(event);
    }
    double now = clock.seconds();
    game.frame(now - last);
    last = now;
    game.drawAndPresent();
  }
  return 0;
}

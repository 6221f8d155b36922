#pragma once
// What the tests that play the real game through the probe share: asking a command and reading
// its answer, and looking for a text or an action in the lists `state` gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "probe_session.h"
#include "support/temp_dir.h"

namespace probesupport {

using Json = nlohmann::json;

// Runs one probe command and expects it to succeed; the answer either way.
inline Json ask(probe::Session& session, const std::string& command) {
  Json answer = Json::parse(session.run(command));
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << " -> " << answer.dump();
  return answer;
}

// A fresh install in `dir`, in English.
inline app::Options freshInstall(const testsupport::TempDir& dir) {
  app::Options options;
  options.dataDir = dir.str();
  options.language = "en";
  return options;
}

inline bool contains(const Json& list, const std::string& wanted) {
  for (const auto& item : list) {
    if (item == wanted) {
      return true;
    }
  }
  return false;
}

// Drives at the yard's kerbs and walls on a full right turn, backing off after each hit so that
// the next one is a crash of its own (a car left pressed against a wall crashes once), until the
// car is wrecked.
inline void crashUntilTheEnd(probe::Session& session) {
  ask(session, "key Right down");
  constexpr int kRuns = 30;  // a run at the wall and back takes about three seconds
  for (int run = 0; run < kRuns; ++run) {
    for (const char* line :
         {"key Up down", "wait 2", "key Up up", "key Down down", "wait 1", "key Down up"}) {
      ask(session, line);
    }
    if (ask(session, "state")["activeScene"] == "GameOver") {
      break;
    }
  }
  ask(session, "key Right up");
}

}  // namespace probesupport

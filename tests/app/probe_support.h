#pragma once
// What the tests that play the real game through the probe share: asking a command and reading
// its answer, looking for a text or an action in the lists `state` gives, and the taps of a
// first visit, of a level's opening pages and of a car driven until it is wrecked.
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// A store made by a first start in `dir`, then one setting written into it as the next start
// will read it. `sqlValue` is an SQL literal: 1, or 'Coach_Liner'.
inline void storeAfterFirstStart(const testsupport::TempDir& dir, const std::string& key,
                                 const std::string& sqlValue) {
  {
    probe::Session first(freshInstall(dir));
    ASSERT_EQ(first.start(), "");
    ask(first, "wait 2.5");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").string().c_str(), &db), SQLITE_OK);
  const std::string sql =
      "INSERT OR REPLACE INTO settings(key, value) VALUES('" + key + "', " + sqlValue + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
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

// A newcomer's first visit: the title, the location question declined, the first instructor,
// and back from the lesson list to the home screen.
inline void firstVisitToHome(probe::Session& session) {
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "tap TapToContinue");
  ask(session, "wait 1.5");
  session.run("tap dialog:Deny");
  ask(session, "tap SelectCharacter:0");
  ask(session, "wait 0.5");
  ask(session, "tap BackButton");
  ask(session, "wait 0.5");
}

// Taps through the opening pages of a level started by a button, until its controls show.
inline void untilTheControlsShow(probe::Session& session) {
  constexpr int kLooks = 80;  // a quarter second each
  for (int look = 0; look < kLooks; ++look) {
    Json state = ask(session, "state");
    if (contains(state["actions"], "_Pause")) {
      return;
    }
    for (const char* page :
         {"StartGame", "ShowStartButton", "OKOnFullNotification", "OnContinue"}) {
      if (contains(state["actions"], page)) {
        ask(session, std::string("tap ") + page);
        break;
      }
    }
    ask(session, "wait 0.25");
  }
  FAIL() << "the level's controls never showed";
}

}  // namespace probesupport

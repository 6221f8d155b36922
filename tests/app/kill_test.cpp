// The real probe binary killed at random moments while it wins lessons, watches the shop's video
// and buys cars, and started on saves holding values of the wrong kind or out of range: it starts
// every time, and nothing that reached the disk is lost or half written. KB_KILLS sets the number
// of kills (default 6), KB_KILL_SEED the seed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/asset_root.h"
#include "probe_child.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using Saved = std::map<std::string, std::string>;  // key -> "i:12", "r:0.5", "t:text"

constexpr const char* kCoins = "coinbalance";
constexpr int kVideoCoins = 20000;
constexpr double kAnswerSeconds = 120;  // a drive may take this long on a busy machine
constexpr double kQuitSeconds = 30;

int envOr(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

// The settings table as the disk holds it; empty if there is no file yet.
Saved readSaved(const std::filesystem::path& dir) {
  Saved saved;
  sqlite3* db = nullptr;
  std::string file = (dir / "settings.db").string();
  if (!std::filesystem::exists(file) ||
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return saved;
  }
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &rows, nullptr);
  while (rows != nullptr && sqlite3_step(rows) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    const char* kind = sqlite3_column_type(rows, 1) == SQLITE_INTEGER ? "i:"
                       : sqlite3_column_type(rows, 1) == SQLITE_FLOAT ? "r:"
                                                                      : "t:";
    saved[key] = kind + std::string(text != nullptr ? text : "");
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return saved;
}

// Writes one value as raw SQL (a literal of any kind), as a damaged or edited save would hold.
void writeRaw(const std::filesystem::path& dir, const std::string& key,
              const std::string& literal) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "settings.db").string().c_str(), &db), SQLITE_OK);
  std::string sql =
      "INSERT OR REPLACE INTO settings(key, value) VALUES('" + key + "', " + literal + ")";
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

long long number(const Saved& saved, const std::string& key) {
  auto it = saved.find(key);
  return it == saved.end() ? 0 : std::atoll(it->second.c_str() + 2);
}

// Prices of the cars sold for coins, from the bundled car data.
std::map<std::string, int> carPrices() {
  std::map<std::string, int> prices;
  for (const auto& entry : std::filesystem::directory_iterator(app::findAssetRoot() / "cars")) {
    if (entry.path().filename().string().rfind("Car_Data", 0) != 0) {
      continue;
    }
    Json data = Json::parse(std::ifstream(entry.path()), nullptr, false);
    for (const auto& [id, car] : data.items()) {
      if (car.is_object() && car.value("UnlockByCoin", false)) {
        prices[car["CarName"].get<std::string>()] = car["CoinValue"].get<int>();
      }
    }
  }
  return prices;
}

// From the boot panel to the home screen; the first-run pages answer false when they are not there.
const std::vector<std::string> kToHome = {"wait 2.5", "tap TapToContinue", "tap SelectCharacter:1",
                                          "wait 1",   "tap dialog:Deny",   "tap BackButton",
                                          "wait 0.5"};

std::vector<std::string> winScript(int lesson) {
  return {"wait 2.5", "level Level_1_" + std::to_string(lesson), "drive lawful", "wait 4"};
}

std::vector<std::string> buyScript(const std::string& category, int nexts) {
  std::vector<std::string> script = kToHome;
  for (const char* line : {"tap OpenStore", "wait 0.3", "tap BuyCoinPack_2", "wait 6",
                           "tap dialog:OK", "tap GarageBtn", "wait 1"}) {
    script.push_back(line);
  }
  script.push_back("tap SelectCategory:" + category);
  script.push_back("wait 0.5");
  for (int i = 0; i < nexts; ++i) {
    script.push_back("tap _Next");
  }
  script.push_back("tap CoinPurchaseButton");
  script.push_back("wait 1");
  return script;
}

// Sends a whole script and returns the real seconds its answers took.
double runScript(testsupport::ProbeChild& child, const std::vector<std::string>& script) {
  auto start = std::chrono::steady_clock::now();
  for (const auto& line : script) {
    child.send(line);
  }
  for (std::size_t i = 0; i < script.size(); ++i) {
    EXPECT_FALSE(child.answer(kAnswerSeconds).empty()) << "no answer to " << script[i];
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game starts on this folder, reaches a screen, and quits cleanly.
void expectStarts(const std::filesystem::path& dir, const std::string& context) {
  testsupport::ProbeChild child(dir);
  child.send("wait 3");
  child.send("state");
  EXPECT_FALSE(child.answer(kAnswerSeconds).empty()) << "the game did not start " << context;
  Json state = Json::parse(child.answer(kAnswerSeconds), nullptr, false);
  EXPECT_TRUE(state.is_object() && state.value("ok", false) && !state["actions"].empty())
      << context << ": " << state;
  EXPECT_EQ(child.finish(kQuitSeconds), 0) << context;
}

// Every key saved before is still saved after.
void expectNothingLost(const Saved& before, const Saved& after, const std::string& context) {
  for (const auto& [key, value] : before) {
    EXPECT_TRUE(after.count(key)) << key << " (" << value << ") was lost " << context;
  }
}

// A purchase round changes the balance by the video's pay (or not) less the cars it unlocked.
void expectPurchaseWhole(const Saved& before, const Saved& after,
                         const std::map<std::string, int>& prices, const std::string& context) {
  long long spent = 0;
  for (const auto& [car, price] : prices) {
    const std::string key = "CarIsUnlock_" + car;
    if (number(after, key) == 1 && number(before, key) != 1) {
      spent += price;
    }
  }
  long long delta = number(after, kCoins) - number(before, kCoins);
  EXPECT_TRUE(delta == -spent || delta == kVideoCoins - spent)
      << "the balance moved by " << delta << " while " << spent << " worth of cars unlocked "
      << context;
}

void expectProgressKept(const Saved& before, const Saved& after, const std::string& context) {
  for (const char* key : {kCoins, "LastUnlockedLevel", "totalStarCount", "totalXPCount"}) {
    EXPECT_GE(number(after, key), number(before, key)) << key << " went down " << context;
  }
}

TEST(Kills, AtRandomMomentsOfWinsAndPurchasesLoseNothing) {
  ASSERT_TRUE(std::filesystem::exists(testsupport::ProbeChild::binary()));
  const int kills = envOr("KB_KILLS", 6);
  std::mt19937 random(static_cast<unsigned>(envOr("KB_KILL_SEED", 1)));
  const auto prices = carPrices();
  ASSERT_FALSE(prices.empty());
  const char* categories[] = {"SUV", "MUSCLE", "TRUCKS", "SPORTS"};
  testsupport::TempDir dir;
  std::map<std::string, double> took;  // real seconds of each kind of round run whole
  int changed = 0;                     // kills after which the save differed from before
  for (int kill = 0; kill < kills;) {
    const bool win = random() % 2 == 0;
    const std::vector<std::string> script =
        win ? winScript(1 + static_cast<int>(random() % 3))
            : buyScript(categories[random() % 4], static_cast<int>(random() % 3));
    const std::string kind = win ? "win" : "buy";
    const Saved before = readSaved(dir.path());
    testsupport::ProbeChild child(dir.path());
    if (!took.count(kind)) {
      took[kind] = runScript(child, script);  // the first of a kind runs whole, to time it
      ASSERT_EQ(child.finish(kQuitSeconds), 0);
      continue;
    }
    for (const auto& line : script) {
      child.send(line);
    }
    const double at = std::uniform_real_distribution<double>(0, took[kind])(random);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));
    child.kill();
    ++kill;
    const std::string context = "after kill " + std::to_string(kill) + " of a " + kind +
                                " round at " + std::to_string(at) + " s";
    const Saved killed = readSaved(dir.path());
    changed += killed != before ? 1 : 0;
    expectNothingLost(before, killed, context);
    if (win) {
      expectProgressKept(before, killed, context);
    } else {
      expectPurchaseWhole(before, killed, prices, context);
    }
    expectStarts(dir.path(), context);
    const Saved restarted = readSaved(dir.path());
    expectNothingLost(killed, restarted, context + ", on the next start");
    expectProgressKept(killed, restarted, context + ", on the next start");
    if (::testing::Test::HasFailure()) {
      return;  // one broken save is enough to read; the rest would repeat it
    }
  }
  std::printf("%d kills, %d of them after the save had changed\n", kills, changed);
}

struct BadValue {
  const char* key;
  const char* literal;
  const char* reads;  // what the save holds for the key after a start, or nullptr for anything
};

TEST(Kills, SavesOfTheWrongKindOrOutOfRangeStillStartAndKeepTheRest) {
  const BadValue bad[] = {
      {"coinbalance", "'lots'", "i:0"},
      {"coinbalance", "-500", "i:0"},
      {"coinbalance", "5000.0", "i:5000"},
      {"coinbalance", "1e300", nullptr},
      {"coinbalance", "9223372036854775807", nullptr},
      {"LastUnlockedLevel", "-3", nullptr},
      {"LastUnlockedLevel", "100000", nullptr},
      {"totalStarCount", "'x'", nullptr},
      {"totalXPCount", "-2147483648", nullptr},
      {"CurrentCar", "42", nullptr},
      {"CurrentCar", "'NoSuchCar'", nullptr},
      {"CarIsUnlock_Trailhound_X4", "7", nullptr},
      {"SessionCounter", "X'00FF'", nullptr},
      {"GamePlayCounter", "NULL", nullptr},
      {"dynamicVersionCityDriving", "'new'", nullptr},
  };
  testsupport::TempDir dir;
  {
    testsupport::ProbeChild child(dir.path());
    runScript(child, winScript(1));
    ASSERT_EQ(child.finish(kQuitSeconds), 0);
  }
  for (const BadValue& value : bad) {
    const std::string context = std::string("with ") + value.key + " = " + value.literal;
    Saved before = readSaved(dir.path());
    before.erase(value.key);
    writeRaw(dir.path(), value.key, value.literal);
    expectStarts(dir.path(), context);
    const Saved after = readSaved(dir.path());
    expectNothingLost(before, after, context);
    EXPECT_GE(number(after, kCoins), 0) << context;
    if (value.reads != nullptr) {
      EXPECT_EQ(after.count(value.key) ? after.at(value.key) : "missing", value.reads) << context;
    }
  }
}

}  // namespace

/*
 * Fills the stored reward arrays from JSON tables, first from the built-in files and then, when
 * online, from downloads. Both passes put their texts into `texts` and let populateValues import
 * them, so the version test in ImportTable applies to either source. The online pass first needs
 * the init reply, whose addresses are stored in the url settings before fetchTables reads them.
 * Network results live in shared records that the waiting coroutines poll.
 */
#include "game/services/load_dynamic_data.h"

#include "engine/scene/kept_single.h"
#include "game/services/reply_json.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/level/persistent_services.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "platform/http_client.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

constexpr int kLessons = 100;
constexpr int kChallenges = 25;
constexpr int kNights = 25;
// The order matches RewardTable::arrays: member k of a level goes into the array stored under key
// k.
constexpr std::array<std::string_view, 4> kMembers{"Star_1", "Star_2", "Star_3", "Level_Bonus"};

// A member that is no number reads as 0, as a missing one does.
int intMember(const nlohmann::json& level, std::string_view key) {
  if (!level.is_object()) {
    return 0;
  }
  const auto found = level.find(key);
  if (found == level.end() || !found->is_number()) {
    return 0;
  }
  // A coin count beyond an int (a broken or hostile table) is held at the int's bounds; a
  // plain conversion of such a number is undefined.
  const double value = found->get<double>();
  // Infinity and NaN are turned away first, since clamping would let NaN through to the
  // conversion.
  if (!std::isfinite(value)) {
    return 0;
  }
  // The fraction is dropped, so 2.9 reads as 2, and 3000000000 reads as 2147483647.
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// A missing, non-numeric or non-finite version counts as 0, so such a table is imported only while
// the stored version is not above 0.
float versionOf(const nlohmann::json& table) {
  const auto found = table.find("Version");
  if (found == table.end() || !found->is_number()) {
    return 0.0f;
  }
  const double version = found->get<double>();
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::isfinite(version) ? static_cast<float>(std::clamp(version, -kLargest, kLargest))
                                : 0.0f;
}

// Builds all four columns before storing any. Levels are looked up by the text of their number, so
// "1" fills entry 0 and, for 100 levels, "100" fills entry 99. Nothing is saved here; the caller
// decides when.
void writeArrays(const std::array<std::string_view, 4>& keys, int levels,
                 const nlohmann::json& parsed) {
  std::array<std::vector<std::int32_t>, 4> columns;
  for (int level = 1; level <= levels; ++level) {
    const auto found = parsed.find(std::to_string(level));
    // A null value stands in for a level the table lacks; intMember reads 0 from it, which keeps
    // the later entries at their places.
    const nlohmann::json empty;
    const nlohmann::json& entry = found != parsed.end() ? *found : empty;
    for (std::size_t k = 0; k < kMembers.size(); ++k) {
      columns[k].push_back(intMember(entry, kMembers[k]));
    }
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    Prefs::arrays().setIntArray(keys[k], columns[k]);
  }
}

struct Download {
  bool done = false;
  platform::HttpResponse response;
};

// Starts a GET whose result lands in the returned record, which outlives the component.
std::shared_ptr<Download> fetch(const std::string& url) {
  // Shared with the callback, so a reply that arrives after the coroutine is gone still has a
  // record to write to.
  auto result = std::make_shared<Download>();
  platform::HttpClient* http = platformServices().http;
  if (http == nullptr) {
    // Marked as finished at once, because a waiter polls `done` and would otherwise never go on.
    result->done = true;
    result->response.error = "no network client";
    return result;
  }
  http->get(url, [result](const platform::HttpResponse& response) {
    // The response is stored before `done` is set, so whoever sees `done` finds the reply
    // complete.
    result->response = response;
    result->done = true;
  });
  return result;
}

// The body of a finished download when it is a JSON object; otherwise the download failed.
std::optional<std::string> objectBody(const Download& download) {
  if (!download.response.ok) {
    spdlog::error("ERROR: {}", download.response.error);
    return std::nullopt;
  }
  if (!LoadDynamicData::ParseTable(download.response.body)) {
    spdlog::error("ERROR: the reply is not a JSON object");
    return std::nullopt;
  }
  return download.response.body;
}

}  // namespace

// The row order must agree with kPravelTable, kMissionTable and kNightTable, which also index
// `texts`. The array is built once, so the address of a row stays the same, and ImportTable relies
// on that to recognise the lessons.
const std::array<RewardTable, LoadDynamicData::kTables>& LoadDynamicData::Tables() {
  static const std::array<RewardTable, kTables> tables{{
      {"lessons",
       "tables/Pravel_Level_Data_QX_Android_1_7.json",
       &Zel::CityDrivingDynamicLevelDataURL,
       "city_driving_dynamic_level_data_url",
       &Zel::dynamicVersionCityDriving,
       {"city_driving_star_1", "city_driving_star_2", "city_driving_star_3", "city_driving_bonus"},
       kLessons},
      {"challenges",
       "tables/Mission_Level_Data_QX_Android_1_7.json",
       &Zel::MissionDynamicLevelDataURL,
       "mission_dynamic_level_data_url",
       &Zel::dynamicVersionMission,
       {"mission_star_1", "mission_star_2", "mission_star_3", "mission_bonus"},
       kChallenges},
      {"night",
       "tables/Night_Level_Data_QX_Android_1_7.json",
       &Zel::NightDynamicLevelDataURL,
       "night_dynamic_level_data_url",
       &Zel::dynamicVersionNight,
       {"night_star_1", "night_star_2", "night_star_3", "night_bonus"},
       kNights},
  }};
  return tables;
}

const std::array<MirroredTable, 2>& LoadDynamicData::SeasonTables() {
  static const std::array<MirroredTable, 2> seasons{{
      {&Zel::dynamicVersionFog, {"fog_star_1", "fog_star_2", "fog_star_3", "fog_bonus"}},
      {&Zel::dynamicVersionSnow, {"snow_star_1", "snow_star_2", "snow_star_3", "snow_bonus"}},
  }};
  return seasons;
}

LoadDynamicData::~LoadDynamicData() {
  engine::releaseKeptSingle(*this, dynamicData);
}

void LoadDynamicData::awake() {
  engine::claimKeptSingle(*this, dynamicData);
}

void LoadDynamicData::start() {
  // A duplicate that lost the claim in awake does nothing, and neither does a new instance once an
  // online pass has completed in this run.
  if (dynamicData != this || Zel::run.isLevelDynamicDataLoaded) {
    return;
  }
  const PlatformServices& services = platformServices();
  const bool online = services.device.online && services.http != nullptr;
  // The built-in tables go first, so values are in place while the downloads run and also when
  // they fail.
  LoadValuesOffline();
  if (online) {
    startRoutine(LoadValuesOnline());
  }
}

std::string LoadDynamicData::ShippedText(const std::filesystem::path& assetDir,
                                         const RewardTable& table) {
  std::ifstream file(assetDir / table.shippedFile, std::ios::binary);
  if (!file) {
    spdlog::error("the built-in {} table {} cannot be read", table.name, table.shippedFile);
    // An empty text is no JSON object, so populateValues skips the table and the stored arrays
    // stay.
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void LoadDynamicData::LoadValuesOffline() {
  for (int i = 0; i < kTables; ++i) {
    texts[static_cast<std::size_t>(i)] =
        ShippedText(assetDir, Tables()[static_cast<std::size_t>(i)]);
  }
  populateValues();
}

std::optional<nlohmann::json> LoadDynamicData::ParseTable(std::string_view text) {
  // Size and depth are checked before parsing, so a hostile table cannot stall a frame.
  std::optional<nlohmann::json> parsed = ParseReply(text);
  if (!parsed || !parsed->is_object()) {
    return std::nullopt;
  }
  return parsed;
}

bool LoadDynamicData::ImportTable(const RewardTable& table, const nlohmann::json& parsed) {
  const float version = versionOf(parsed);
  // An equal version is imported again: with 1.5 stored, 1.5 and 1.6 pass and 1.4 is refused.
  if (version < table.version->get()) {
    return false;
  }
  writeArrays(table.arrays, table.levels, parsed);
  table.version->write(version);
  // Compared by address, so the seasons are filled only when the caller passes the row from
  // Tables() itself, not a copy of it.
  if (&table == &Tables()[kPravelTable]) {
    for (const MirroredTable& season : SeasonTables()) {
      // Each season has its own stored version, so one can take the table while the other keeps
      // newer values. The lessons' level count applies to both.
      if (version >= season.version->get()) {
        writeArrays(season.arrays, table.levels, parsed);
        season.version->write(version);
      }
    }
  }
  // The version and the arrays it names become durable together.
  Prefs::save();
  return true;
}

void LoadDynamicData::populateValues() {
  for (int i = 0; i < kTables; ++i) {
    const RewardTable& table = Tables()[static_cast<std::size_t>(i)];
    const auto parsed = ParseTable(texts[static_cast<std::size_t>(i)]);
    if (!parsed) {
      spdlog::error("the {} table is not a JSON object; the stored one stays", table.name);
      // One unreadable table does not hold back the others.
      continue;
    }
    ImportTable(table, *parsed);
  }
}

void LoadDynamicData::loadTargets(int table) {
  const auto at = static_cast<std::size_t>(table);
  // The version is neither compared nor written, and a text that is no JSON object leaves the
  // arrays as they are.
  if (const auto parsed = ParseTable(texts[at])) {
    writeArrays(Tables()[at].arrays, Tables()[at].levels, *parsed);
  }
}

void LoadDynamicData::takeAddresses(const nlohmann::json& reply) {
  // Stays null unless both "result" and "extras" are objects; then no address changes and the
  // downloads use those stored earlier.
  const nlohmann::json* extras = nullptr;
  const auto result = reply.find("result");
  if (result != reply.end() && result->is_object()) {
    const auto found = result->find("extras");
    if (found != result->end() && found->is_object()) {
      extras = &*found;
    }
  }
  for (const RewardTable& table : Tables()) {
    if (extras == nullptr) {
      return;
    }
    const auto address = extras->find(table.remoteKey);
    // A reply without the key keeps the address stored before.
    if (address != extras->end() && address->is_string()) {
      table.url->set(address->get<std::string>());
    }
  }
}

engine::Routine LoadDynamicData::LoadValuesOnline() {
  auto init = fetch(Zel::run.dynamicDataLink);
  // Named awaiters: the compiler mishandles temporaries with captures inside co_await.
  engine::WaitUntil initDone{[init] { return init->done; }};
  co_await initDone;
  if (auto body = objectBody(*init)) {
    initText = *body;
  }
  // A failed request leaves initText alone, so a reply kept from an earlier pass would still be
  // used; with none, the pass ends and the loaded flag stays false.
  if (initText.empty()) {
    co_return;
  }
  // The dereference holds because initText is filled only with a body that objectBody has already
  // parsed as an object. The addresses must be stored before fetchTables reads them.
  takeAddresses(*ParseTable(initText));
  co_await fetchTables();
  populateValues();
  // Set even when single tables failed, as their built-in copies were used instead.
  Zel::run.isLevelDynamicDataLoaded = true;
}

engine::Routine LoadDynamicData::fetchTables() {
  std::array<std::shared_ptr<Download>, kTables> downloads;
  // All requests are started before the first wait, so the transfers can overlap; the second loop
  // only collects the results in table order.
  for (int i = 0; i < kTables; ++i) {
    downloads[static_cast<std::size_t>(i)] =
        fetch(Tables()[static_cast<std::size_t>(i)].url->get());
  }
  for (int i = 0; i < kTables; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto download = downloads[at];
    engine::WaitUntil done{[download] { return download->done; }};
    co_await done;
    // A failed table falls back to its built-in copy; the others keep their downloads.
    texts[at] = objectBody(*download).value_or(ShippedText(assetDir, Tables()[at]));
  }
}

}  // namespace game

#pragma once
// The level reward tables: what each level pays for its first, second and third star and the
// bonus paid per star. Built-in copies ship under assets/tables/; at each launch they are
// imported, and when the device is online the current tables are downloaded from the addresses
// of the init reply and imported too. A table is imported when its version is not older than
// the stored one; its arrays and its version are saved together, so a kill never leaves a
// version without the arrays it names.
//
// A persistent service: the first instance is kept as LoadDynamicData::dynamicData, a later
// duplicate destroys its own object.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "game/state/setting.h"

namespace game {

// One reward table: its shipped file, where it is downloaded from, its stored version and the
// four arrays it fills (entry i for level i + 1).
struct RewardTable {
  std::string_view name;         // for the log
  std::string_view shippedFile;  // under the asset folder
  const Setting<std::string>* url;
  std::string_view remoteKey;  // member of the init reply's "result"."extras"
  const Setting<float>* version;
  std::array<std::string_view, 4> arrays;  // star 1, star 2, star 3, bonus
  int levels;
};

// The fog and snow levels pay what the lesson of the same number pays: the lessons' table is
// stored under their keys as well, with its version.
struct MirroredTable {
  const Setting<float>* version;
  std::array<std::string_view, 4> arrays;
};

class LoadDynamicData : public engine::Component {
 public:
  static constexpr int kPravelTable = 0;
  static constexpr int kMissionTable = 1;
  static constexpr int kNightTable = 2;
  static constexpr int kTables = 3;
  static const std::array<RewardTable, kTables>& Tables();
  static const std::array<MirroredTable, 2>& SeasonTables();

  static inline LoadDynamicData* dynamicData = nullptr;

  ~LoadDynamicData() override;

  // Where the shipped tables are read from; the scene sets it.
  std::filesystem::path assetDir;

  void awake() override;
  void start() override;

  void LoadValuesOffline();
  engine::Routine LoadValuesOnline();
  // Imports every current text whose version is not older than the stored one.
  void populateValues();
  // Rebuild the four stored arrays of one table from its current text, whatever its version.
  // Written without a save: they become durable with the next save.
  void loadTargetsCityDriving() { loadTargets(kPravelTable); }
  void loadTargetsMission() { loadTargets(kMissionTable); }
  void loadTargetsNight() { loadTargets(kNightTable); }

  // Parses a table text; nullopt unless it is a JSON object.
  static std::optional<nlohmann::json> ParseTable(std::string_view text);
  // Imports one parsed table when its version allows; true when it was imported.
  static bool ImportTable(const RewardTable& table, const nlohmann::json& parsed);
  static std::string ShippedText(const std::filesystem::path& assetDir, const RewardTable& table);

  std::array<std::string, kTables> texts;  // the latest text of each table
  std::string initText;                    // the init reply of the last good pass

 private:
  engine::Routine fetchTables();
  void loadTargets(int table);
  void takeAddresses(const nlohmann::json& reply);
};

}  // namespace game

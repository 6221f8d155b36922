#pragma once
// The settings store on disk: SQLite at DIR/settings.db, table settings(key TEXT PRIMARY KEY,
// value).
//
// The SQLite type of a value tells its kind: INTEGER is an int32, REAL a float, TEXT a text.
// All rows are loaded into memory on open and read from there. Writes mark keys dirty; save()
// writes only the dirty keys (and removals) in one transaction with cached prepared statements.
//
// Durability: WAL journal with synchronous=NORMAL. A save is complete in the WAL file when
// COMMIT returns, so killing the process at any moment (kill -9, crash) loses nothing saved.
// A power cut may lose the last few saves but never leaves a half-written or damaged store.
// synchronous=FULL would add an fsync per save (milliseconds on a phone's flash) for that last
// case only; Options::fullSync turns it on if ever wanted.
//
// A damaged file (not a database, or failing PRAGMA quick_check) is renamed to
// settings.db.damaged-<UTC timestamp> (never overwritten or deleted) and a fresh store starts.
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/opened.h"
#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteSettingsStore : public SettingsStore {
 public:
  struct Options {
    bool fullSync = false;  // synchronous=FULL instead of NORMAL
  };

  static constexpr const char* kFileName = "settings.db";

  // Opens or creates DIR/settings.db. An error text (never an exception) when the folder is
  // unusable; a damaged file is moved aside and a fresh store is opened instead.
  static Opened<SqliteSettingsStore> open(const std::filesystem::path& dir);
  static Opened<SqliteSettingsStore> open(const std::filesystem::path& dir, Options options);

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  std::optional<SettingValue> get(std::string_view key) const override;
  void set(std::string_view key, SettingValue value) override;
  void remove(std::string_view key) override;
  bool save() override;

  // True when the file found on open was damaged and moved aside; damagedFilePath() names it.
  bool recoveredFromDamage() const { return !damagedPath_.empty(); }
  const std::filesystem::path& damagedFilePath() const { return damagedPath_; }
  const std::filesystem::path& path() const { return path_; }
  std::size_t pendingCount() const { return dirty_.size(); }
  std::size_t size() const { return values_.size(); }
  const std::string& lastError() const { return lastError_; }

 private:
  SqliteSettingsStore() = default;
  std::string openDatabase(const Options& options);  // error text or empty
  std::string loadAll();
  void closeDatabase();
  bool writeDirty(std::string& error);

  std::filesystem::path path_;
  std::filesystem::path damagedPath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::map<std::string, SettingValue, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // changed or removed since the last good save
  std::string lastError_;
};

}  // namespace platform

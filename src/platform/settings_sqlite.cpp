/*
 * Keeps settings in an SQLite table with a full copy in memory. Opening checks the file, loads its
 * rows into values_ and prepares the statements used for saving; a damaged file is moved aside and
 * a fresh one is tried once. After that get() reads memory only, while set() and remove() change
 * memory and note the key in dirty_. Nothing reaches the disk until save() writes the noted keys
 * in one transaction, and the destructor does not save.
 */
#include "platform/settings_sqlite.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Extended codes carry the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool isDamageCode(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

// A name beside the settings file that does not exist yet, so nothing is ever overwritten.
fs::path freeDamagedName(const fs::path& file) {
  std::string base = file.string() + ".damaged-" + utcStamp();
  fs::path candidate = base;
  std::error_code ec;
  // Two damaged files within one second share a stamp, so the second gets "-2". The "-wal" name is
  // tested too because the journal moves along under the same base.
  for (int n = 2; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// Holds a wider stored integer at the nearest limit: 3000000000 reads as 2147483647. The row
// itself stays as it is until the key is saved again.
std::int32_t clampToInt32(sqlite3_int64 v) {
  if (v > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Converting a double outside float's range is undefined in C++, so finite values stop at the
// limit (1e300 becomes FLT_MAX), while infinities and NaN are carried over as such.
float toFloat(double v) {
  if (std::isnan(v))
    return std::numeric_limits<float>::quiet_NaN();
  if (v > FLT_MAX)
    return std::isinf(v) ? std::numeric_limits<float>::infinity() : FLT_MAX;
  if (v < -FLT_MAX)
    return std::isinf(v) ? -std::numeric_limits<float>::infinity() : -FLT_MAX;
  return static_cast<float>(v);
}

struct Failure {
  std::string text;
  bool damaged = false;
};

}  // namespace

Opened<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& dir) {
  return open(dir, Options{});
}

Opened<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& dir, Options options) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) {
    return Opened<SqliteSettingsStore>::failure("The settings folder " + dir.string() +
                                                " does not exist or is not a folder.");
  }
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
  store->path_ = dir / kFileName;

  std::string error = store->openDatabase(options);
  // The prefix is how openDatabase() tells damage from other trouble. A locked or unreadable file
  // lacks it and is left in place.
  if (error.rfind("damaged:", 0) == 0) {
    // Move the damaged file (and its journal files) aside and start afresh.
    store->closeDatabase();
    fs::path aside = freeDamagedName(store->path_);
    fs::rename(store->path_, aside, ec);
    if (ec) {
      return Opened<SqliteSettingsStore>::failure(
          "The settings file " + store->path_.string() +
          " is damaged and could not be moved aside: " + ec.message());
    }
    // SQLite finds its journal by name, so an old "-wal" left here would sit beside the fresh
    // database. Closing may already have removed these files, hence the test.
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = store->path_.string() + suffix;
      if (fs::exists(side, ec)) {
        fs::rename(side, aside.string() + suffix, ec);
      }
    }
    spdlog::error(
        "Settings: the file {} was damaged ({}); it was moved to {} and a fresh store "
        "was started.",
        store->path_.string(), error.substr(8), aside.string());
    store->damagedPath_ = aside;
    store->values_.clear();
    // Second and last try: damage reported again becomes an ordinary failure, with the 8
    // characters of "damaged:" cut off.
    error = store->openDatabase(options);
    if (error.rfind("damaged:", 0) == 0) {
      error = error.substr(8);
    }
  }
  if (!error.empty()) {
    store->closeDatabase();
    return Opened<SqliteSettingsStore>::failure("Could not open the settings file " +
                                                store->path_.string() + ": " + error);
  }
  return Opened<SqliteSettingsStore>{std::move(store), {}};
}

SqliteSettingsStore::~SqliteSettingsStore() {
  closeDatabase();
}

void SqliteSettingsStore::closeDatabase() {
  // Finalising a null statement does nothing, so this also works after an open that stopped
  // halfway. Clearing the pointers lets openDatabase() run again on the same object.
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &delete_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

// Returns "" on success, "damaged:<why>" when the file is damaged, else the reason.
std::string SqliteSettingsStore::openDatabase(const Options& options) {
  // NOMUTEX leaves out the connection's own locking, so two threads must not use one store at the
  // same time.
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually supplies a handle even when opening fails, and it still has to be closed;
    // open() does that through closeDatabase().
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return isDamageCode(rc) ? "damaged:" + why : why;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to 2000 ms for another connection's lock before giving up as busy.
  sqlite3_busy_timeout(db_, 2000);

  auto fail = [&](int code) -> std::string {
    std::string why = sqlite3_errmsg(db_);
    return isDamageCode(code) ? "damaged:" + why : why;
  };

  // quick_check first: it reads every page and fails on a file that is not a database.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(check);
    return fail(rc);
  }
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  }
  int stepRc = rc;
  sqlite3_finalize(check);
  if (stepRc != SQLITE_ROW) {
    return fail(stepRc);
  }
  // A sound file gives the single row "ok"; otherwise the first row describes a problem, and its
  // first line, at most 160 bytes, goes into the message.
  if (verdict != "ok") {
    std::string first = verdict.substr(0, verdict.find('\n'));
    if (first.size() > 160)
      first = first.substr(0, 160) + "...";
    return "damaged:quick_check says: " + first;
  }

  // In WAL mode FULL syncs the log at every commit. NORMAL leaves that to checkpoints, so a power
  // cut can lose the latest saves but does not break the file.
  std::string sync = options.fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  // The value column has no declared type, so SQLite keeps each value as it was bound: the text
  // "12" stays text, and loadAll() can tell the types apart.
  for (const std::string& sql :
       {std::string("PRAGMA journal_mode=WAL"), sync,
        std::string("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)")}) {
    char* message = nullptr;
    rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
      return fail(rc);
    }
  }
  std::string loadError = loadAll();
  if (!loadError.empty()) {
    return loadError;
  }

  struct Statement {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  // Prepared last, because the upsert and the delete need the table to exist. BEGIN IMMEDIATE
  // takes the write lock at once, so a competing writer shows up before any row is changed.
  for (const Statement& wanted : {
           Statement{&begin_, "BEGIN IMMEDIATE"},
           Statement{&commit_, "COMMIT"},
           Statement{&rollback_, "ROLLBACK"},
           Statement{&upsert_,
                     "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
           Statement{&delete_, "DELETE FROM settings WHERE key = ?1"},
       }) {
    rc = sqlite3_prepare_v3(db_, wanted.sql, -1, SQLITE_PREPARE_PERSISTENT, wanted.stmt, nullptr);
    if (rc != SQLITE_OK) {
      return fail(rc);
    }
  }
  return {};
}

std::string SqliteSettingsStore::loadAll() {
  sqlite3_stmt* select = nullptr;
  // CREATE TABLE IF NOT EXISTS leaves an existing table alone, so missing columns are noticed
  // here.
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    // A settings table of another shape: keep the file for a person to look at, start afresh.
    std::string why = std::string("damaged:") + sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    return why;
  }
  values_.clear();
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(select, 0);
    // SQLite allows NULL in a text primary key; such a row has no name to be read by.
    if (!keyText) {
      continue;
    }
    // The length is asked for after the text, as SQLite advises, and keeps any NUL inside the key.
    std::string key(reinterpret_cast<const char*>(keyText),
                    static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER:
        values_.insert_or_assign(std::move(key), clampToInt32(sqlite3_column_int64(select, 1)));
        break;
      case SQLITE_FLOAT:
        values_.insert_or_assign(std::move(key), toFloat(sqlite3_column_double(select, 1)));
        break;
      case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(select, 1);
        std::string value(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        values_.insert_or_assign(std::move(key), std::move(value));
        break;
      }
      default:  // BLOB or NULL: counts as missing
        break;
    }
  }
  std::string why;
  // The loop also ends on an error, so only SQLITE_DONE means that every row was seen.
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    if (isDamageCode(rc))
      why = "damaged:" + why;
  }
  sqlite3_finalize(select);
  return why;
}

std::optional<SettingValue> SqliteSettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void SqliteSettingsStore::set(std::string_view key, SettingValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // The comparison covers the type as well: the integer 1 and the float 1.0 differ and are
    // written. An equal value causes no write.
    if (it->second == value) {
      return;
    }
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  // Only the key is noted. Setting it to 1, 2 and 3 before a save writes one row, holding 3.
  if (dirty_.find(key) == dirty_.end()) {
    dirty_.emplace(key);
  }
}

void SqliteSettingsStore::remove(std::string_view key) {
  // Removing a key that reads as missing still deletes its row: it may hold a blob or a null.
  auto it = values_.find(key);
  if (it != values_.end()) {
    values_.erase(it);
  }
  if (dirty_.find(key) == dirty_.end()) {
    dirty_.emplace(key);
  }
}

// Writes each noted key as it stands in values_: present means upsert, absent means delete. On
// failure it leaves dirty_ alone and may leave the transaction open; save() deals with both.
bool SqliteSettingsStore::writeDirty(std::string& error) {
  auto failed = [&](sqlite3_stmt* stmt) {
    error = sqlite3_errmsg(db_);
    if (stmt)
      sqlite3_reset(stmt);
    return false;
  };
  if (sqlite3_step(begin_) != SQLITE_DONE)
    return failed(begin_);
  sqlite3_reset(begin_);
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    if (it == values_.end()) {
      // SQLITE_STATIC makes no copy, so the key must stay alive and unchanged through the step;
      // the binding is cleared right after it.
      sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      int rc = sqlite3_step(delete_);
      sqlite3_clear_bindings(delete_);
      if (rc != SQLITE_DONE)
        return failed(delete_);
      sqlite3_reset(delete_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const SettingValue& value = it->second;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int64(upsert_, 2, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      // Every float fits a double exactly, so toFloat() gives back the same number at the next
      // load.
      sqlite3_bind_double(upsert_, 2, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE)
      return failed(upsert_);
    sqlite3_reset(upsert_);
  }
  if (sqlite3_step(commit_) != SQLITE_DONE)
    return failed(commit_);
  sqlite3_reset(commit_);
  return true;
}

bool SqliteSettingsStore::save() {
  if (dirty_.empty()) {
    return true;
  }
  if (!db_) {
    lastError_ = "the settings file is not open";
    spdlog::error("Settings: could not save {} changes to {}: {}.", dirty_.size(), path_.string(),
                  lastError_);
    return false;
  }
  std::string error;
  if (writeDirty(error)) {
    // Forgotten only after the commit has succeeded, so a failed save keeps its full list for the
    // next one.
    dirty_.clear();
    lastError_.clear();
    return true;
  }
  // Whatever was written of this transaction is undone; the earlier save stays whole.
  if (!sqlite3_get_autocommit(db_)) {
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
    // back by itself, a ROLLBACK would only give another error.
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  lastError_ = error;
  spdlog::error(
      "Settings: could not save {} changes to {}: {}. They are kept and will be tried "
      "again at the next save.",
      dirty_.size(), path_.string(), error);
  return false;
}

}  // namespace platform

/*
 * Tests a key-value settings store kept in a SQLite file named settings.db. Most tests change
 * values through the store, save, close it, and then reopen the folder or query the file with raw
 * SQLite, so that what reached the disk is checked apart from what is in memory. Others damage the
 * file, block the folder, kill a process during its saves or make writes fail, and check what
 * survives. Changes stay pending in memory until save() succeeds, and much of what follows turns
 * on that rule.
 */
#include "platform/settings_sqlite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "temp_dir.h"

namespace fs = std::filesystem;
using platform::SqliteSettingsStore;

namespace {

// Returns a value, so it cannot use ASSERT_ macros, which need a void function. A failed open is
// recorded as a test failure and the caller still receives whatever value came back, which is why
// some tests assert on the pointer first.
std::unique_ptr<SqliteSettingsStore> openOrFail(const fs::path& dir) {
  auto opened = SqliteSettingsStore::open(dir);
  EXPECT_TRUE(opened.ok()) << opened.error;
  return std::move(opened.value);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The SQLite type name of a key's value, read straight from the file.
std::string storedType(const fs::path& db, const std::string& key) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(handle, "SELECT typeof(value) FROM settings WHERE key = ?1", -1, &stmt,
                     nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  // Stays when no row matches. A row holding NULL would give "null" instead, so a deleted row and
  // an empty value can be told apart.
  std::string type = "missing";
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return type;
}

// Changes the file behind the store's back, with SQL the store itself would not issue. A void
// function, so that ASSERT_EQ can stop it before a failed handle is used.
void execSql(const fs::path& db, const char* sql) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(handle);
}

}  // namespace

TEST(SqliteSettings, RoundTripOfAllThreeKinds) {
  kbtest::TempDir dir;
  auto store = openOrFail(dir.path());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->recoveredFromDamage());
  // The smallest int, written as a subtraction because 2147483648 does not fit in an int and so
  // cannot simply be negated as one.
  store->setInt("coins", -2147483647 - 1);
  store->setFloat("volume", 0.3f);
  store->setString("name", "小明 Kerb\n'quote'");
  EXPECT_EQ(store->getInt("coins"), -2147483647 - 1);
  EXPECT_EQ(store->pendingCount(), 3u);
  ASSERT_TRUE(store->save());
  EXPECT_EQ(store->pendingCount(), 0u);
  // Destroys the store first, so the checks below see the file and not values held in memory.
  store.reset();

  EXPECT_EQ(storedType(dir / "settings.db", "coins"), "integer");
  EXPECT_EQ(storedType(dir / "settings.db", "volume"), "real");
  EXPECT_EQ(storedType(dir / "settings.db", "name"), "text");

  store = openOrFail(dir.path());
  EXPECT_EQ(store->getInt("coins"), -2147483647 - 1);
  EXPECT_EQ(store->getFloat("volume"), 0.3f);  // exact: float -> REAL -> float
  EXPECT_EQ(store->getString("name"), "小明 Kerb\n'quote'");
  EXPECT_EQ(store->getInt("volume", 7), 7);  // another kind reads as the fallback
  EXPECT_FALSE(store->has("missing"));
}

TEST(SqliteSettings, KindReplacementAndRemoval) {
  kbtest::TempDir dir;
  auto store = openOrFail(dir.path());
  store->setInt("k", 5);
  ASSERT_TRUE(store->save());
  // The same key changes kind between saves. The row must take the new storage type as well as the
  // new value, which the typeof query on the file confirms.
  store->setFloat("k", 1.5f);
  ASSERT_TRUE(store->save());
  EXPECT_EQ(storedType(dir / "settings.db", "k"), "real");
  store->setString("k", "five");
  store->setInt("gone", 1);
  ASSERT_TRUE(store->save());
  store->remove("gone");
  ASSERT_TRUE(store->save());
  store.reset();

  store = openOrFail(dir.path());
  EXPECT_EQ(store->getString("k"), "five");
  // The key now holds a string, so asking for a float gives the caller's fallback and no
  // conversion of "five".
  EXPECT_EQ(store->getFloat("k", -1.0f), -1.0f);
  EXPECT_FALSE(store->has("gone"));
  EXPECT_EQ(storedType(dir / "settings.db", "gone"), "missing");
}

TEST(SqliteSettings, UnsavedChangesAreNotWrittenAndSaveWritesOnlyDirtyKeys) {
  kbtest::TempDir dir;
  {
    auto store = openOrFail(dir.path());
    for (int i = 0; i < 50; ++i)
      store->setInt("key" + std::to_string(i), i);
    ASSERT_TRUE(store->save());
    store->setInt("key3", 333);
    // The loop already saved 4 under key4, so only key3 counts as pending.
    store->setInt("key4", 4);  // same value: not a change
    EXPECT_EQ(store->pendingCount(), 1u);
    store->setInt("unsaved", 1);
  }
  // The first store was destroyed with key3 = 333 and "unsaved" still pending. Reading 3 here
  // shows that destruction does not save by itself.
  auto store = openOrFail(dir.path());
  EXPECT_EQ(store->getInt("key3"), 3);
  EXPECT_FALSE(store->has("unsaved"));
  EXPECT_EQ(store->size(), 50u);
}

TEST(SqliteSettings, WalJournalMode) {
  kbtest::TempDir dir;
  auto store = openOrFail(dir.path());
  store->setInt("a", 1);
  ASSERT_TRUE(store->save());
  // WAL mode is recorded in the database file, so a separate connection that never asks for it
  // still reports it.
  sqlite3* handle = nullptr;
  sqlite3_open((dir / "settings.db").c_str(), &handle);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(handle, "PRAGMA journal_mode", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
}

TEST(SqliteSettings, ValuesOfAWrongTypeAreReadDefensively) {
  kbtest::TempDir dir;
  {
    auto store = openOrFail(dir.path());
    store->setInt("seed", 1);
    ASSERT_TRUE(store->save());
  }
  // The store is closed by now, and these rows have types or sizes its setters do not produce. The
  // two large integers are plus and minus 2 to the 40th, far outside int, and must read as the
  // nearest int limit. 1e300 is beyond float, so the check only asks for something above 1e38,
  // which both the largest float and infinity satisfy.
  execSql(dir / "settings.db",
          "INSERT INTO settings VALUES('blob', x'0102'), ('null', NULL), "
          "('huge', 1099511627776), ('tiny', -1099511627776), ('real', 2.5), "
          "('text', 'hi'), ('bigreal', 1e300)");
  auto store = openOrFail(dir.path());
  EXPECT_FALSE(store->has("blob"));
  EXPECT_FALSE(store->has("null"));
  EXPECT_EQ(store->getString("blob", "fallback"), "fallback");
  EXPECT_EQ(store->getInt("huge"), 2147483647);
  EXPECT_EQ(store->getInt("tiny"), -2147483647 - 1);
  EXPECT_EQ(store->getFloat("real"), 2.5f);
  EXPECT_EQ(store->getString("text"), "hi");
  EXPECT_GT(store->getFloat("bigreal"), 1e38f);
  // Removing a key that reads as missing deletes its row.
  store->remove("blob");
  ASSERT_TRUE(store->save());
  EXPECT_EQ(storedType(dir / "settings.db", "blob"), "missing");
}

TEST(SqliteSettings, ChildThatExitsWithoutClosingLosesNothingSaved) {
  kbtest::TempDir dir;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // Test macros in the child would record failures only in its own copy of the process, so it
  // reports through distinct exit codes that the parent checks.
  if (child == 0) {
    auto opened = SqliteSettingsStore::open(dir.path());
    if (!opened)
      _exit(2);
    for (int i = 0; i < 100; ++i)
      opened->setInt("k" + std::to_string(i), i * 7);
    opened->setString("text", "保存");
    if (!opened->save())
      _exit(3);
    opened->setInt("unsaved", 1);
    _exit(0);  // no destructor, no close, no checkpoint
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto store = openOrFail(dir.path());
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(store->getInt("k" + std::to_string(i), -1), i * 7);
  EXPECT_EQ(store->getString("text"), "保存");
  EXPECT_FALSE(store->has("unsaved"));
}

TEST(SqliteSettings, SigkillMidLoopLosesNothingSaved) {
  kbtest::TempDir dir;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Each side closes the pipe end it does not use. The child keeps only the write end, through
    // which it reports the index of each finished save.
    close(pipeFds[0]);
    auto opened = SqliteSettingsStore::open(dir.path());
    if (!opened)
      _exit(2);
    for (int i = 0; i < 100000; ++i) {
      opened->setInt("counter", i);
      // Each save carries the counter and one of 500 rotating keys, whose text follows from i. At
      // i = 527 it is key27 holding 100 times 'h', since 527 % 26 is 7. The parent can therefore
      // recompute the expected text from the counter alone.
      opened->setString("key" + std::to_string(i % 500), std::string(100, 'a' + i % 26));
      if (!opened->save())
        _exit(3);
      // Reported only after save() returned: the parent may rely on it.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i)
        _exit(4);
    }
    _exit(0);
  }
  // Needed for the reads below to end: a pipe reports end of file only when all its write ends are
  // closed, so a copy left open here would make the drain loop block forever after the child dies.
  close(pipeFds[1]);
  int lastSaved = -1;
  int value = 0;
  // Lets at least 300 saves finish before the kill, and stops early if the child ends and the pipe
  // closes.
  while (lastSaved < 300 && read(pipeFds[0], &value, sizeof value) == sizeof value) {
    lastSaved = value;
  }
  kill(child, SIGKILL);  // wherever it is: maybe in the middle of a commit
  // Drain what was reported before the kill landed.
  while (read(pipeFds[0], &value, sizeof value) == sizeof value)
    lastSaved = value;
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
  ASSERT_GE(lastSaved, 300);

  auto store = openOrFail(dir.path());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->recoveredFromDamage());
  int counter = store->getInt("counter", -1);
  // Every reported save is there; the one in flight may or may not be.
  EXPECT_GE(counter, lastSaved);
  // The child reports i before it starts saving i + 1, so at most one save can have been committed
  // without being reported.
  EXPECT_LE(counter, lastSaved + 1);
  // The last 500 indexes touch each key once, so none of them has been overwritten since. With
  // counter = 620 the range is 121 to 620, covering key121 to key499 and then key0 to key120.
  for (int i = std::max(0, counter - 499); i <= counter; ++i) {
    EXPECT_EQ(store->getString("key" + std::to_string(i % 500)), std::string(100, 'a' + i % 26));
  }
}

TEST(SqliteSettings, NotADatabaseIsMovedAsideAndAFreshStoreStarts) {
  kbtest::TempDir dir;
  std::string garbage(3000, 'x');
  // Replaces 20 bytes with 20, so the size stays 3000. The start is no longer filler but still not
  // the header a SQLite file begins with.
  garbage.replace(0, 20, "this is no database ");
  {
    std::ofstream out(dir / "settings.db", std::ios::binary);
    out << garbage;
  }
  auto store = openOrFail(dir.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->recoveredFromDamage());
  fs::path aside = store->damagedFilePath();
  EXPECT_EQ(aside.parent_path(), dir.path());
  EXPECT_TRUE(aside.filename().string().starts_with("settings.db.damaged-")) << aside;
  EXPECT_EQ(readFile(aside), garbage);  // moved, not rewritten
  EXPECT_EQ(store->size(), 0u);
  store->setInt("fresh", 1);
  ASSERT_TRUE(store->save());
  // The second open must find the fresh database healthy and leave the file set aside earlier
  // untouched.
  store.reset();
  store = openOrFail(dir.path());
  EXPECT_FALSE(store->recoveredFromDamage());
  EXPECT_EQ(store->getInt("fresh"), 1);
  EXPECT_EQ(readFile(aside), garbage);
}

TEST(SqliteSettings, CorruptPagesAreMovedAsideAndNeverOverwritten) {
  kbtest::TempDir dir;
  std::set<fs::path> asides;
  // The second round damages the fresh database that the first recovery left behind, so two
  // damaged files need names in the same folder.
  for (int round = 0; round < 2; ++round) {
    {
      auto store = openOrFail(dir.path());
      for (int i = 0; i < 400; ++i)
        store->setString("key" + std::to_string(i), std::string(200, 'v'));
      ASSERT_TRUE(store->save());
    }  // closing checkpoints the WAL into the file
    // With a log still present, SQLite could read intact copies of pages from it and the junk
    // written below might go unnoticed.
    ASSERT_FALSE(fs::exists(dir / "settings.db-wal"));
    {
      // Page 2 holds the settings table's root: make it nonsense.
      std::fstream file(dir / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(4096);
      std::string junk(4096, '\xEE');
      file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // Taken before the store opens the file, to prove that the file moved aside is byte for byte
    // the damaged one.
    std::string damaged = readFile(dir / "settings.db");
    auto store = openOrFail(dir.path());
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->recoveredFromDamage());
    EXPECT_EQ(readFile(store->damagedFilePath()), damaged);
    asides.insert(store->damagedFilePath());
    EXPECT_EQ(store->size(), 0u);
  }
  // Two recoveries within the same second got two names: nothing overwritten.
  EXPECT_EQ(asides.size(), 2u);
  for (const fs::path& p : asides)
    EXPECT_TRUE(fs::exists(p)) << p;
}

TEST(SqliteSettings, UnusableFolderGivesAnErrorText) {
  kbtest::TempDir dir;
  auto missing = SqliteSettingsStore::open(dir / "no-such-folder");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("no-such-folder"), std::string::npos) << missing.error;

  { std::ofstream(dir / "a-file") << "x"; }
  auto file = SqliteSettingsStore::open(dir / "a-file");
  EXPECT_FALSE(file.ok());
  EXPECT_FALSE(file.error.empty());

  // A folder in place of the journal: fails for root too.
  fs::create_directories(dir / "blocked" / "settings.db-wal");
  auto blocked = SqliteSettingsStore::open(dir / "blocked");
  EXPECT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error.find("settings.db"), std::string::npos) << blocked.error;
}

TEST(SqliteSettings, ReadOnlyFolderFailsToOpenForANonRootUser) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root writes into read-only folders; see FailedSave test";
  kbtest::TempDir dir;
  fs::create_directories(dir / "ro");
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  auto opened = SqliteSettingsStore::open(dir / "ro");
  EXPECT_FALSE(opened.ok());
  EXPECT_FALSE(opened.error.empty());
  // TempDir resets the permissions of its top folder only, so this subfolder gets its own back
  // here.
  fs::permissions(dir / "ro", fs::perms::owner_all);
}

// A failed save, as when the disk is full: RLIMIT_FSIZE = 0 makes every file write fail with
// EFBIG, for root too. Run in a child so the limit touches nothing else.
TEST(SqliteSettings, FailedSaveKeepsTheEarlierSaveAndRetriesLater) {
  kbtest::TempDir dir;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error that save() can report.
    signal(SIGXFSZ, SIG_IGN);
    auto opened = SqliteSettingsStore::open(dir.path());
    if (!opened)
      _exit(10);
    SqliteSettingsStore& store = *opened;
    store.setInt("a", 1);
    store.setString("s", "first");
    if (!store.save())
      _exit(11);

    store.setInt("a", 2);
    store.setInt("b", 3);
    store.remove("s");
    // Only the soft limit is 0. An unprivileged process may raise its soft limit up to the hard
    // one, so a low hard limit could not be undone afterwards.
    rlimit full{0, RLIM_INFINITY};
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    setrlimit(RLIMIT_FSIZE, &full);
    bool saved = store.save();
    // Trying again while writes still fail shows that a failed save neither drops the pending
    // changes nor reports success the next time.
    bool savedAgain = store.save();
    setrlimit(RLIMIT_FSIZE, &old);
    if (saved || savedAgain)
      _exit(12);
    // The three pending changes are the new a, the new b and the removal of s. A removal counts
    // like a write.
    if (store.pendingCount() != 3 || store.lastError().empty())
      _exit(13);
    // Reads follow the pending changes although none of them has reached the file.
    if (store.getInt("a") != 2 || store.getInt("b") != 3 || store.has("s"))
      _exit(14);

    // The file still holds the earlier save, whole.
    {
      // A second store on the same folder sees only committed data, while the first stays open
      // with its changes pending.
      auto other = SqliteSettingsStore::open(dir.path());
      if (!other)
        _exit(15);
      if (other->getInt("a") != 1 || other->has("b") || other->getString("s") != "first")
        _exit(16);
    }
    // No setter is called again, so the values the parent checks after reopening can come only
    // from the changes kept through the two failures.
    if (!store.save())
      _exit(17);  // the disk has room again
    if (store.pendingCount() != 0)
      _exit(18);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), 0) << "child check failed";
  auto store = openOrFail(dir.path());
  EXPECT_EQ(store->getInt("a"), 2);
  EXPECT_EQ(store->getInt("b"), 3);
  EXPECT_FALSE(store->has("s"));
}

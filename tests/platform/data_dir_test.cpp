/*
 * Checks how the data folder is chosen, created and reported, with a made-up environment and
 * temporary folders so that the real ones are not touched.
 */
#include "platform/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "temp_dir.h"

using platform::defaultDataDir;
using platform::resolveDataDir;

namespace {
// The returned function owns the map, so the pointers it hands out last as long as it does. An
// unset name gives null, as getenv does.
platform::EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}
}  // namespace

TEST(DataDir, DefaultFollowsXdgThenHome) {
  EXPECT_EQ(defaultDataDir(fakeEnv({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}})),
            "/x/data/kerbside");
  EXPECT_EQ(defaultDataDir(fakeEnv({{"HOME", "/home/p"}})), "/home/p/.local/share/kerbside");
  // A relative XDG_DATA_HOME is ignored, as if it were not set.
  EXPECT_EQ(defaultDataDir(fakeEnv({{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}})),
            "/home/p/.local/share/kerbside");
  EXPECT_EQ(defaultDataDir(fakeEnv({})), "");
}

TEST(DataDir, ExplicitFolderIsCreated) {
  kbtest::TempDir dir;
  // Neither "a" nor "b" exists yet, so both levels must be created.
  auto result = resolveDataDir((dir / "a" / "b").string(), fakeEnv({}));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.path, dir / "a" / "b");
  EXPECT_TRUE(std::filesystem::is_directory(result.path));
  // Nothing of the write check is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(result.path));
}

TEST(DataDir, DefaultFolderIsCreated) {
  kbtest::TempDir dir;
  auto result = resolveDataDir("", fakeEnv({{"XDG_DATA_HOME", dir.path().string()}}));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.path, dir / "kerbside");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "kerbside"));
}

TEST(DataDir, ErrorsAreTexts) {
  kbtest::TempDir dir;
  { std::ofstream(dir / "file") << "x"; }
  auto notFolder = resolveDataDir((dir / "file").string(), fakeEnv({}));
  EXPECT_FALSE(notFolder.ok());
  EXPECT_NE(notFolder.error.find("not a folder"), std::string::npos) << notFolder.error;

  // A folder cannot be made below a plain file; only the presence of an error text is checked, not
  // its wording.
  auto underFile = resolveDataDir((dir / "file" / "sub").string(), fakeEnv({}));
  EXPECT_FALSE(underFile.ok());
  EXPECT_FALSE(underFile.error.empty());

  // With no folder given and no variable to derive one from, the error must name the option that
  // helps.
  auto nothing = resolveDataDir("", fakeEnv({}));
  EXPECT_FALSE(nothing.ok());
  EXPECT_NE(nothing.error.find("--data-dir"), std::string::npos) << nothing.error;
}

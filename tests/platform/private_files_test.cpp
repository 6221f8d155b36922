/*
 * Exercises a store of named files inside one folder, using real files in a temporary folder. A
 * table fixes which names are accepted. Then the read, write, exists and remove calls are shown to
 * refuse a name that climbs out, to round-trip bytes unchanged, and to treat a symlink as absent.
 * Each test builds its own folder, so the tests share no state.
 */
#include "platform/private_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "temp_dir.h"

using platform::PrivateFiles;

TEST(PrivateFiles, NameRejectionTable) {
  struct Case {
    std::string name;
    bool valid;
  };
  // The names with a NUL pass an explicit length, because a plain literal would be cut at the NUL.
  // The 200 and 201 byte names pin the length limit from both sides.
  const Case cases[] = {
      {"", false},
      {"/", false},
      {"/etc/passwd", false},
      {"a/b", false},
      {"a\\b", false},
      {"\\", false},
      {"..", false},
      {".", false},
      {"../x", false},
      {".hidden", false},
      {std::string("a\0b", 3), false},
      {std::string("\0", 1), false},
      {"line\nbreak", false},
      {std::string(201, 'a'), false},
      {"replay.bin", true},
      {"save-1.json", true},
      {"a..b", true},
      {"存档.dat", true},
      {std::string(200, 'a'), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrivateFiles::isValidName(c.name), c.valid) << "name: '" << c.name << "'";
  }
}

TEST(PrivateFiles, InvalidNamesTouchNothing) {
  kbtest::TempDir dir;
  PrivateFiles files(dir / "files");
  { std::ofstream(dir / "outside.txt") << "keep"; }
  EXPECT_FALSE(files.writeAtomically("../outside.txt", "overwritten"));
  EXPECT_FALSE(files.read("../outside.txt").has_value());
  EXPECT_FALSE(files.exists("../outside.txt"));
  EXPECT_FALSE(files.remove("../outside.txt"));
  std::ifstream in(dir / "outside.txt");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep");
}

TEST(PrivateFiles, WriteReadReplaceRemove) {
  kbtest::TempDir dir;
  PrivateFiles files(dir / "files");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "files"));
  EXPECT_FALSE(files.exists("a.bin"));
  EXPECT_FALSE(files.read("a.bin").has_value());

  // Eight bytes: 3 + NUL + 3 + 0xff, so neither text handling nor NUL termination can pass
  // unnoticed.
  std::string bytes("one\0two\xff", 8);
  ASSERT_TRUE(files.writeAtomically("a.bin", bytes));
  EXPECT_TRUE(files.exists("a.bin"));
  EXPECT_EQ(files.read("a.bin"), bytes);
  ASSERT_TRUE(files.writeAtomically("a.bin", "second"));
  EXPECT_EQ(files.read("a.bin"), "second");
  ASSERT_TRUE(files.writeAtomically("empty", ""));
  // An empty optional never equals a string, so this also proves that an empty file differs from a
  // missing one.
  EXPECT_EQ(files.read("empty"), "");

  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "files"))
    ++entries;
  EXPECT_EQ(entries, 2);  // no temp files left behind

  EXPECT_TRUE(files.remove("a.bin"));
  EXPECT_FALSE(files.exists("a.bin"));
  EXPECT_FALSE(files.remove("a.bin"));
}

TEST(PrivateFiles, SymlinkOutOfTheFolderIsNotFollowed) {
  kbtest::TempDir dir;
  PrivateFiles files(dir / "files");
  { std::ofstream(dir / "secret") << "secret"; }
  // The target exists and is readable, so the refusals below come from the link itself.
  std::filesystem::create_symlink(dir / "secret", dir / "files" / "link");
  EXPECT_FALSE(files.read("link").has_value());
  EXPECT_FALSE(files.exists("link"));
}

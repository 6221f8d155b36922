/*
 * Gives a test a uniquely named folder when constructed and deletes it with its contents when
 * destroyed, so the object must outlive whatever uses the folder.
 */
#pragma once
// A fresh folder per test under $KB_TEST_TMP (set by ctest) or the system temp folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kbtest {

class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("KB_TEST_TMP");
    // An empty variable counts as unset.
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(root);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name) {
      // Parameterised tests have slashes in their names, which would otherwise read as subfolders.
      if (c == '/')
        c = '_';
    }
    std::string pattern = (root / (name + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, hence the writable buffer.
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : root / name;
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have made the folder read-only, which would block deletion. The error_code
    // overloads report failures without throwing from the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace kbtest

/*
 * Checks how arrays and booleans are packed into single values of a settings store and read back.
 * Writes are compared with the exact stored text, since values already saved must stay readable.
 * Bad values are put into the store directly, past the writer, and must read as empty with one
 * logged line. The log is watched by swapping spdlog's default logger for one that writes to
 * memory.
 */
#include "platform/array_prefs.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>

#include "platform/memory_settings_store.h"

namespace platform {
namespace {

// Catches the error lines of the array reads and writes for the duration of one test.
class LogCapture {
 public:
  // The logger in place is kept so that the destructor can put it back; captures may nest, as long
  // as the inner one ends first.
  LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLines)) {
    previous_ = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>("capture", sink_);
    // With the message alone in each line, tests can compare whole lines without a time or level.
    logger->set_pattern("%v");
    spdlog::set_default_logger(logger);
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }

  std::vector<std::string> lines() const {
    std::vector<std::string> lines = sink_->last_formatted();
    for (auto& line : lines) {
      // spdlog ends each formatted line with the platform's line end, which is one or two
      // characters.
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
      }
    }
    return lines;
  }

 private:
  // The ring drops its oldest line beyond this number.
  static constexpr std::size_t kLines = 16;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

class ArrayPrefsTest : public testing::Test {
 protected:
  MemorySettingsStore store;
  // Holds on to the store above, which must therefore be declared first.
  ArrayPrefs prefs{store};
  LogCapture log;

  std::string stored(std::string_view key) const { return store.getString(key); }
};

TEST_F(ArrayPrefsTest, WritesTheStoredFormatByteForByte) {
  struct IntCase {
    std::vector<std::int32_t> values;
    std::string text;  // Base64 of 01 0A 00 00 00 14 00 00 00 and so on
  };
  // A type byte 01, then four bytes a value, lowest byte first. No count is stored: it follows
  // from the length, so an empty array is the type byte alone.
  const std::vector<IntCase> ints = {
      {{10, 20}, "AQoAAAAUAAAA"},
      {{-1}, "Af////8="},
      {{}, "AQ=="},
  };
  for (const auto& c : ints) {
    prefs.setIntArray("k", c.values);
    EXPECT_EQ(stored("k"), c.text);
    EXPECT_EQ(prefs.getIntArray("k"), c.values) << c.text;
  }

  struct BoolCase {
    std::vector<bool> values;
    std::string text;
  };
  // Here a four-byte count follows the type byte, because the bits are padded to whole bytes and
  // their number could not be told from the length. Elements 0 and 2 set give 1 + 4 = 05.
  const std::vector<BoolCase> bools = {
      {{true, false, true}, "AgMAAAAF"},  // 02 03 00 00 00 05
      {{}, "AgAAAAA="},                   // 02 00 00 00 00
  };
  for (const auto& c : bools) {
    prefs.setBoolArray("k", c.values);
    EXPECT_EQ(stored("k"), c.text);
    EXPECT_EQ(prefs.getBoolArray("k"), c.values) << c.text;
  }

  struct StringCase {
    std::vector<std::string> values;
    std::string text;
  };
  // The Base64 part holds the type byte and one length byte per string; after the bar come the
  // texts with nothing between them. Lengths count UTF-16 units, so the emoji counts as 2 although
  // it is one character and four bytes.
  const std::vector<StringCase> strings = {
      {{"ab", "c"}, "AwIB|abc"},  // 03 02 01
      {{}, "Aw==|"},              // a "|" at position 4 is accepted
      {{"\xE4\xB8\xAD\xE6\x96\x87", "\xF0\x9F\x98\x80"},
       "AwIC|\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80"},
  };
  for (const auto& c : strings) {
    EXPECT_TRUE(prefs.setStringArray("k", c.values));
    EXPECT_EQ(stored("k"), c.text);
    EXPECT_EQ(prefs.getStringArray("k"), c.values) << c.text;
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ArrayPrefsTest, UnreadableValuesReadEmptyLogOneLineAndStayStored) {
  enum class Kind { kInt, kBool, kString };
  struct Case {
    Kind kind;
    std::string text;
    std::string line;
  };
  const std::string corrupt = "Corrupt preference file for k";
  // An integer block must be 1 + 4n bytes long, and that is checked before the type. So a 6-byte
  // boolean block is merely corrupt, while one of 9 bytes, 1 + 4 * 2, passes and is then reported
  // as the wrong type.
  const std::vector<Case> cases = {
      {Kind::kInt, "AQAAAA==", corrupt},  // 4 bytes: type and 3 more
      {Kind::kInt, "AgMAAAAF", corrupt},  // a 6-byte boolean block: length first
      {Kind::kInt, "AhkAAAAAAAAA", "k is not a Int32 array"},  // 9-byte boolean block
      {Kind::kInt, "", corrupt},
      {Kind::kInt, "not base64!", corrupt},
      {Kind::kInt, "AQ=A", corrupt},
      {Kind::kBool, "AQ==", corrupt},
      {Kind::kBool, "AQoAAAAUAAAA", "k is not a boolean array"},
      {Kind::kBool, "Av////8=", corrupt},  // count -1
      {Kind::kBool, "Av///38=", corrupt},  // count 2^31 - 1
      {Kind::kBool, "Ag@AAAAF", corrupt},
      {Kind::kString, "Aw==", corrupt},  // no bar
      {Kind::kString, "AQ|x", corrupt},  // bar below position 4
      {Kind::kString, "AQ==|", "k is not a string array"},
      {Kind::kString, "AwIB|ab", corrupt},  // the second string runs past the end
      {Kind::kString, "A*==|", corrupt},
      {Kind::kString, "AwE=|\xF0\x9F\x98\x80", corrupt},  // one unit of a surrogate pair
  };
  for (const auto& c : cases) {
    // Takes over from the fixture's capture for one round, so each case sees only its own line.
    LogCapture one;
    store.setString("k", c.text);
    // Starts at 1 so that the check for 0 passes only if a read really returned an empty array.
    std::size_t size = 1;
    switch (c.kind) {
      case Kind::kInt:
        size = prefs.getIntArray("k").size();
        break;
      case Kind::kBool:
        size = prefs.getBoolArray("k").size();
        break;
      case Kind::kString:
        size = prefs.getStringArray("k").size();
        break;
    }
    EXPECT_EQ(size, 0u) << c.text;
    EXPECT_EQ(one.lines(), std::vector<std::string>{c.line}) << c.text;
    // A failed read neither deletes nor rewrites the value.
    EXPECT_EQ(stored("k"), c.text);
  }
}

TEST_F(ArrayPrefsTest, AKeyOfAnotherKindIsCorruptAndAMissingKeyIsQuiet) {
  store.setInt("k", 5);
  EXPECT_TRUE(prefs.getIntArray("k").empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Corrupt preference file for k"});
  EXPECT_TRUE(prefs.getStringArray("missing").empty());
  EXPECT_TRUE(prefs.getBoolArray("missing").empty());
  // Still the one line from the integer under "k": the two missing keys added none.
  EXPECT_EQ(log.lines().size(), 1u);
}

// Ten elements need two bytes of bits and only one is stored. The first eight come from it, and
// the last two read false instead of making the whole value corrupt.
TEST_F(ArrayPrefsTest, BooleanElementsWithoutStoredBitsReadFalse) {
  store.setString("k", "AgoAAAD/");  // count 10, one byte of bits
  const std::vector<bool> expected = {true, true, true, true, true, true, true, true, false, false};
  EXPECT_EQ(prefs.getBoolArray("k"), expected);
}

TEST_F(ArrayPrefsTest, StringWritesRefuseLongOrAbsentEntriesAndKeepTheOldValue) {
  prefs.setStringArray("k", std::vector<std::string>{"old"});
  const std::string before = stored("k");

  // 255 is the most that one length byte can hold.
  EXPECT_TRUE(prefs.setStringArray("k2", std::vector<std::string>{std::string(255, 'x')}));
  EXPECT_EQ(prefs.getStringArray("k2"), std::vector<std::string>{std::string(255, 'x')});

  // One bad entry refuses the whole write; the good "ok" before it is not stored either.
  EXPECT_FALSE(prefs.setStringArray("k", std::vector<std::string>{"ok", std::string(256, 'x')}));
  EXPECT_EQ(log.lines().back(), "Strings cannot be longer than 255 characters when setting k");

  // Optional entries are the way to pass an absent string, which differs from an empty one.
  const std::vector<std::optional<std::string>> withAbsent = {"a", std::nullopt};
  EXPECT_FALSE(prefs.setStringArray("k", withAbsent));
  EXPECT_EQ(log.lines().back(), "Can't save null entries in the string array when setting k");
  EXPECT_EQ(stored("k"), before);

  // 128 Chinese characters are 128 units even though they take 384 bytes.
  std::string chinese;
  for (int i = 0; i < 128; ++i) {
    chinese += "\xE4\xB8\xAD";
  }
  // The limit applies to this number, not to the bytes, or this string would be refused.
  EXPECT_EQ(utf16Length(chinese), 128u);
  EXPECT_TRUE(prefs.setStringArray("k3", std::vector<std::string>{chinese}));
  EXPECT_EQ(prefs.getStringArray("k3"), std::vector<std::string>{chinese});
}

TEST_F(ArrayPrefsTest, ReadsWithDefaultFillOnlyAMissingKey) {
  EXPECT_EQ(prefs.getBoolArray("b", false, 49), std::vector<bool>(49, false));
  EXPECT_EQ(prefs.getIntArray("i", 7, 3), (std::vector<std::int32_t>{7, 7, 7}));
  EXPECT_EQ(prefs.getStringArray("s", "x", 2), (std::vector<std::string>{"x", "x"}));

  // A stored array wins whatever its size: one element comes back, not the three asked for as a
  // default.
  prefs.setIntArray("i", std::vector<std::int32_t>{1});
  EXPECT_EQ(prefs.getIntArray("i", 7, 3), std::vector<std::int32_t>{1});
  // An integer block read as booleans is an unreadable value, not a missing key, so the result is
  // empty and the default true is not used.
  store.setString("b", "AQ==");
  EXPECT_TRUE(prefs.getBoolArray("b", true, 5).empty());
}

TEST_F(ArrayPrefsTest, SingleBooleansAreOneOrZeroAndOnlyOneIsTrue) {
  EXPECT_TRUE(prefs.setBool("f", true));
  EXPECT_EQ(store.getInt("f"), 1);
  prefs.setBool("f", false);
  // The default 9 tells a stored 0 from a missing key.
  EXPECT_EQ(store.getInt("f", 9), 0);

  store.setInt("two", 2);
  store.setInt("minus", -1);
  // The key exists, so the default true plays no part, and 2 is not 1.
  EXPECT_FALSE(prefs.getBool("two", true));
  EXPECT_FALSE(prefs.getBool("minus"));
  EXPECT_TRUE(prefs.getBool("missing", true));
  EXPECT_FALSE(prefs.getBool("missing"));
}

// Setters only change the store; saving is left to the caller.
TEST_F(ArrayPrefsTest, NothingHereSaves) {
  prefs.setIntArray("i", std::vector<std::int32_t>{1});
  prefs.setBoolArray("b", {true});
  prefs.setStringArray("s", std::vector<std::string>{"a"});
  prefs.setBool("f", true);
  EXPECT_EQ(store.saveCount(), 0);
}

}  // namespace
}  // namespace platform

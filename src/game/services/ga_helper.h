#pragma once
// The analytics facade. Every menu action and level result is reported here; no back end is
// attached yet, so each call returns at once and records nothing. The call sites fix the event
// names, so a back end can be attached here later without touching them.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace game {

class GAHelper {
 public:
  static void StartSession() {}
  static void LogEvent(std::string_view /*eventCategory*/, std::string_view /*eventAction*/) {}
  static void LogEvent(std::string_view /*eventCategory*/, std::string_view /*eventAction*/,
                       std::string_view /*eventLabel*/, std::int64_t /*eventValue*/) {}
  static void LogScreen(std::string_view /*screenTitle*/) {}
  // The texts are read as key, value, key, value; a last key without a value is dropped.
  static void LogRichEvent(std::string_view eventName, std::span<const std::string> properties);
  static void LogTiming(std::string_view /*chaptername*/, std::string_view /*winLose*/,
                        std::string_view /*level*/, std::int64_t /*timerMs*/,
                        std::string_view /*levelNum*/) {}

  // The key-to-value map a rich event carries.
  static std::map<std::string, std::string> PairUp(std::span<const std::string> properties);
};

}  // namespace game

/*
 * Gives game tests a common base that swaps in an in-memory settings store and a log that can be
 * searched. The constructor body runs once the store and the capture exist, and the destructor
 * body runs while they still do, so the statics are reset at both ends with the two in place.
 */
#pragma once
// Every game test runs on a fresh store in memory and clean statics, and can read the error and
// info lines the code logged.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "game/reset_statics.h"
#include "game/state/prefs.h"
#include "platform/memory_settings_store.h"

namespace game::testing_support {

class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLines)) {
    // The earlier default logger is kept so that the destructor can put it back.
    previous_ = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>("capture", sink_);
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(logger);
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }

  std::vector<std::string> lines() const {
    std::vector<std::string> lines = sink_->last_formatted();
    for (auto& line : lines) {
      // The formatter ends each line with a line break, which is removed so that tests can compare
      // plain text.
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
      }
    }
    return lines;
  }
  bool contains(const std::string& text) const {
    for (const auto& line : lines()) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

 private:
  // The ring drops its oldest lines once 256 are held, so a very talkative test can search only
  // the latest ones.
  static constexpr std::size_t kLines = 256;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    resetStatics();
    // Prefs is pointed at this test's store after the reset, so the reset cannot undo it.
    Prefs::use(store);
  }
  ~GameTest() override { resetStatics(); }

  platform::MemorySettingsStore store;
  LogCapture log;
};

}  // namespace game::testing_support

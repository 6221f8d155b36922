/*
 * Hooks an in-memory sink into spdlog's default logger for as long as the object lives, and hands
 * over the gathered error lines at each drain.
 */
#include "log_capture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <mutex>

namespace probe {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> drain() {
    // base_sink holds this same mutex while it calls `sink_it_`, so draining cannot collide with a
    // thread that is logging; `sink_it_` must not lock it again.
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(errors);
    return out;
  }

 private:
  std::vector<std::string> errors;

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (message.level >= spdlog::level::err) {
      errors.emplace_back(message.payload.data(), message.payload.size());
    }
  }
  void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::drainErrors() {
  return sink_->drain();
}

}  // namespace probe

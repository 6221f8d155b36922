#include "game/services/world_clock.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/services/reply_json.h"
#include "game/services/service_fetch.h"

namespace game {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kMaxOffsetMinutes = 14 * 60;
constexpr int kLastSecond = 59;

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a valid civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int shiftedMonth = month > 2 ? month - 3 : month + 9;
  const int dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<std::int64_t>(era) * 146'097 + dayOfEra - 719'468;
}

// `count` decimal digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) {
    return -1;
  }
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return -1;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool CharAt(std::string_view text, std::size_t at, char c) {
  return at < text.size() && text[at] == c;
}

}  // namespace

std::optional<std::int64_t> UtcSecondsOf(int year, int month, int day, int hour, int minute,
                                         int second) {
  constexpr int kFirstYear = 1;
  constexpr int kLastYear = 9999;
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > kLastSecond) {
    return std::nullopt;
  }
  return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::optional<WorldClockTime> ParseWorldClockText(std::string_view text) {
  // yyyy-MM-ddTHH:mm+hh:mm
  constexpr std::size_t kLength = 22;
  if (text.size() != kLength || !CharAt(text, 4, '-') || !CharAt(text, 7, '-') ||
      !CharAt(text, 10, 'T') || !CharAt(text, 13, ':') || !CharAt(text, 19, ':')) {
    return std::nullopt;
  }
  const char sign = text[16];
  const int offsetHours = Digits(text, 17, 2);
  const int offsetMinutes = Digits(text, 20, 2);
  if ((sign != '+' && sign != '-') || offsetHours < 0 || offsetMinutes < 0 || offsetMinutes > 59) {
    return std::nullopt;
  }
  const int offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
  if (offset > kMaxOffsetMinutes || offset < -kMaxOffsetMinutes) {
    return std::nullopt;
  }
  const auto local = UtcSecondsOf(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2),
                                  Digits(text, 11, 2), Digits(text, 14, 2), 0);
  if (!local) {
    return std::nullopt;
  }
  return WorldClockTime{*local - offset * 60, offset};
}

std::optional<WorldClockTime> ReadWorldClockReply(std::string_view body, int deviceSecond) {
  const auto reply = ParseReply(body);
  const nlohmann::json* text = reply ? Member(*reply, "currentDateTime") : nullptr;
  if (text == nullptr || !text->is_string()) {
    return std::nullopt;
  }
  auto time = ParseWorldClockText(text->get<std::string>());
  if (time) {
    time->utcSeconds += std::clamp(deviceSecond, 0, kLastSecond);
  }
  return time;
}

engine::Routine ReadWorldClock(std::string url, WorldClockState& state,
                               std::function<int()> deviceSecond, double waitSeconds) {
  co_await engine::WaitSeconds{waitSeconds};
  Fetch reply = ServiceFetch(url);
  co_await UntilDone(reply);
  const auto time =
      reply->ok() ? ReadWorldClockReply(reply->response.body, deviceSecond()) : std::nullopt;
  if (time) {
    state.now = *time;
    state.isInitialized = true;
    co_return;
  }
  const std::string error =
      reply->ok() ? "the reply holds no readable time" : reply->response.error;
  if (state.connectrionRetries < WorldClockState::maxRetries) {
    ++state.connectrionRetries;
    spdlog::error("Error Loading World Clock. Retrying connection {}", state.connectrionRetries);
    co_await ReadWorldClock(std::move(url), state, std::move(deviceSecond), waitSeconds);
    co_return;
  }
  state.isErrorConnect = true;
  state.errorMessage = error;
  spdlog::error("Error Loading World Clock:{}", error);
}

}  // namespace game

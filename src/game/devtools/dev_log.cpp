/*
 * Collects the tools' result lines in one static list and sends each to spdlog as it arrives. The
 * list keeps the plain text and its colour apart; the tags are added only when a line is
 * formatted.
 */
#include "game/devtools/dev_log.h"

#include <spdlog/spdlog.h>

namespace game::devtools {

namespace {
// Kept to the size of a few passes over every level, so a long run cannot fill memory.
constexpr std::size_t kMaxLines = 20000;

std::vector<DevLine>& store() {
  static std::vector<DevLine> lines;
  return lines;
}
}  // namespace

void DevLog::add(LineColour colour, std::string text) {
  DevLine line{colour, std::move(text)};
  // The line is formatted before it is moved into the list below, which would leave its text
  // unspecified.
  spdlog::info("{}", richText(line));
  auto& lines = store();
  // At the limit the oldest line makes room, so the list never grows past `kMaxLines`. Erasing or
  // adding can invalidate references that a caller took from `lines()`.
  if (lines.size() >= kMaxLines) {
    lines.erase(lines.begin());
  }
  lines.push_back(std::move(line));
}

void DevLog::verdict(bool ok, std::string text) {
  add(ok ? LineColour::Green : LineColour::Red, std::move(text));
}

const std::vector<DevLine>& DevLog::lines() {
  return store();
}

void DevLog::clear() {
  store().clear();
}

const char* DevLog::colourName(LineColour colour) {
  switch (colour) {
    case LineColour::Red:
      return "red";
    case LineColour::Green:
      return "green";
    case LineColour::Yellow:
      return "yellow";
    case LineColour::Plain:
      break;
  }
  return "plain";
}

std::string DevLog::richText(const DevLine& line) {
  if (line.colour == LineColour::Plain) {
    return line.text;
  }
  return std::string("<color=") + colourName(line.colour) + ">" + line.text + "</color>";
}

}  // namespace game::devtools

#pragma once
// The developer tools' results: rich-text lines, coloured red for a problem, green for a pass
// and yellow for a heading, written to the log and kept for whoever asks (the probe, tests).
#include <string>
#include <vector>

namespace game::devtools {

enum class LineColour { Plain, Red, Green, Yellow };

struct DevLine {
  LineColour colour = LineColour::Plain;
  std::string text;
};

class DevLog {
 public:
  static void add(LineColour colour, std::string text);
  static void plain(std::string text) { add(LineColour::Plain, std::move(text)); }
  // Green when `ok`, else red.
  static void verdict(bool ok, std::string text);

  static const std::vector<DevLine>& lines();
  static void clear();
  // The line as the log shows it: "<color=red>...</color>" around a coloured one.
  static std::string richText(const DevLine& line);
  static const char* colourName(LineColour colour);
};

}  // namespace game::devtools

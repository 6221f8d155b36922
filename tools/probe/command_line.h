#pragma once
// One probe command: a verb and its words, as read from one line of input.
#include <string>
#include <string_view>
#include <vector>

namespace probe {

struct CommandLine {
  std::string verb;
  std::vector<std::string> words;  // after the verb, split on blanks
  std::string rest;                // everything after the verb, as typed (for `type` and `push`)
};

CommandLine parseCommandLine(std::string_view line);

}  // namespace probe

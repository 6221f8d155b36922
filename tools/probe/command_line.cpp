/*
 * Splits an input line into its verb, the text after it and that text's words; a blank line gives
 * an empty command.
 */
#include "command_line.h"

#include <sstream>

namespace probe {

CommandLine parseCommandLine(std::string_view line) {
  CommandLine command;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
    line.remove_suffix(1);
  }
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    return command;
  }
  line.remove_prefix(start);
  size_t end = line.find_first_of(" \t");
  command.verb = std::string(line.substr(0, end));
  // With no blank after the verb, the whole line is the verb. "type a  b\r\n" gives the rest "a
  // b", inner blanks kept, and the words "a" and "b".
  if (end != std::string_view::npos) {
    std::string_view rest = line.substr(end);
    size_t first = rest.find_first_not_of(" \t");
    command.rest = first == std::string_view::npos ? "" : std::string(rest.substr(first));
  }
  std::istringstream words(command.rest);
  for (std::string word; words >> word;) {
    command.words.push_back(word);
  }
  return command;
}

}  // namespace probe

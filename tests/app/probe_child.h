#pragma once
// The real probe binary as a child process: commands go to its stdin, answers come back one
// line each, and the test may SIGKILL it at any moment, as a phone kills a game.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class ProbeChild {
 public:
  // The kerbside-probe built beside this test binary.
  static std::filesystem::path binary();

  ProbeChild(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs = {});
  ~ProbeChild();
  ProbeChild(const ProbeChild&) = delete;
  ProbeChild& operator=(const ProbeChild&) = delete;

  void send(const std::string& line);
  // The next answer line; empty when the child ended or `seconds` passed without one.
  std::string answer(double seconds);
  void kill();
  // Closes stdin, as closing the window does, and returns the exit code (-1: killed or hung).
  int finish(double seconds);

 private:
  int pid_ = -1;
  int in_ = -1;   // the child's stdin
  int out_ = -1;  // the child's stdout
  std::string buffer_;
};

}  // namespace testsupport

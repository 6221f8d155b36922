/*
 * Runs the probe as a child process and exchanges text lines with it over two pipes, one to its
 * standard input and one from its standard output. The constructor starts it, then each send()
 * writes a line and answer() takes the next one out of a buffer that lasts between calls. finish()
 * lets the child end by itself, while kill() and the destructor end it by force. A pid_ or in_ of
 * -1 marks what is already gone, so later calls skip it.
 */
#include "probe_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {
constexpr auto kPollStep = std::chrono::milliseconds(20);

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

std::filesystem::path ProbeChild::binary() {
  // Tests live in BUILD/tests/, the probe in BUILD/.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "kerbside-probe";
}

ProbeChild::ProbeChild(const std::filesystem::path& dataDir,
                       const std::vector<std::string>& extraArgs) {
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
    throw std::runtime_error("no pipe");
  }
  std::string program = binary().string();
  std::vector<std::string> args = {program, "--data-dir", dataDir.string(), "--language", "en"};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  pid_ = fork();
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    close(toChild[1]);
    close(fromChild[0]);
    std::vector<char*> argv;
    for (auto& arg : args) {
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails; _exit keeps the forked copy from running the test's exit
    // handlers.
    _exit(127);
  }
  // While the parent held the write end of fromChild, read() would never report the child's end.
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  signal(SIGPIPE, SIG_IGN);  // a write to a killed child fails instead of ending the test
}

ProbeChild::~ProbeChild() {
  if (pid_ > 0) {
    kill();
  }
  if (out_ >= 0) {
    close(out_);
  }
}

void ProbeChild::send(const std::string& line) {
  std::string text = line + "\n";
  if (in_ >= 0 && write(in_, text.data(), text.size()) < 0) {
    close(in_);
    in_ = -1;
  }
}

// An empty result means time ran out, the child ended or it sent a blank line.
std::string ProbeChild::answer(double seconds) {
  auto start = std::chrono::steady_clock::now();
  while (true) {
    if (auto end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    double left = seconds - secondsSince(start);
    if (left <= 0) {
      return {};
    }
    pollfd wanted{out_, POLLIN, 0};
    // The added millisecond keeps a short remainder from polling without a wait: 0.0004 s gives 1,
    // not 0.
    if (poll(&wanted, 1, static_cast<int>(left * 1000) + 1) <= 0) {
      continue;
    }
    char chunk[4096];
    ssize_t got = read(out_, chunk, sizeof chunk);
    if (got <= 0) {
      return {};  // the child ended
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

void ProbeChild::kill() {
  if (pid_ <= 0) {
    return;
  }
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  if (in_ >= 0) {
    close(in_);
    in_ = -1;
  }
}

// Closing the pipe gives the child end of input. Death by a signal and a timeout both return -1.
int ProbeChild::finish(double seconds) {
  if (in_ >= 0) {
    close(in_);
    in_ = -1;
  }
  auto start = std::chrono::steady_clock::now();
  while (pid_ > 0 && secondsSince(start) < seconds) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  kill();
  return -1;
}

}  // namespace testsupport

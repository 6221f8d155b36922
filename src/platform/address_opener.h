#pragma once
// Opens an address in the system's browser or mail program with SDL_OpenURL (which runs the
// opener directly, never through a shell), and only http:, https: and mailto: addresses.
// Every opened address is recorded for the probe; RecordOnly opens nothing (headless runs).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AddressOpener {
 public:
  enum class Mode { Open, RecordOnly };
  explicit AddressOpener(Mode mode = Mode::Open) : mode_(mode) {}

  // False when the address is refused or the system could not open it.
  bool open(std::string_view address);
  // http(s)://host... or mailto:..., with no spaces or control characters.
  static bool isAllowed(std::string_view address);

  void setMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }
  std::vector<std::string> drainOpened();

 private:
  Mode mode_;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace platform

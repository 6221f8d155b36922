#pragma once
// A map file the game refuses, naming the file and what is wrong with it.
#include <stdexcept>
#include <string>

namespace game::map {

class MapError : public std::runtime_error {
 public:
  MapError(const std::string& source, const std::string& reason)
      : std::runtime_error(source + ": " + reason), reason_(reason) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace game::map

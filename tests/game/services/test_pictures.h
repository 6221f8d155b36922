#pragma once
// Small whole PNG files, and one that claims an absurd size, for the picture downloads.
#include <string>

namespace game::testing_support {

inline std::string FromHex(const char* hex) {
  std::string bytes;
  for (const char* p = hex; p[0] && p[1]; p += 2) {
    bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  }
  return bytes;
}

// 2 x 1 pixels.
inline std::string WidePng() {
  return FromHex(
      "89504e470d0a1a0a0000000d4948445200000002000000010806000000f4227f8a0000000e49444154789c63f8"
      "dfc0f01f840116f704fd16fdda790000000049454e44ae426082");
}

// 1 x 2 pixels.
inline std::string TallPng() {
  return FromHex(
      "89504e470d0a1a0a0000000d49484452000000010000000208060000009981b6270000001049444154789c63f8"
      "dfc0f09f01440000197604fd757771150000000049454e44ae426082");
}

// A well-formed file whose header claims 60000 x 60000 pixels.
inline std::string HugePng() {
  return FromHex(
      "89504e470d0a1a0a0000000d494844520000ea600000ea60080600000080d275420000000949444154789c6300"
      "00000100015eff7df90000000049454e44ae426082");
}

}  // namespace game::testing_support

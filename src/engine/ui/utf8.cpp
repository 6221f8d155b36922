/*
 * Converts between UTF-8 bytes and code points, and counts, trims and classifies characters. The
 * byte-level helpers rest on one property of UTF-8: continuation bytes have 10 as their top two
 * bits, so the start of a character can be found from either end.
 */
#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of a sequence from its lead byte; 0 for a stray continuation byte.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if ((lead >> 5) == 0x6) {
    return 2;
  }
  if ((lead >> 4) == 0xE) {
    return 3;
  }
  if ((lead >> 3) == 0x1E) {
    return 4;
  }
  return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = sequenceLength(lead);
    // A sequence cut off by the end of the text is replaced byte by byte: a final E2 82 gives two
    // U+FFFD.
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask strips the length bits from the lead. For C3 A9 it leaves 3, and (3 << 6) | 0x29 is
    // 0xE9.
    char32_t c = lead & kLeadMask[length];
    bool broken = false;
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      broken = broken || (next >> 6) != 0x2;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(broken ? kReplacement : c);
    // After a broken sequence only the lead is skipped, so a good character behind it survives: C3
    // 41 reads as U+FFFD and then A.
    i += broken ? 1 : length;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

size_t utf8Length(std::string_view text) {
  size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) >> 6) != 0x2) {
      ++count;
    }
  }
  return count;
}

// Removes continuation bytes up to and including the lead byte, so a two-byte letter goes in one
// call. Empty text stays empty.
void popUtf8(std::string& text) {
  while (!text.empty()) {
    auto last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last >> 6) != 0x2) {
      return;
    }
  }
}

std::u32string upperCase(std::u32string text) {
  constexpr char32_t kCaseOffset = 0x20;
  for (char32_t& c : text) {
    bool ascii = c >= U'a' && c <= U'z';
    // Sharp s (0xDF) and y with diaeresis (0xFF) lie outside the range and stay as they are, since
    // neither has a capital 0x20 below it.
    bool latin1 = c >= 0xE0 && c <= 0xFE && c != 0xF7;  // 0xF7 is the division sign
    if (ascii || latin1) {
      c -= kCaseOffset;
    }
  }
  return text;
}

bool breaksAnywhere(char32_t c) {
  // The ranges cover CJK with kana, Hangul syllables, compatibility ideographs, and full-width and
  // half-width forms.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace engine

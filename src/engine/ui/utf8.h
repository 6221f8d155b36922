#pragma once
// Small UTF-8 helpers for text layout and text entry.
#include <string>
#include <string_view>

namespace engine {

// Code points of a UTF-8 string; a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
// Counts code points, not bytes: character limits are in characters.
size_t utf8Length(std::string_view text);
// Drops the last code point (backspace).
void popUtf8(std::string& text);
// Upper case for ASCII and Latin-1 letters; other scripts have none or keep theirs.
std::u32string upperCase(std::u32string text);
// Scripts written without spaces (CJK and kana): a line may break before or after any of them.
bool breaksAnywhere(char32_t c);

}  // namespace engine

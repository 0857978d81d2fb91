// UTF-8 <-> UTF-32 for scanning texts character by character. Bytes that
// are not UTF-8 (a stray continuation, a cut sequence, an overlong form, a
// surrogate, a code point above U+10FFFF) decode to U+FFFD, one per byte, so
// any text can be scanned and no such text reads as a number.
#pragma once

#include <string>
#include <string_view>

namespace dorva {

std::u32string Utf8ToU32(std::string_view text);
std::string U32ToUtf8(std::u32string_view text);
std::string CharToUtf8(char32_t c);

// Whether `text` is UTF-8 throughout (none of the bytes above decode to
// U+FFFD).
bool IsUtf8(std::string_view text);

}  // namespace dorva

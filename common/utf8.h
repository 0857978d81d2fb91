// UTF-8 <-> UTF-32 for scanning texts character by character. Invalid
// bytes decode to U+FFFD, so any text can be scanned.
#pragma once

#include <string>
#include <string_view>

namespace dorva {

std::u32string Utf8ToU32(std::string_view text);
std::string U32ToUtf8(std::u32string_view text);
std::string CharToUtf8(char32_t c);

}  // namespace dorva

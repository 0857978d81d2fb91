/*
 * Converts between UTF-8 and UTF-32 one code point at a time, keeping no state between calls.
 * Reading and validation both step through the text with DecodeAt, so they accept the same
 * sequences: where it refuses, Utf8ToU32 substitutes and goes on, while IsUtf8 stops. Writing goes
 * through CharToUtf8, which picks the length from the code point's range.
 */
#include "common/utf8.h"

namespace dorva {

namespace {

// The code point at s[i], and how many bytes it takes; nothing when the
// bytes there are not UTF-8.
bool DecodeAt(std::string_view s, std::size_t i, char32_t* code, std::size_t* length) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    *code = b;
    *length = 1;
    return true;
  }
  // The lead byte gives the length and the smallest code point that needs
  // it: a longer (overlong) form of a smaller one is not UTF-8.
  int extra = 0;
  char32_t smallest = 0;
  if ((b >> 5) == 6) {
    extra = 1;
    smallest = 0x80;
  } else if ((b >> 4) == 14) {
    extra = 2;
    smallest = 0x800;
  } else if ((b >> 3) == 30) {
    extra = 3;
    smallest = 0x10000;
  }
  // A stray continuation byte or invalid lead leaves `extra` at 0; the size test keeps the loop
  // from reading past the end.
  bool ok = extra > 0 && i + static_cast<std::size_t>(extra) < s.size();
  // Keeps the lead's payload bits: 5, 4 or 3 for 1, 2 or 3 continuation bytes. E2 82 AC gives 2,
  // then 0x82, then 0x20AC.
  char32_t c = ok ? (b & (0x3F >> extra)) : 0;
  for (int k = 1; ok && k <= extra; ++k) {
    const unsigned char cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((cb & 0xC0) != 0x80) ok = false;
    c = (c << 6) | (cb & 0x3F);
  }
  // C0 80 is refused here: it decodes to 0, below the 0x80 its length requires.
  if (!ok || c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  *code = c;
  *length = static_cast<std::size_t>(extra) + 1;
  return true;
}

}  // namespace

std::u32string Utf8ToU32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t c = 0;
    std::size_t length = 0;
    if (DecodeAt(s, i, &c, &length)) {
      out.push_back(c);
      i += length;
    } else {
      out.push_back(U'\uFFFD');
      // Only one byte is skipped, so a valid character right after a cut sequence is still read.
      ++i;
    }
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    std::size_t length = 0;
    if (!DecodeAt(text, i, &c, &length)) return false;
    i += length;
  }
  return true;
}

std::string CharToUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string U32ToUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += CharToUtf8(c);
  return out;
}

}  // namespace dorva

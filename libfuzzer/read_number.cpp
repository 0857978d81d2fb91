// Reading numbers, on any bytes with either separator: the text is a
// number or the conversion error naming it, nothing else; and a value shown
// and read again keeps its text and its double.
//
// The first byte chooses the separator (its lowest bit: the comma or the
// full stop); the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/errors.h"
#include "common/ext.h"
#include "common/number.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& text, const std::string& more) {
  std::fprintf(stderr, "read_number: %s\n  text: \"%s\"\n  %s\n", what, text.c_str(), more.c_str());
  std::abort();
}

enum class Read { Stored, NotANumber, Overflow };

// The stored double of a text, or why there is none.
Read Stored(const std::string& text, char32_t separator, double* out) {
  dorva::Ext value;
  try {
    value = dorva::ReadNumber(text, separator);
  } catch (const dorva::DorvaError& e) {
    if (e.kind() != dorva::ErrorKind::Conversion ||
        e.message() != dorva::ErrorMessage(dorva::ErrorKind::Conversion, text)) {
      Broken("reading failed with another error than the conversion error", text, e.message());
    }
    return Read::NotANumber;
  }
  try {
    *out = dorva::Store(value);
  } catch (const dorva::DorvaError& e) {
    // Beyond the double range: storing it overflows, and only that.
    if (e.kind() != dorva::ErrorKind::Overflow) Broken("storing failed", text, e.message());
    return Read::Overflow;
  }
  return Read::Stored;
}

// From here up a double shows as 1,79769313486232E308.
constexpr double kTopOfRange = 1.797693134862315e308;

std::string Bits(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", value);
  return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char32_t separator = (data[0] & 1) ? U'.' : U',';
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  double read = 0;
  if (Stored(text, separator, &read) != Read::Stored) return 0;

  // The value as a field shows it reads back, to within the 15 digits shown.
  const std::string shown = dorva::ShowNumber(read, separator);
  double again = 0;
  switch (Stored(shown, separator, &again)) {
    case Read::Stored: break;
    case Read::Overflow:
      // The 15 digits of the largest doubles round up beyond the range:
      // 1,79769313486232E308 overflows when stored, as a typed one does.
      if (std::fabs(read) >= kTopOfRange) return 0;
      [[fallthrough]];
    case Read::NotANumber: Broken("a shown value does not read", text, shown);
  }
  const long double gap = std::fabs(static_cast<long double>(again) - read);
  if (gap > 1e-14L * std::fabs(static_cast<long double>(read))) {
    Broken("a shown value reads as another number", text, shown + " reads as " + Bits(again) +
                                                             ", was " + Bits(read));
  }
  // From then on showing and reading give the same text and the same double.
  const std::string shownAgain = dorva::ShowNumber(again, separator);
  if (shownAgain != shown) Broken("showing is not stable", text, shown + " then " + shownAgain);
  double third = 0;
  if (Stored(shownAgain, separator, &third) != Read::Stored || third != again) {
    Broken("a shown value does not read as the same double", text,
           shownAgain + ": " + Bits(again) + " then " + Bits(third));
  }
  return 0;
}

/*
 * Pins down the number functions through tables of cases and exact comparisons, including the
 * wording of the errors. Reading is tested for accepted, rejected, malformed and out-of-range
 * texts, then showing, rounding and the change of separator. Most reads go through ReadStored,
 * which narrows the extended result to a double as a stored field would be; errors are captured as
 * text by ErrorOf. The tests share no state and can run in any order.
 */
#include "common/number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/errors.h"
#include "common/testing/error_of.h"
#include "common/utf8.h"

namespace dorva {
namespace {

using testing::ErrorOf;

// Conversion and storing can fail separately: ReadNumber rejects the text, Store rejects a value
// too large for a double. Tests that must tell the two apart call them one by one.
double ReadStored(const std::string& text, char32_t sep = U',') {
  return Store(ReadNumber(text, sep));
}

struct ReadCase {
  const char* name;
  const char* text;
  double value;
};

TEST(ReadNumber, TextsThatAreNumbers) {
  // The expected values are doubles, so "1E-400", which is not zero in extended precision, is
  // expected as 0 once stored.
  const ReadCase cases[] = {
      {"blanks around", " 0,25 ", 0.25},
      {"plus sign", "+2", 2},
      {"minus and trailing zero", "-2,50", -2.5},
      {"no integer part", ",5", 0.5},
      {"no fraction", "5,", 5},
      {"separator alone", ",", 0},
      {"minus separator", "-,", 0},
      {"exponent with sign", "2,5E+1", 25},
      {"small e negative exponent", "1e-2", 0.01},
      {"E without digits", "1E", 1},
      {"E with sign only", "1E-", 1},
      {"leading zeros", "007", 7},
      {"many blanks", "    12    ", 12},
      {"tenth", "0,1", 0.1},
      {"long fraction", "0,333333333333333333333333", 1.0 / 3.0},
      {"below the double range", "1E-400", 0},
      {"exponent capped at 500 exactly", "1E-500", 0},
      {"large integer", "123456789012345678", 123456789012345678.0},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ReadStored(c.text), c.value) << c.name;
    // Asked without an error, the same value.
    const std::optional<Ext> tried = TryReadNumber(c.text, U',');
    // This has to be an ASSERT: the next line dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(tried.has_value()) << c.name;
    EXPECT_EQ(*tried, ReadNumber(c.text, U',')) << c.name;
  }
}

TEST(ReadNumber, MinusZeroComputesAndShowsAsZero) {
  double v = ReadStored("-0");
  // EXPECT_EQ can't see the sign, since -0.0 == 0.0, so signbit checks that reading keeps it.
  // Showing then drops it.
  EXPECT_TRUE(std::signbit(v));
  EXPECT_EQ(ShowNumber(v, U','), "0");
  EXPECT_EQ(ShowNumber(ReadStored("-,"), U','), "0");
}

// The empty text too: its message shows two apostrophes.
TEST(ReadNumber, TextsThatAreNotNumbers) {
  // Each text breaks one rule or more: the full stop is not the separator here, only plain blanks
  // are skipped and only at the ends, one sign is allowed, the exponent is whole, and digits are
  // ASCII.
  const char* texts[] = {
      "",         "0.25",   "1.000,5", "- 2",    "2 5",   "\t1",  "1,2,3", "abc",
      "1E5001",   "1E5000", "+",       "-",      "E5",    "1E+-2", "1,5x",  "  ",
      "1e2.5",    "١",      "1 E2",    "0,25\t", "++1",   "1E 2",
  };
  for (const char* t : texts) {
    EXPECT_EQ(ErrorOf([&] { ReadNumber(t, U','); }),
              std::string("'") + t + "' is not a valid floating point value")
        << "text: [" << t << "]";
    EXPECT_FALSE(TryReadNumber(t, U',').has_value()) << "text: [" << t << "]";
  }
}

TEST(ReadNumber, TextsThatAreNotUtf8AreNotNumbers) {
  // Where a literal is split before "1", the split ends the hex escape; written together, the
  // digit would be taken as part of it.
  const char* texts[] = {
      "\xC0\xB1\xC0\xAC\xC0\xB5",  // overlong "1,5"
      "\xE0\x80\xB1",              // overlong "1" in three bytes
      "\xF0\x80\x80\xB1",          // overlong "1" in four bytes
      "1\xED\xA0\x80",             // a surrogate after a digit
      "\xF4\x90\x80\x80" "1",       // above U+10FFFF
      "1\x80",                     // a stray continuation byte
      "1\xC3",                     // a cut sequence at the end
      "\xFF" "1",
  };
  for (const char* t : texts) {
    EXPECT_EQ(ErrorOf([&] { ReadNumber(t, U','); }),
              std::string("'") + t + "' is not a valid floating point value");
  }
  // The largest code points that are UTF-8 still decode as themselves.
  EXPECT_EQ(Utf8ToU32("\xF4\x8F\xBF\xBF"), std::u32string(1, U'\U0010FFFF'));
  // An encoded U+FFFD decodes to the same character that stands for a bad byte, so the decoded
  // text alone can't tell them apart. The next line shows one replacement for each of the two bad
  // bytes.
  EXPECT_EQ(Utf8ToU32("\xEF\xBF\xBD\xE2\x80\xB0"), U"\uFFFD\u2030");
  EXPECT_EQ(Utf8ToU32("\xC0\xB1"), U"\uFFFD\uFFFD");
}

TEST(ReadNumber, BeyondDoubleRangePassesConversionAndOverflowsWhenStored) {
  // The value is held as Ext so that the conversion is seen to succeed before Store raises the
  // overflow.
  Ext big = ReadNumber("1E400", U',');
  EXPECT_GT(big.value(), 1e308L);
  EXPECT_EQ(ErrorOf([&] { Store(big); }), "Floating point overflow");
  // The exponent is read up to 500: 1E500 is still a conversion.
  EXPECT_EQ(ErrorOf([] { Store(ReadNumber("1E500", U',')); }), "Floating point overflow");
  EXPECT_EQ(ErrorOf([] { Store(ReadNumber("-1E309", U',')); }), "Floating point overflow");
}

TEST(ReadNumber, BeyondExtendedRangeIsNotANumber) {
  // 10^5000 becomes infinite while the digits are still being gathered, before any scaling, and is
  // reported as a conversion error rather than an overflow.
  std::string huge = "1" + std::string(5000, '0');
  EXPECT_EQ(ErrorOf([&] { ReadNumber(huge, U','); }),
            "'" + huge + "' is not a valid floating point value");
  std::string bigScale = std::string(60, '9') + "E500";
  // 10^560 is within extended range: this reads (and overflows a double).
  EXPECT_EQ(ErrorOf([&] { Store(ReadNumber(bigScale, U',')); }), "Floating point overflow");
}

TEST(ReadNumber, SeparatorComesFromTheSettings) {
  EXPECT_EQ(ReadStored("0.25", U'.'), 0.25);
  // Only the presence of an error matters here; its wording is checked with the rejected texts
  // above.
  EXPECT_NE(ErrorOf([] { ReadNumber("0,25", U'.'); }), "");
  // This separator takes two bytes in UTF-8, so the case holds only because the text is decoded
  // before its characters are compared.
  EXPECT_EQ(ReadStored("0٫25", U'٫'), 0.25);
  EXPECT_EQ(SeparatorFromSymbol(","), U',');
  EXPECT_EQ(SeparatorFromSymbol(""), U'.');
  EXPECT_EQ(SeparatorFromSymbol("٫x"), U'٫');
}

struct ShowCase {
  const char* name;
  double value;
  const char* text;
};

TEST(ShowNumber, GeneralFormatWith15Digits) {
  // The case carried up to 10^15 crosses both rules: its digits are fifteen nines and then 875,
  // the 8 rounds up, the carry moves exp10 from 15 to 16, and the exponent form is chosen from the
  // rounded value.
  const ShowCase cases[] = {
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"five", 5, "5"},
      {"hundred twenty", 120, "120"},
      {"negative", -3.25, "-3,25"},
      {"two and a half", 2.5, "2,5"},
      {"1E-4 still fixed", 0.0001, "0,0001"},
      {"0.000123", 0.000123, "0,000123"},
      {"1E-5 scientific", 0.00001, "1E-5"},
      {"1.23E-5", 0.0000123, "1,23E-5"},
      {"10^14", 1e14, "100000000000000"},
      {"10^15", 1e15, "1E15"},
      {"carried up to 10^15", 999999999999999.9, "1E15"},
      {"1.5E20", 1.5e20, "1,5E20"},
      {"one third", 1.0 / 3.0, "0,333333333333333"},
      {"two thirds", 2.0 / 3.0, "0,666666666666667"},
      {"0.1 + 0.2", 0.1 + 0.2, "0,3"},
      {"carry through nines", 0.99999999999999999, "1"},
      {"carry in the middle", 1.2999999999999999, "1,3"},
      {"fifteen digits kept", 123456789012345.0, "123456789012345"},
      {"sixteenth digit rounds up", 1234567890123456.0, "1,23456789012346E15"},
      // The 18-digit expansion ends in ...500 while the exact value lies
      // below the half: the 16th digit alone decides, so this rounds up.
      {"double rounding at the 16th digit", 0.8154851443714215, "0,815485144371422"},
      {"largest double", DBL_MAX, "1,79769313486232E308"},
      {"smallest normal", DBL_MIN, "2,2250738585072E-308"},
      {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
      {"negative scientific", -1.5e-7, "-1,5E-7"},
      {"0.001", 0.001, "0,001"},
      {"large with fraction", 12345.678, "12345,678"},
  };
  for (const ShowCase& c : cases) {
    EXPECT_EQ(ShowNumber(c.value, U','), c.text) << c.name;
  }
}

TEST(ShowNumber, NonFiniteValuesRaiseInsteadOfShowing) {
  // The errors are those of storing such a value, so an infinity of either sign is an overflow and
  // a not-a-number is an invalid operation.
  EXPECT_EQ(ErrorOf([] { ShowNumber(HUGE_VAL, U','); }), "Floating point overflow");
  EXPECT_EQ(ErrorOf([] { ShowNumber(-HUGE_VAL, U','); }), "Floating point overflow");
  EXPECT_EQ(ErrorOf([] { ShowNumber(std::nan(""), U','); }), "Invalid floating point operation");
}

TEST(ShowNumber, UsesTheSeparatorInForce) {
  EXPECT_EQ(ShowNumber(2.5, U'.'), "2.5");
  EXPECT_EQ(ShowNumber(1.5e20, U'.'), "1.5E20");
  EXPECT_EQ(ShowNumber(2.5, U'٫'), "2٫5");
  EXPECT_EQ(ShowInt(-12), "-12");
  EXPECT_EQ(ShowInt(7), "7");
}

TEST(ShowNumber, ReadingWhatWasShownGivesItBack) {
  // This holds for values that 15 digits describe fully. A sum such as 0.1 + 0.2 shows as "0,3"
  // and reads back as a different double.
  for (double v : {0.069, 3.03, 56.0, 0.2, 1e-5, 266.0, 7.26, 0.425, 1.5e20}) {
    EXPECT_EQ(ReadStored(ShowNumber(v, U',')), v) << v;
  }
}

struct RoundCase {
  const char* name;
  double x;
  int digits;
  double result;
};

TEST(Rounding, HalvesGoToEvenWithoutDecimalCorrection) {
  // The half is judged on the stored product: 0.125 * 100 is exactly 12.5 and goes to the even 12,
  // while 0.285 * 100 is stored just below 28.5 and gives 28.
  const RoundCase cases[] = {
      {"0.125 down to even", 0.125, 2, 0.12},
      {"0.375 up to even", 0.375, 2, 0.38},
      {"negative half", -0.125, 2, -0.12},
      {"0.285 lies below the half", 0.285, 2, 0.28},
      {"0.0625 to three", 0.0625, 3, 0.062},
      {"0.0025 to three", 0.0025, 3, 0.002},
      {"0.0035 to three", 0.0035, 3, 0.004},
      {"already round", 3.03, 2, 3.03},
      {"whole", 56, 2, 56},
      {"zero", 0, 3, 0},
      {"tiny", 1e-300, 2, 0},
      {"just below a half unit", 0.0049, 2, 0},
      {"dmin of a worked case", 0.2197, 2, 0.22},
  };
  for (const RoundCase& c : cases) {
    // Any digits value other than 2 selects RoundTo3.
    double r = c.digits == 2 ? RoundTo2(c.x) : RoundTo3(c.x);
    EXPECT_EQ(r, c.result) << c.name;
  }
}

TEST(Rounding, OutOfIntegerRangeIsInvalidAndBeyondDoublesOverflows) {
  // Two limits apply in turn. 1e17 * 100 fits a double but not a 64-bit integer, so rounding
  // raises the invalid operation; DBL_MAX * 100 already fails when the product is stored.
  EXPECT_EQ(ErrorOf([] { RoundTo2(1e17); }), "Invalid floating point operation");
  EXPECT_EQ(ErrorOf([] { RoundTo3(-1e16); }), "Invalid floating point operation");
  EXPECT_EQ(ErrorOf([] { RoundTo2(1e300); }), "Invalid floating point operation");
  EXPECT_EQ(ErrorOf([] { RoundTo2(DBL_MAX); }), "Floating point overflow");
  EXPECT_EQ(RoundTo2(9.2e16), 9.2e16);  // p = 9.2e18 is still below 2^63
}

struct SeparatorCase {
  const char* name;
  const char* text;
  char32_t from;
  char32_t to;
  const char* written;
};

TEST(WithSeparator, ANumberKeepsItsValueUnderTheOtherSeparator) {
  // Texts that are not numbers under `from` must come back untouched, even "1,4", which is a
  // number under `to`. In the last case the swap gives "155", which reads as 155 and not 1.5, so
  // the typed text is returned.
  const SeparatorCase cases[] = {
      {"full stop to comma", "0.25", U'.', U',', "0,25"},
      {"comma to full stop", "-1,5E-3", U',', U'.', "-1.5E-3"},
      {"blanks kept", " 2. ", U'.', U',', " 2, "},
      {"separator alone", ".", U'.', U',', ","},
      {"whole number", "20", U'.', U',', "20"},
      {"to an arabic separator", "0.5", U'.', U'٫', "0٫5"},
      {"the same separator", "0.5", U'.', U'.', "0.5"},
      {"not a number", "1,2,3", U',', U'.', "1,2,3"},
      {"a number under the other separator only", "1,4", U'.', U',', "1,4"},
      {"an item's text", "CA 50", U'.', U',', "CA 50"},
      {"empty", "", U'.', U',', ""},
      {"a separator a number holds elsewhere", "1.5", U'.', U'5', "1.5"},
  };
  for (const SeparatorCase& c : cases) {
    EXPECT_EQ(WithSeparator(c.text, c.from, c.to), c.written) << c.name;
  }
}

TEST(WithSeparator, OnlyASeparatorThatReadsBackUnchangedIsUsable) {
  // The code is printed as an integer, since several of the characters have no visible form.
  for (char32_t c : {U',', U'.', U'٫', U'\'', U'/'}) EXPECT_TRUE(IsUsableSeparator(c)) << int(c);
  for (char32_t c : {U'0', U'9', U'+', U'-', U'E', U'e', U' ', U'\t', U'\0', char32_t(0x7F),
                     char32_t(0x85), U'\uFFFD'}) {
    EXPECT_FALSE(IsUsableSeparator(c)) << int(c);
  }
}

}  // namespace
}  // namespace dorva

// A formula written once over V: evaluated over Ext and over Term it gives
// the same value, and the Term writes it as evaluated, grouping included.
#include "common/term.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/errors.h"

namespace dorva {
namespace {

template <class V = Ext>
V Sample(Of<V> a, Of<V> b, Of<V> c) {
  return Square(a) * (V(0.85L) * b * 1000 / c * a) - Sqrt(b / (a + c));
}

TEST(Term, EvaluatesExactlyAsTheSameFormulaOverExt) {
  for (double a : {0.45, 1e-3, 3.0}) {
    const Term t = Sample<Term>(Term::Named("a", a, "a"), Term::Named("b", 25.0, "b"),
                                Term::Named("c", 1.4, "c"));
    EXPECT_EQ(t.value().value(), Sample(a, 25.0, 1.4).value());
  }
}

TEST(Term, WritesTheGroupingThatDecidesTheOrder) {
  const Term a = Term::Named("a", 2, "2");
  const Term b = Term::Named("b", 3, "3");
  const Term c = Term::Named("c", -4, "-4");
  struct Case {
    const char* name;
    std::function<Term()> formula;
    const char* symbols;
    const char* numbers;
  };
  const Case cases[] = {
      {"left to right", [&] { return a + b - c; }, "a + b − c", "2 + 3 − (−4)"},
      {"a grouping on the right", [&] { return a - (b + c); }, "a − (b + c)",
       "2 − (3 + (−4))"},
      {"product of a sum", [&] { return (a + b) * c; }, "(a + b)·c", "(2 + 3)·(−4)"},
      {"quotient of a product", [&] { return a / (b * c); }, "a/(b·c)", "2/(3·(−4))"},
      {"product then quotient", [&] { return a * b / c; }, "a·b/c", "2·3/(−4)"},
      {"square of a sum", [&] { return Square(a - b); }, "(a − b)²", "(2 − 3)²"},
      {"root of a quotient", [&] { return Sqrt(a / b); }, "√(a/b)", "√(2/3)"},
      {"root of a name", [&] { return Sqrt(b); }, "√b", "√3"},
      {"a fraction and a constant", [&] { return Fraction<Term>(17, 21) * a * 0.85L; },
       "(17/21)·a·0.85", "(17/21)·2·0.85"},
      {"negation", [&] { return -(a + b); }, "−(a + b)", "−(2 + 3)"},
      {"a condition", [&] { return Compare(Compare(Term(0), "≤", a), "<", b); }, "0 ≤ a < b",
       "0 ≤ 2 < 3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Term t = k.formula();
    EXPECT_EQ(t.symbols(), k.symbols);
    EXPECT_EQ(t.numbers(), k.numbers);
  }
}

TEST(Term, FaultsAsTheExtendedArithmeticDoes) {
  const Term zero = Term::Named("z", 0, "0");
  const Term one = Term::Named("u", 1, "1");
  try {
    (void)(one / zero);
    FAIL() << "no error";
  } catch (const DorvaError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::ZeroDivide);
  }
  EXPECT_THROW((void)Sqrt(-one), DorvaError);
}

TEST(Present, ShortValuesAsTheyAreLongOnesWithFourDigits) {
  struct Case {
    long double value;
    const char* shown;
  };
  const Case cases[] = {
      {0.45L, "0,45"},         {25.0L, "25"},
      {0.6283L, "0,6283"},     {6.71999999999999L, "6,72"},
      {0.19456789L, "0,1946"}, {-1234567.4L, "-1234567"},
      {17857.142857L, "17857"},   {1.5e20L, "1,5E20"},
      {1e400L, "1E400"},       {-2.5e-600L, "-2,5E-600"},
      {123456.0L, "123456"},   {0.0L, "0"},
      // Six significant digits below 10 000 are still short; seven are not.
      {1.23456L, "1,23456"},   {0.123456L, "0,123456"},
      {1.234567L, "1,235"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Present(c.value, U','), c.shown) << static_cast<double>(c.value);
  }
}

}  // namespace
}  // namespace dorva

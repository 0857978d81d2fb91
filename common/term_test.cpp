// A formula written once over V: evaluated over Ext and over Term it gives
// the same value, and the Term writes it as evaluated, grouping included.
#include "common/term.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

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
      {"quotient then product", [&] { return a / b * c; }, "(a/b)·c", "(2/3)·(−4)"},
      {"quotient then quotient", [&] { return a / b / c; }, "(a/b)/c", "(2/3)/(−4)"},
      {"a quotient in a sum", [&] { return a / b + c; }, "a/b + c", "2/3 + (−4)"},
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

// Each comparison, on values below, equal and above: its truth (the same as
// the bool over Ext), its wording as stated and its derived negation, and the
// negation of the condition (truth reversed, wordings swapped).
TEST(Condition, EachComparisonDecidesOnTheValuesAndWordsItsNegation) {
  using Over = std::function<Condition(const Term&, const Term&)>;
  using OverExt = std::function<bool(Ext, Ext)>;
  struct Case {
    const char* name;
    Over term;
    OverExt ext;
    const char* sign;
    const char* negated;
    bool below, equal, above;  // the truth for a < b, a = b, a > b
  };
  const Case cases[] = {
      {"less", [](auto& a, auto& b) { return Less(a, b); }, [](Ext a, Ext b) { return Less(a, b); },
       "<", "≥", true, false, false},
      {"at most", [](auto& a, auto& b) { return AtMost(a, b); },
       [](Ext a, Ext b) { return AtMost(a, b); }, "≤", ">", true, true, false},
      {"greater", [](auto& a, auto& b) { return Greater(a, b); },
       [](Ext a, Ext b) { return Greater(a, b); }, ">", "≤", false, false, true},
      {"at least", [](auto& a, auto& b) { return AtLeast(a, b); },
       [](Ext a, Ext b) { return AtLeast(a, b); }, "≥", "<", false, true, true},
      {"equal", [](auto& a, auto& b) { return Equal(a, b); },
       [](Ext a, Ext b) { return Equal(a, b); }, "=", "≠", false, true, false},
      {"unequal", [](auto& a, auto& b) { return Unequal(a, b); },
       [](Ext a, Ext b) { return Unequal(a, b); }, "≠", "=", true, false, true},
  };
  // The extended values differ in their last bit: a double would not tell.
  const long double mlim = 0.1L + 0.1L / (1ULL << 62);
  const Term b = Term::Named("Mlim", mlim, "0,1");
  for (const Case& c : cases) {
    for (const auto& [label, a, truth] :
         {std::tuple{"below", Term::Named("Mw", 0.1L, "0,1"), c.below},
          std::tuple{"equal", Term::Named("Mw", mlim, "0,1"), c.equal},
          std::tuple{"above", Term::Named("Mw", mlim + 0.1L / (1ULL << 62), "0,1"), c.above}}) {
      SCOPED_TRACE(std::string(c.name) + ", " + label);
      const Condition k = c.term(a, b);
      EXPECT_EQ(k.holds(), truth);
      EXPECT_EQ(k.holds(), c.ext(a.value(), b.value()));
      EXPECT_EQ(k.symbols(), std::string("Mw ") + c.sign + " Mlim");
      EXPECT_EQ(k.numbers(), std::string("0,1 ") + c.sign + " 0,1");
      const Condition n = !k;
      EXPECT_EQ(n.holds(), !truth);
      EXPECT_EQ(n.symbols(), std::string("Mw ") + c.negated + " Mlim");
      EXPECT_EQ((!n).symbols(), k.symbols());
      EXPECT_EQ((!n).holds(), truth);
    }
  }
}

// Two conditions that both hold: chained when the second goes on from the
// first's right-hand side in the same direction, else joined by "e"; failing,
// denied by the first that fails.
TEST(Condition, BothChainsOrJoinsAndIsDeniedByTheFirstThatFails) {
  const Term zero(0);
  const Term lim = Term::Named("lim", 0.5, "0,5");
  const Term md = Term::Named("Md", 2, "2");
  const Term mdmax = Term::Named("Mdmax", 3, "3");
  struct Case {
    const char* name;
    Condition condition;
    bool holds;
    const char* stated;
    const char* negated;
  };
  auto k = [](long double v) { return Term::Named("KMD", v, "k"); };
  const Case cases[] = {
      {"chained, holds", Both(AtMost(zero, k(0.25L)), AtMost(k(0.25L), lim)), true,
       "0 ≤ KMD ≤ lim", "0 > KMD ou KMD > lim"},
      {"chained, the first fails", Both(AtMost(zero, k(-1)), AtMost(k(-1), lim)), false,
       "0 ≤ KMD ≤ lim", "0 > KMD"},
      {"chained, the second fails", Both(Less(zero, k(0.75L)), Less(k(0.75L), lim)), false,
       "0 < KMD < lim", "KMD ≥ lim"},
      {"opposite directions are joined", Both(Greater(k(0.75L), lim), AtMost(md, mdmax)), true,
       "KMD > lim e Md ≤ Mdmax", "KMD ≤ lim ou Md > Mdmax"},
      {"three, the last fails", Both(Greater(md, zero), Both(Greater(k(0.75L), lim),
                                                             Greater(md, mdmax))),
       false, "Md > 0 e KMD > lim e Md > Mdmax", "Md ≤ Mdmax"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.condition.holds(), c.holds);
    EXPECT_EQ(c.condition.symbols(), c.stated);
    EXPECT_EQ((!c.condition).symbols(), c.negated);
    EXPECT_EQ((!c.condition).holds(), !c.holds);
  }
  EXPECT_TRUE(Both(true, true));
  EXPECT_FALSE(Both(true, false));
}

// With writing off a condition still decides, and writes nothing.
TEST(Condition, DecidesWithWritingOff) {
  const WritingOff off;
  const Condition c = Greater(Term(2), Term(1));
  EXPECT_TRUE(c.holds());
  EXPECT_EQ(c.symbols(), "");
  EXPECT_FALSE((!c).holds());
}

TEST(Present, ShortValuesAsTheyAreLongOnesWithFourDigits) {
  struct Case {
    long double value;
    const char* shown;
  };
  const Case cases[] = {
      {0.45L, "0,45"},         {25.0L, "25"},
      {0.6283L, "0,6283"},     {6.71999999999999L, "6,720"},
      // A rounding keeps its zeros: 16,00 is not 16.
      {15.99709L, "16,00"},    {0.0400004567L, "0,04000"},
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

// A line of the memorial checks by hand: its numbers, as written, give its
// result to the digits shown, with as few digits as that takes.
TEST(Substitution, TakesTheDigitsThatReproduceTheResult) {
  const Term kz = Term::Substituted("KZ", 0.94352123456L);
  const Term d = Term::Named("d", 0.45, "0.45");
  const Term fyd = Term::Named("fyd", 50.0L / 1.15L, "50/1.15");
  const Term xi = Term::Substituted("KX", 0.30995123L);
  struct Case {
    const char* name;
    Term formula;
    std::string result;  // as the memorial states it
    const char* numbers;
  };
  const Term as = 56 / (kz * d * fyd);
  const Case cases[] = {
      // Four digits do: 1 − 0,4·0,3100 = 0,8760.
      {"four digits", 1 - 0.4L * xi, "0,8760", "1 − 0.4·0.3100"},
      // 56/(0,9435·0,45·43,478) = 3,0336, not the 3,0335… stated: one more.
      {"one more", as, "3,0335…", "56/(0.94352·0.45·50/1.15)"},
      {"rounded result", as, "3,034", "56/(0.9435·0.45·50/1.15)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Render(c.formula.numbers(), DigitsToCheck(c.formula, c.result, U',')), c.numbers);
  }
}

TEST(Substitution, AConditionShowsTheDigitsThatDecideIt) {
  const Term a = Term::Substituted("a", 0.3757123L);
  const Term b = Term::Substituted("b", 0.3757456L);
  EXPECT_EQ(Less(a, b).numbers(), "0.37571 < 0.37575");
  EXPECT_EQ((!Less(a, b)).numbers(), "0.37571 ≥ 0.37575");
  const Term c = Term::Substituted("c", 0.9123456L);
  EXPECT_EQ(Less(a, c).numbers(), "0.3757 < 0.9123");
  // A chain writes its middle term once, with the digits both sides need.
  EXPECT_EQ(Both(AtMost(Term(0), a), Less(a, b)).numbers(), "0 ≤ 0.37571 < 0.37575");
  // A negative value stands in parentheses with its minus sign.
  const Term n = Term::Substituted("n", -3215.4567L);
  EXPECT_EQ(Render((a - n).numbers(), 4), "0.3757 − (−3215)");
}

TEST(Typographic, PowersOfTenRaisedAndMinusSignsTypeset) {
  const std::pair<const char*, const char*> cases[] = {
      {"α·fct,m·1000·I_I·1E-8/(yi_I/100)", "α·fct,m·1000·I_I·10⁻⁸/(yi_I/100)"},
      {"2,5E20", "2,5·10²⁰"},
      {"-2,5E-600", "−2,5·10⁻⁶⁰⁰"},
      {"-3971", "−3971"},
      // Words keep their hyphens and letters.
      {"II- Moderada", "II- Moderada"},
      {"ELS-W está verificado", "ELS-W está verificado"},
      {"Sub-domínio 2a", "Sub-domínio 2a"},
      {"x2-3", "x2-3"},
      {"3E", "3E"},
      {"1E5x", "1E5x"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(Typographic(text), printed) << text;
}

}  // namespace
}  // namespace dorva

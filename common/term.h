// A quantity of a formula together with how the formula writes it.
//
// A formula is written once, as an expression over values of a type V. With
// V = Ext it evaluates, checked, in extended precision. With V = Term the
// same expression, in the same order, evaluates to the very same value and,
// alongside, writes itself twice: in symbols ("d²·(0,85·fck·1000/γc·bw)")
// and with the numbers the evaluation used ("0,45²·(0,85·25·1000/1,4·0,2)").
// The calculation memorial takes both from this one evaluation, so what it
// states cannot differ from what the window computed.
//
// A Term is either a named quantity (an input or a result of an earlier step:
// its symbol, its value and how that value is written), a constant (written
// by its value) or an expression built from Terms by the operators and
// functions below. Parentheses follow the expression as written: a grouping
// that decides the order of evaluation is kept in the text.
//
// Texts use '.' as the decimal point of numbers; the memorial writes them
// with the window's separator (CalcTrace does).
//
// Writing can be turned off for a thread (WritingOff): Terms then carry
// their values alone, with empty texts, and the calculation traces of that
// thread record no lines. The values are the same either way; a run that
// wants no memorial (a table of beams) is spared the texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/ext.h"

namespace dorva {

// Whether formulas write themselves on this thread (on unless turned off).
bool Writing();

// Turns writing off on this thread while it lives.
class WritingOff {
 public:
  WritingOff();
  ~WritingOff();
  WritingOff(const WritingOff&) = delete;
  WritingOff& operator=(const WritingOff&) = delete;

 private:
  bool was_;
};

// How many significant digits a long value takes where a formula
// substitutes it: the fewest that let the line be checked by hand (the
// numbers as written give the result to the digits shown), from four up.
inline constexpr int kFewestDigits = 4;
inline constexpr int kMostDigits = 15;
inline constexpr int kDigitLevels = kMostDigits - kFewestDigits + 1;

class Term {
 public:
  // The value the formula gives over its numbers as written with each
  // number of significant digits (kFewestDigits + i at i): what a reader
  // checking it by hand finds. Unchecked (a root of a negative is NaN).
  using Hands = std::array<long double, kDigitLevels>;

  // A constant, written by its value ("0.85", "1000").
  Term(Ext value);          // NOLINT: constants read as in a formula
  Term(long double value);  // NOLINT
  Term(double value);       // NOLINT
  Term(int value);          // NOLINT

  // A named quantity: `symbol` in the formula, `numbers` (its value as the
  // memorial writes it) in the substitution.
  static Term Named(std::string symbol, Ext value, std::string numbers);
  // A named quantity whose value the memorial substitutes with as many
  // digits as the line it stands in needs (Present at each level).
  static Term Substituted(std::string symbol, Ext value);

  Ext value() const { return value_; }
  const std::string& symbols() const { return symbols_; }
  // The numbers, with a mark for each value written as the line needs it:
  // Render writes them.
  const std::string& numbers() const { return numbers_; }
  const Hands& hands() const { return hands_; }

  // How tightly the text binds, for parentheses: a sum, a product or
  // quotient, a negation, an atom (a name, a number, a power, a root).
  enum class Rank { Sum, Product, Negation, Atom };
  Rank rank() const { return rank_; }
  // Whether it is a quotient a/b: a product or quotient taking it writes it
  // in parentheses, "(a/b)·c", so that no reader takes it for a/(b·c).
  bool quotient() const { return quotient_; }

  // A term evaluated from `value` and written as the texts given (the
  // numbers may hold other terms' numbers, marks and all); by hand it gives
  // `hands`, or the value itself when they are not given.
  static Term Written(Ext value, std::string symbols, std::string numbers, Rank rank);
  static Term Written(Ext value, std::string symbols, std::string numbers, Rank rank,
                      const Hands& hands);

 private:
  Term() = default;
  Ext value_;
  std::string symbols_;
  std::string numbers_;
  Hands hands_{};
  Rank rank_ = Rank::Atom;
  bool quotient_ = false;
  friend Term operator/(const Term& a, const Term& b);
};

// The hands of a value that has no long number in it: the value at every
// level.
Term::Hands Exactly(Ext value);
// f applied level by level to the hands of `terms`.
template <class F, class... T>
Term::Hands HandsOf(F f, const T&... terms) {
  Term::Hands out{};
  for (int i = 0; i < kDigitLevels; ++i) out[i] = f(terms.hands()[i]...);
  return out;
}

// `numbers` with each marked value written with `digits` significant digits
// (as Present does), a negative one in parentheses with its minus sign.
std::string Render(std::string_view numbers, int digits);
// Whether `numbers` are a single marked value and nothing else.
bool IsOneValue(std::string_view numbers);
// The fewest digits with which `term`'s numbers give `result` (as the
// memorial writes it, '.' or `separator` as its decimal point, "…" when
// cut) to the digits it shows; kMostDigits when none does.
int DigitsToCheck(const Term& term, const std::string& result, char32_t separator);

Term operator+(const Term& a, const Term& b);
Term operator-(const Term& a, const Term& b);
Term operator*(const Term& a, const Term& b);
Term operator/(const Term& a, const Term& b);
Term operator-(const Term& a);

// √a, a², exp(a), ln(a): checked as their Ext counterparts.
Term Sqrt(const Term& a);
Term Square(const Term& a);
Term Exp(const Term& a);
Term Ln(const Term& a);

// The text of a condition "a op b" ("Md > Mdmax"), nothing decided.
Term Compare(const Term& a, const char* op, const Term& b);

// --- conditions -----------------------------------------------------------
// A condition over Terms, decided once on their values (exact comparisons of
// the extended values, as Ext compares) and carrying both its wordings: as
// stated when it holds, and its negation when it does not. The negation is
// derived, never written: > ↔ ≤, < ↔ ≥, = ↔ ≠. A tolerance the calculation
// allows is a term of the operands (s ≥ ah,mín − 10⁻⁹), so the memorial
// states what is tested.
//
// Each comparison is written once, over V: with Ext (Greater(Ext, Ext)) it is
// the plain bool the calculation takes; with Term the Condition the memorial
// records (CalcTrace::Branch), holding the very same truth.
class Condition {
 public:
  enum class Op { Less, AtMost, Greater, AtLeast, Equal, Unequal };

  // Whether it holds.
  bool holds() const { return holds_; }
  explicit operator bool() const { return holds_; }
  // The condition as stated, in symbols and with the numbers.
  const std::string& symbols() const { return stated_.symbols; }
  const std::string& numbers() const { return stated_.numbers; }
  // The negation: holds exactly when this does not; the wordings swapped.
  Condition operator!() const;

  // a op b.
  static Condition Comparison(const Term& a, Op op, const Term& b);
  // Both hold: "a e b", or chained ("0 ≤ KMD ≤ 0,1041667") when b goes on
  // from a's right-hand side in the same direction. When it fails its
  // negation states the first that fails.
  friend Condition Both(const Condition& a, const Condition& b);

 private:
  struct Wording {
    std::string symbols;
    std::string numbers;
  };
  // A comparison's operands, for chaining.
  struct Sides {
    Term left;
    Op op;
    Term right;
  };
  Condition(bool holds, Wording stated, Wording negated)
      : holds_(holds), stated_(std::move(stated)), negated_(std::move(negated)) {}

  bool holds_;
  Wording stated_;
  Wording negated_;
  std::optional<Sides> sides_;  // a single comparison
};

// The sign of an operator ("≤") and of its negation (≤ → ">").
const char* Sign(Condition::Op op);
Condition::Op Negation(Condition::Op op);

// The comparisons: as bools over Ext, as Conditions over Term.
inline bool Less(Ext a, Ext b) { return a < b; }
inline bool AtMost(Ext a, Ext b) { return a <= b; }
inline bool Greater(Ext a, Ext b) { return a > b; }
inline bool AtLeast(Ext a, Ext b) { return a >= b; }
inline bool Equal(Ext a, Ext b) { return a == b; }
inline bool Unequal(Ext a, Ext b) { return !(a == b); }
inline bool Both(bool a, bool b) { return a && b; }

Condition Less(const Term& a, const Term& b);
Condition AtMost(const Term& a, const Term& b);
Condition Greater(const Term& a, const Term& b);
Condition AtLeast(const Term& a, const Term& b);
Condition Equal(const Term& a, const Term& b);
Condition Unequal(const Term& a, const Term& b);

// c·a^(p/q), evaluated as `evaluated` (the value the calculation takes, by
// whatever route it takes it) and written as the power it is.
inline Ext WrittenAsPower(Ext, Ext, int, int, Ext evaluated) { return evaluated; }
Term WrittenAsPower(const Term& c, const Term& a, int p, int q, const Term& evaluated);

// --- writing a formula once, over V = Ext or V = Term -------------------
// A parameter of such a formula: V, without taking part in deducing V, so
// that a call with Real or double arguments evaluates over Ext (the default).
template <class V>
using Of = std::type_identity_t<V>;

// The value of a quantity of either kind.
inline Ext ValueOf(Ext a) { return a; }
inline Ext ValueOf(const Term& a) { return a.value(); }

// a², the product a·a.
inline Ext Square(Ext a) { return a * a; }

// The ratio a/b of two integers, evaluated as a division in extended
// precision and written "(a/b)".
template <class V>
V Fraction(int a, int b) {
  return Ext(a) / Ext(b);
}
template <>
Term Fraction<Term>(int a, int b);

// `text` as a memorial prints it: a number in powers of ten with its power
// raised ("1E-8" → "10⁻⁸", "2,5E20" → "2,5·10²⁰"), and a minus sign in front
// of a number the typographic one ("-3971" → "−3971"); words untouched.
std::string Typographic(std::string_view text);

// A number as the memorial writes a value it substitutes: as it is when it
// has at most six significant digits (a value typed, a constant, a value the
// window rounded), else with `digits` (never fewer than the whole part
// has); beyond the double's range too. `separator`
// is the decimal separator.
std::string Present(Ext value, char32_t separator, int digits = kFewestDigits);
// `value` with `digits` significant digits, in the general format of
// ShowNumber (trailing zeros dropped); any finite extended value.
std::string ShowSignificant(Ext value, int digits, char32_t separator);

}  // namespace dorva

#include "common/term.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "common/number.h"

namespace dorva {

namespace {

using Rank = Term::Rank;

thread_local bool writing = true;

// A value without its texts, while writing is off.
Term Silent(Ext value, Rank rank) { return Term::Written(value, {}, {}, rank); }

std::string Wrap(const std::string& text) { return "(" + text + ")"; }

// The text of an operand, in parentheses when it binds less tightly than
// `least` asks.
std::string Operand(const std::string& text, Rank rank, Rank least) {
  return rank < least ? Wrap(text) : text;
}

// a op b, the left operand kept when it binds at least as tightly as the
// operation, the right one only when it binds more tightly: a grouping on
// the right was written, and decides the order of evaluation.
Term Binary(const Term& a, const char* op, const Term& b, Ext value, Rank rank) {
  if (!writing) return Silent(value, rank);
  const Rank rightLeast = static_cast<Rank>(static_cast<int>(rank) + 1);
  std::string symbols = Operand(a.symbols(), a.rank(), rank) + op +
                        Operand(b.symbols(), b.rank(), rightLeast);
  std::string numbers = Operand(a.numbers(), a.rank(), rank) + op +
                        Operand(b.numbers(), b.rank(), rightLeast);
  return Term::Written(value, std::move(symbols), std::move(numbers), rank);
}

Term Call(const char* name, const Term& a, Ext value) {
  if (!writing) return Silent(value, Rank::Atom);
  return Term::Written(value, name + Wrap(a.symbols()), name + Wrap(a.numbers()), Rank::Atom);
}

// A number with a minus sign is put in parentheses where it is substituted.
std::string Substituted(const std::string& shown) {
  return !shown.empty() && shown.front() == '-' ? Wrap("−" + shown.substr(1)) : shown;
}

}  // namespace

namespace {

// Whether a value shows as a double does: within the double's range and not
// lost below its smallest value.
bool WithinDouble(long double v) {
  return std::fabs(v) <= static_cast<long double>(std::numeric_limits<double>::max()) &&
         (v == 0.0L || static_cast<double>(v) != 0.0);
}

}  // namespace

bool Writing() { return writing; }

WritingOff::WritingOff() : was_(writing) { writing = false; }
WritingOff::~WritingOff() { writing = was_; }

// A constant is written as the formula writes it, every digit.
Term::Term(Ext value) : value_(value) {
  if (!writing) return;
  const long double v = value.value();
  numbers_ = WithinDouble(v) ? ShowNumber(static_cast<double>(v), U'.')
                             : ShowSignificant(value, 15, U'.');
  symbols_ = numbers_;
}
Term::Term(long double value) : Term(Ext(value)) {}
Term::Term(double value) : Term(Ext(value)) {}
Term::Term(int value) : Term(Ext(value)) {}

Term Term::Named(std::string symbol, Ext value, std::string numbers) {
  return Written(value, std::move(symbol), Substituted(numbers), Rank::Atom);
}

Term Term::Written(Ext value, std::string symbols, std::string numbers, Rank rank) {
  Term t;
  t.value_ = value;
  t.symbols_ = std::move(symbols);
  t.numbers_ = std::move(numbers);
  t.rank_ = rank;
  return t;
}

Term operator+(const Term& a, const Term& b) {
  return Binary(a, " + ", b, a.value() + b.value(), Rank::Sum);
}
Term operator-(const Term& a, const Term& b) {
  return Binary(a, " − ", b, a.value() - b.value(), Rank::Sum);
}
Term operator*(const Term& a, const Term& b) {
  return Binary(a, "·", b, a.value() * b.value(), Rank::Product);
}
Term operator/(const Term& a, const Term& b) {
  return Binary(a, "/", b, a.value() / b.value(), Rank::Product);
}
Term operator-(const Term& a) {
  if (!writing) return Silent(-a.value(), Rank::Negation);
  return Term::Written(-a.value(), "−" + Operand(a.symbols(), a.rank(), Rank::Atom),
                       "−" + Operand(a.numbers(), a.rank(), Rank::Atom), Rank::Negation);
}

Term Sqrt(const Term& a) {
  const Ext value = Sqrt(a.value());
  if (!writing) return Silent(value, Rank::Atom);
  return Term::Written(value, "√" + Operand(a.symbols(), a.rank(), Rank::Atom),
                       "√" + Operand(a.numbers(), a.rank(), Rank::Atom), Rank::Atom);
}
Term Square(const Term& a) {
  const Ext value = a.value() * a.value();
  if (!writing) return Silent(value, Rank::Atom);
  return Term::Written(value, Operand(a.symbols(), a.rank(), Rank::Atom) + "²",
                       Operand(a.numbers(), a.rank(), Rank::Atom) + "²", Rank::Atom);
}
Term Compare(const Term& a, const char* op, const Term& b) {
  if (!writing) return Silent(Ext(), Rank::Sum);
  const std::string sep = std::string(" ") + op + " ";
  return Term::Written(Ext(), a.symbols() + sep + b.symbols(), a.numbers() + sep + b.numbers(),
                       Rank::Sum);
}

const char* Sign(Condition::Op op) {
  switch (op) {
    case Condition::Op::Less: return "<";
    case Condition::Op::AtMost: return "≤";
    case Condition::Op::Greater: return ">";
    case Condition::Op::AtLeast: return "≥";
    case Condition::Op::Equal: return "=";
    case Condition::Op::Unequal: return "≠";
  }
  return "?";
}

Condition::Op Negation(Condition::Op op) {
  switch (op) {
    case Condition::Op::Less: return Condition::Op::AtLeast;
    case Condition::Op::AtMost: return Condition::Op::Greater;
    case Condition::Op::Greater: return Condition::Op::AtMost;
    case Condition::Op::AtLeast: return Condition::Op::Less;
    case Condition::Op::Equal: return Condition::Op::Unequal;
    case Condition::Op::Unequal: return Condition::Op::Equal;
  }
  return op;
}

namespace {

bool Decide(Ext a, Condition::Op op, Ext b) {
  switch (op) {
    case Condition::Op::Less: return Less(a, b);
    case Condition::Op::AtMost: return AtMost(a, b);
    case Condition::Op::Greater: return Greater(a, b);
    case Condition::Op::AtLeast: return AtLeast(a, b);
    case Condition::Op::Equal: return Equal(a, b);
    case Condition::Op::Unequal: return Unequal(a, b);
  }
  return false;
}

// Whether a comparison runs upwards (<, ≤), downwards (>, ≥) or neither.
int Direction(Condition::Op op) {
  switch (op) {
    case Condition::Op::Less:
    case Condition::Op::AtMost: return 1;
    case Condition::Op::Greater:
    case Condition::Op::AtLeast: return -1;
    default: return 0;
  }
}

}  // namespace

Condition Condition::Comparison(const Term& a, Op op, const Term& b) {
  const bool holds = Decide(a.value(), op, b.value());
  if (!writing) return Condition(holds, {}, {});
  const Wording left{a.symbols(), a.numbers()};
  const Wording right{b.symbols(), b.numbers()};
  auto words = [&](Op o) {
    const std::string sign = std::string(" ") + Sign(o) + " ";
    return Wording{left.symbols + sign + right.symbols, left.numbers + sign + right.numbers};
  };
  Condition c(holds, words(op), words(Negation(op)));
  c.sides_ = Sides{left, op, right};
  return c;
}

Condition Condition::operator!() const {
  Condition c(!holds_, negated_, stated_);
  if (sides_) c.sides_ = Sides{sides_->left, Negation(sides_->op), sides_->right};
  return c;
}

Condition Both(const Condition& a, const Condition& b) {
  const bool holds = a.holds_ && b.holds_;
  if (!writing) return Condition(holds, {}, {});
  Condition::Wording stated;
  const bool chained = a.sides_ && b.sides_ && Direction(a.sides_->op) != 0 &&
                       Direction(a.sides_->op) == Direction(b.sides_->op) &&
                       a.sides_->right.symbols == b.sides_->left.symbols &&
                       a.sides_->right.numbers == b.sides_->left.numbers;
  if (chained) {
    const std::string sign = std::string(" ") + Sign(b.sides_->op) + " ";
    stated = {a.symbols() + sign + b.sides_->right.symbols,
              a.numbers() + sign + b.sides_->right.numbers};
  } else {
    stated = {a.symbols() + " e " + b.symbols(), a.numbers() + " e " + b.numbers()};
  }
  // Failing, it is denied by the first that fails; holding, its negation
  // denies either.
  Condition::Wording negated = !a.holds_   ? a.negated_
                               : !b.holds_ ? b.negated_
                                           : Condition::Wording{
                                                 a.negated_.symbols + " ou " + b.negated_.symbols,
                                                 a.negated_.numbers + " ou " + b.negated_.numbers};
  return Condition(holds, std::move(stated), std::move(negated));
}

Condition Less(const Term& a, const Term& b) {
  return Condition::Comparison(a, Condition::Op::Less, b);
}
Condition AtMost(const Term& a, const Term& b) {
  return Condition::Comparison(a, Condition::Op::AtMost, b);
}
Condition Greater(const Term& a, const Term& b) {
  return Condition::Comparison(a, Condition::Op::Greater, b);
}
Condition AtLeast(const Term& a, const Term& b) {
  return Condition::Comparison(a, Condition::Op::AtLeast, b);
}
Condition Equal(const Term& a, const Term& b) {
  return Condition::Comparison(a, Condition::Op::Equal, b);
}
Condition Unequal(const Term& a, const Term& b) {
  return Condition::Comparison(a, Condition::Op::Unequal, b);
}

template <>
Term Fraction<Term>(int a, int b) {
  if (!writing) return Silent(Ext(a) / Ext(b), Rank::Atom);
  const std::string text = "(" + std::to_string(a) + "/" + std::to_string(b) + ")";
  return Term::Written(Ext(a) / Ext(b), text, text, Rank::Atom);
}

Term Exp(const Term& a) { return Call("exp", a, Exp(a.value())); }
Term Ln(const Term& a) { return Call("ln", a, Ln(a.value())); }

std::string ShowSignificant(Ext value, int digits, char32_t separator) {
  const long double v = value.value();
  if (v == 0.0L) return "0";
  char buf[80];
  std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, std::fabs(v));
  std::string mantissa;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') mantissa.push_back(*p);
  }
  const int exp10 = std::atoi(p + 1) + 1;  // value = 0.d1d2... × 10^exp10
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  return GeneralFormat(v < 0, mantissa, exp10, separator);
}

namespace {

int SignificantDigits(const std::string& shown) {
  int count = 0;
  bool leading = true;
  for (char c : shown) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++count;
  }
  return count;
}

}  // namespace

std::string Present(Ext value, char32_t separator) {
  const long double v = value.value();
  if (WithinDouble(v)) {
    const std::string shown = ShowNumber(static_cast<double>(v), separator);
    if (SignificantDigits(shown) <= 6) return shown;
  }
  // Four significant digits, but never fewer than the whole part has: a
  // reviewer reads 17857, not 17860.
  int digits = 4;
  const long double magnitude = std::fabs(v);
  if (magnitude >= 1e4L && magnitude < 1e15L) {
    digits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  }
  return ShowSignificant(value, digits, separator);
}

}  // namespace dorva

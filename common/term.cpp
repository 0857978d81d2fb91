/*
 * Builds each formula's value and its two texts in one pass: the operators compute the Ext value
 * first, then pass it to Binary, Call or Term::Written with the symbols, the numbers and the
 * hands, the results a reader would get at each digit count. A long value stays as marked bits
 * inside the numbers until Render writes it, because the digits it needs depend on the line it
 * ends up in. Comparison and Both choose those digits so that the printed numbers decide as the
 * values do, and DigitsToCheck so that they reproduce a printed result. A per-thread flag, set
 * through WritingOff, skips the texts and leaves the values alone. Present and ShowSignificant
 * turn values into digits for all of this, and Typographic raises powers of ten in finished text.
 */
#include "common/term.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "common/number.h"
#include "common/utf8.h"

namespace dorva {

namespace {

using Rank = Term::Rank;

// Kept per thread, so a silent run on one thread leaves the texts of another untouched. A thread
// starts with writing on.
thread_local bool writing = true;

// A value without its texts, while writing is off.
Term Silent(Ext value, Rank rank) { return Term::Written(value, {}, {}, rank); }

std::string Wrap(const std::string& text) { return "(" + text + ")"; }

// The text of an operand, in parentheses when it binds less tightly than
// `least` asks.
std::string Operand(const std::string& text, Rank rank, Rank least) {
  // Relies on Rank being declared from loosest to tightest: Sum, Product, Negation, Atom.
  // Reordering the enumeration would change the parentheses.
  return rank < least ? Wrap(text) : text;
}

// a op b, the left operand kept when it binds at least as tightly as the
// operation, the right one only when it binds more tightly: a grouping on
// the right was written, and decides the order of evaluation.
Term Binary(const Term& a, const char* op, const Term& b, Ext value, Rank rank,
            const Term::Hands& hands) {
  // The caller has already computed `value`, so leaving here changes no result. The hands passed
  // in are dropped and replaced by the value itself.
  if (!writing) return Silent(value, rank);
  // One rank up means an operand of equal rank is wrapped on the right but not on the left: a − b
  // − c stays bare, while a − (b − c) keeps its parentheses. The sum compares against Product, the
  // product against Negation.
  const Rank rightLeast = static_cast<Rank>(static_cast<int>(rank) + 1);
  // A quotient multiplied or divided is grouped: "(a/b)·c".
  const Rank leftLeast = rank == Rank::Product && a.quotient() ? rightLeast : rank;
  // Symbols and numbers take their parentheses from the same ranks, so both texts group alike.
  std::string symbols = Operand(a.symbols(), a.rank(), leftLeast) + op +
                        Operand(b.symbols(), b.rank(), rightLeast);
  std::string numbers = Operand(a.numbers(), a.rank(), leftLeast) + op +
                        Operand(b.numbers(), b.rank(), rightLeast);
  return Term::Written(value, std::move(symbols), std::move(numbers), rank, hands);
}

// The argument sits inside the call's own parentheses whatever its rank, and the result is an atom
// that needs no more of them.
Term Call(const char* name, const Term& a, Ext value, const Term::Hands& hands) {
  if (!writing) return Silent(value, Rank::Atom);
  return Term::Written(value, name + Wrap(a.symbols()), name + Wrap(a.numbers()), Rank::Atom,
                       hands);
}

// A number with a minus sign is put in parentheses where it is substituted.
std::string WrapNegative(const std::string& shown) {
  // Looks for the ASCII '-' that number formatting gives and swaps it for the typographic sign, so
  // "-3.5" becomes "(−3.5)". Text that already starts with "−" passes unchanged.
  return !shown.empty() && shown.front() == '-' ? Wrap("−" + shown.substr(1)) : shown;
}

// A value in the numbers, to be written with the digits its line needs: its
// exact bits between two marks.
constexpr char kMarkOpen = '\x01';
constexpr char kMarkClose = '\x02';

// The hexadecimal form "%La" loses nothing, so Render gets the same value back with strtold. Its
// characters can't collide with the two mark bytes.
std::string Mark(Ext value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%La", value.value());
  return kMarkOpen + std::string(buf) + kMarkClose;
}

// The value a text of Present reads as ('.' its decimal point).
long double ReadBack(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

}  // namespace

namespace {

// Whether a value shows as a double does: within the double's range and not
// lost below its smallest value.
bool WithinDouble(long double v) {
  // The range is tested before the conversion, since converting a value outside the double's range
  // is undefined. A NaN fails the first test and counts as not within.
  return std::fabs(v) <= static_cast<long double>(std::numeric_limits<double>::max()) &&
         (v == 0.0L || static_cast<double>(v) != 0.0);
}

}  // namespace

bool Writing() { return writing; }

// The earlier state is saved rather than assumed on, so guards can nest: an inner one ending
// leaves writing off until the outer one ends too.
WritingOff::WritingOff() : was_(writing) { writing = false; }
WritingOff::~WritingOff() { writing = was_; }

// A constant is written as the formula writes it, every digit.
Term::Term(Ext value) : value_(value) {
  // With writing off the texts stay empty and the hands stay zero. Operators still combine those
  // hands, but the silent paths of Binary and the functions discard the outcome.
  if (!writing) return;
  const long double v = value.value();
  // A value that a double can't hold would show as infinity or zero there, so it is written from
  // the extended value with 15 digits.
  numbers_ = WithinDouble(v) ? ShowNumber(static_cast<double>(v), U'.')
                             : ShowSignificant(value, 15, U'.');
  symbols_ = numbers_;
  hands_ = Exactly(value);
}
Term::Term(long double value) : Term(Ext(value)) {}
Term::Term(double value) : Term(Ext(value)) {}
Term::Term(int value) : Term(Ext(value)) {}

// The hands are the exact value at every level, whatever digits `numbers` shows: this text is
// fixed and doesn't change with the digits of its line.
Term Term::Named(std::string symbol, Ext value, std::string numbers) {
  return Written(value, std::move(symbol), WrapNegative(numbers), Rank::Atom);
}

Term Term::Substituted(std::string symbol, Ext value) {
  if (!writing) return Silent(value, Rank::Atom);
  Hands hands{};
  for (int i = 0; i < kDigitLevels; ++i) {
    // The hands come from reading back the printed text, so they carry its rounding: 0.3757123
    // gives 0.3757 at level 0 and 0.37571 at level 1. The '.' separator is what ReadBack expects.
    // A value that Present shows in full is the same at all levels.
    hands[i] = ReadBack(Present(value, U'.', kFewestDigits + i));
  }
  // The number goes in as a mark, not as digits, since the line it will stand in isn't known yet.
  return Written(value, std::move(symbol), Mark(value), Rank::Atom, hands);
}

Term Term::Written(Ext value, std::string symbols, std::string numbers, Rank rank) {
  return Written(value, std::move(symbols), std::move(numbers), rank, Exactly(value));
}

Term Term::Written(Ext value, std::string symbols, std::string numbers, Rank rank,
                   const Hands& hands) {
  Term t;
  t.value_ = value;
  t.symbols_ = std::move(symbols);
  t.numbers_ = std::move(numbers);
  t.hands_ = hands;
  t.rank_ = rank;
  return t;
}

Term::Hands Exactly(Ext value) {
  Term::Hands hands;
  hands.fill(value.value());
  return hands;
}

// In the binary operators the value comes from Ext arithmetic, as it would with V = Ext, and the
// hands from plain long double arithmetic on the rounded operands. The hands never feed back into
// the value.
Term operator+(const Term& a, const Term& b) {
  return Binary(a, " + ", b, a.value() + b.value(), Rank::Sum,
                HandsOf([](long double x, long double y) { return x + y; }, a, b));
}
Term operator-(const Term& a, const Term& b) {
  return Binary(a, " − ", b, a.value() - b.value(), Rank::Sum,
                HandsOf([](long double x, long double y) { return x - y; }, a, b));
}
Term operator*(const Term& a, const Term& b) {
  return Binary(a, "·", b, a.value() * b.value(), Rank::Product,
                HandsOf([](long double x, long double y) { return x * y; }, a, b));
}
Term operator/(const Term& a, const Term& b) {
  Term t = Binary(a, "/", b, a.value() / b.value(), Rank::Product,
                  HandsOf([](long double x, long double y) { return x / y; }, a, b));
  // Set after Binary because Written has no argument for it. Binary reads it for the left operand;
  // a quotient on the right of a product is wrapped by its rank already. Hence (a/b)·c is grouped,
  // while a·b/c is not.
  t.quotient_ = true;
  return t;
}
Term operator-(const Term& a) {
  // Anything looser than an atom is wrapped under the sign, as in −(a·b). The result ranks below
  // Atom, so squaring it gives (−a)².
  if (!writing) return Silent(-a.value(), Rank::Negation);
  return Term::Written(-a.value(), "−" + Operand(a.symbols(), a.rank(), Rank::Atom),
                       "−" + Operand(a.numbers(), a.rank(), Rank::Atom), Rank::Negation,
                       HandsOf([](long double x) { return -x; }, a));
}

Term Sqrt(const Term& a) {
  // Evaluated before the writing test, so the Ext root is taken, with whatever checks it makes,
  // whether or not texts are wanted.
  const Ext value = Sqrt(a.value());
  if (!writing) return Silent(value, Rank::Atom);
  return Term::Written(value, "√" + Operand(a.symbols(), a.rank(), Rank::Atom),
                       "√" + Operand(a.numbers(), a.rank(), Rank::Atom), Rank::Atom,
                       HandsOf([](long double x) { return std::sqrt(x); }, a));
}
Term Square(const Term& a) {
  const Ext value = a.value() * a.value();
  if (!writing) return Silent(value, Rank::Atom);
  return Term::Written(value, Operand(a.symbols(), a.rank(), Rank::Atom) + "²",
                       Operand(a.numbers(), a.rank(), Rank::Atom) + "²", Rank::Atom,
                       HandsOf([](long double x) { return x * x; }, a));
}
// The value is a default Ext and says nothing about whether the comparison holds; the texts are
// what this term is for.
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

// Applying it twice gives back the first operator, which lets a doubly negated condition return to
// its original wording and sides.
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

// Taking Ext selects the plain bool overloads. The Term overloads of the same names go through
// Comparison, which calls this function.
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
  // Equality and inequality yield 0, which Both takes as not chainable.
  switch (op) {
    case Condition::Op::Less:
    case Condition::Op::AtMost: return 1;
    case Condition::Op::Greater:
    case Condition::Op::AtLeast: return -1;
    default: return 0;
  }
}


// The fewest digits with which the numbers of each comparison, as written,
// decide it as its values do: a reader sees "0,37571 < 0,37574", never
// "0,3757 < 0,3757".
template <class... Sides>
int DigitsToDecide(const Sides&... sides) {
  for (int i = 0; i < kDigitLevels; ++i) {
    // The fold asks every comparison to agree at the same level, so a chain gets one digit count.
    // For 1.2345678 > 1.2345123, four digits give 1.235 on both sides and fail; five give 1.2346
    // and 1.2345, so 5 is returned.
    if ((... && (Decide(sides.left.hands()[i], sides.op, sides.right.hands()[i]) ==
                 Decide(sides.left.value(), sides.op, sides.right.value())))) {
      return kFewestDigits + i;
    }
  }
  return kMostDigits;
}

}  // namespace

Condition Condition::Comparison(const Term& a, Op op, const Term& b) {
  const bool holds = Decide(a.value(), op, b.value());
  // Decided first, so the truth is the same with writing off. Such a condition has no sides and no
  // wordings.
  if (!writing) return Condition(holds, {}, {});
  const Sides sides{a, op, b};
  const int digits = DigitsToDecide(sides);
  // The numbers are fixed as text here, and the negated wording reuses them with the opposite
  // sign, so both show the same digits.
  const std::string left = Render(a.numbers(), digits);
  const std::string right = Render(b.numbers(), digits);
  auto words = [&](Op o) {
    const std::string sign = std::string(" ") + Sign(o) + " ";
    return Wording{a.symbols() + sign + b.symbols(), left + sign + right};
  };
  Condition c(holds, words(op), words(Negation(op)));
  c.sides_ = sides;
  return c;
}

Condition Condition::operator!() const {
  Condition c(!holds_, negated_, stated_);
  // The operator is negated along with the wordings, so a negated comparison can still be chained:
  // !(a > b) joins with b ≤ c as a ≤ b ≤ c.
  if (sides_) c.sides_ = Sides{sides_->left, Negation(sides_->op), sides_->right};
  return c;
}

Condition Both(const Condition& a, const Condition& b) {
  const bool holds = a.holds_ && b.holds_;
  if (!writing) return Condition(holds, {}, {});
  Condition::Wording stated;
  // Chaining needs the same direction and a middle term equal in both texts, so a < b with b > c
  // is not chained. Marked numbers are compared by their exact bits, before any rounding.
  const bool chained = a.sides_ && b.sides_ && Direction(a.sides_->op) != 0 &&
                       Direction(a.sides_->op) == Direction(b.sides_->op) &&
                       a.sides_->right.symbols() == b.sides_->left.symbols() &&
                       a.sides_->right.numbers() == b.sides_->left.numbers();
  if (chained) {
    // One number for the middle term, with the digits both need.
    const int digits = DigitsToDecide(*a.sides_, *b.sides_);
    const auto sign = [](Condition::Op op) { return std::string(" ") + Sign(op) + " "; };
    // The symbols of `a` already end with the middle term, so the second sign and right side are
    // simply appended. The numbers are rendered afresh from the marks, because those in `a` were
    // fixed with the digits `a` needed alone.
    stated = {a.symbols() + sign(b.sides_->op) + b.sides_->right.symbols(),
              Render(a.sides_->left.numbers(), digits) + sign(a.sides_->op) +
                  Render(a.sides_->right.numbers(), digits) + sign(b.sides_->op) +
                  Render(b.sides_->right.numbers(), digits)};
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
  // The result carries no sides, so joining a third condition to it uses " e " rather than a
  // longer chain.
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
  // The parentheses are part of the text and the rank is Atom, so a formula taking the fraction
  // adds no second pair.
  const std::string text = "(" + std::to_string(a) + "/" + std::to_string(b) + ")";
  return Term::Written(Ext(a) / Ext(b), text, text, Rank::Atom);
}

Term WrittenAsPower(const Term& c, const Term& a, int p, int q, const Term& evaluated) {
  if (!writing) return evaluated;
  const std::string power = "^(" + std::to_string(p) + "/" + std::to_string(q) + ")";
  // The cast comes before the division: as integers, 2/3 would be 0 and the hands would lose the
  // power.
  const long double exponent = static_cast<long double>(p) / q;
  return Term::Written(evaluated.value(),
                       Operand(c.symbols(), c.rank(), Rank::Product) + "·" +
                           Operand(a.symbols(), a.rank(), Rank::Atom) + power,
                       Operand(c.numbers(), c.rank(), Rank::Product) + "·" +
                           Operand(a.numbers(), a.rank(), Rank::Atom) + power,
                       Rank::Product,
                       HandsOf([exponent](long double k, long double x) {
                         // The hands follow the formula as printed, through the power, even when
                         // `evaluated` was reached by another route.
                         return k * std::pow(x, exponent);
                       }, c, a));
}

// The Ext function runs while the arguments are built, before Call looks at the writing flag, so
// its checks apply to silent runs too.
Term Exp(const Term& a) {
  return Call("exp", a, Exp(a.value()), HandsOf([](long double x) { return std::exp(x); }, a));
}
Term Ln(const Term& a) {
  return Call("ln", a, Ln(a.value()), HandsOf([](long double x) { return std::log(x); }, a));
}

// Needs a finite value and at least one digit: the parse below looks for the 'e' of the scientific
// form, and the precision is digits − 1.
std::string ShowSignificant(Ext value, int digits, char32_t separator) {
  const long double v = value.value();
  if (v == 0.0L) return "0";
  char buf[80];
  // For 0.00123 with four digits this prints "1.230e-03": the mantissa becomes "1230", then "123",
  // and the exponent −3 + 1 = −2, read as 0.123 × 10^-2. The sign is left out here and passed on
  // separately.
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

// Leading zeros don't count but later ones do: "0.0450" has three, "17000" five and "0" none.
// Stopping at 'E' keeps the exponent's digits out.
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

namespace {

// `text` (of ShowSignificant) written with `digits` significant digits, the
// zeros a rounding left at its end kept: "16,00", not "16", for 15,9971.
std::string Padded(std::string text, int digits, char32_t separator) {
  if (text.find('E') != std::string::npos || text == "0") return text;
  // "16" asked for four digits lacks two, so it gets a separator and "00". Text that already has
  // enough digits is returned as it is.
  const int missing = digits - SignificantDigits(text);
  if (missing <= 0) return text;
  const std::string sep = CharToUtf8(separator);
  if (text.find(sep) == std::string::npos) text += sep;
  return text + std::string(static_cast<std::size_t>(missing), '0');
}

}  // namespace

std::string Present(Ext value, char32_t separator, int digits) {
  const long double v = value.value();
  if (WithinDouble(v)) {
    const std::string shown = ShowNumber(static_cast<double>(v), separator);
    // A short value is shown whole whatever `digits` says, so 0.85 doesn't become "0.8500". This
    // also makes its hands equal at all levels.
    if (SignificantDigits(shown) <= 6) return shown;
  }
  // Never fewer digits than the whole part has: a reviewer reads 17857, not
  // 17860.
  const long double magnitude = std::fabs(v);
  if (magnitude >= 1e4L && magnitude < 1e15L) {
    // For 17857.142 the logarithm is about 4.25, so at least 5 digits are used. Below 1e4 the
    // whole part has at most four, which the default already covers.
    digits = std::max(digits, static_cast<int>(std::floor(std::log10(magnitude))) + 1);
  }
  return Padded(ShowSignificant(value, digits, separator), digits, separator);
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Each character indexes the table directly, so `digits` must hold decimal digits alone;
// Typographic passes just the run it has scanned.
std::string Superscript(std::string_view digits, bool negative) {
  static const char* const kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out = negative ? "⁻" : "";
  for (char c : digits) out += kRaised[c - '0'];
  return out;
}

// Whether the byte before `at` ends a word (a letter, a digit, an index):
// there a '-' is a hyphen, not a minus sign.
bool AfterWord(std::string_view text, std::size_t at) {
  if (at == 0) return false;
  const unsigned char c = static_cast<unsigned char>(text[at - 1]);
  // A byte from 0x80 up belongs to a multi-byte UTF-8 character, so an accented or Greek letter
  // before the '-' also makes it a hyphen.
  return std::isalnum(c) || c >= 0x80 || c == '_' || c == ')' || c == '\'';
}

}  // namespace

std::string Typographic(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A minus sign before a number.
    if (c == '-' && i + 1 < text.size() && Digit(text[i + 1]) && !AfterWord(text, i)) {
      out += "−";
      ++i;
      continue;
    }
    // A power of ten: a digit, 'E', an optional '-', digits, and no letter after.
    if (c == 'E' && i > 0 && Digit(text[i - 1])) {
      std::size_t j = i + 1;
      const bool negative = j < text.size() && text[j] == '-';
      if (negative) ++j;
      std::size_t end = j;
      while (end < text.size() && Digit(text[end])) ++end;
      // A letter straight after the digits means this is a word or code, not a power, and the 'E'
      // is then copied as it stands.
      const bool word = end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]));
      if (end > j && !word) {
        // The mantissa "1" alone is the power itself.
        std::size_t start = out.size();
        // The mantissa is looked for in the output, walking back over digits and separators. For
        // "-1E5" the output holds "−1"; the walk stops at the sign, finds "1" and leaves "−10⁵".
        // "21E5" finds "21" and becomes "21·10⁵".
        while (start > 0 && (Digit(out[start - 1]) || out[start - 1] == ',' || out[start - 1] == '.')) {
          --start;
        }
        const std::string power = "10" + Superscript(text.substr(j, end - j), negative);
        if (out.substr(start) == "1") {
          out.replace(start, std::string::npos, power);
        } else {
          out += "·" + power;
        }
        // Jumps past the whole exponent, so its '-' and digits aren't handled again as separate
        // characters.
        i = end;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

std::string Render(std::string_view numbers, int digits) {
  std::string out;
  out.reserve(numbers.size());
  std::size_t at = 0;
  while (at < numbers.size()) {
    const std::size_t open = numbers.find(kMarkOpen, at);
    const std::size_t close =
        open == std::string_view::npos ? open : numbers.find(kMarkClose, open);
    // Without a complete pair of marks ahead, the rest is copied as it stands and the loop ends.
    if (close == std::string_view::npos) {
      out += numbers.substr(at);
      break;
    }
    out += numbers.substr(at, open - at);
    // Copied into a string because strtold needs a terminating null, which a view doesn't promise.
    const std::string bits(numbers.substr(open + 1, close - open - 1));
    out += WrapNegative(Present(Ext(std::strtold(bits.c_str(), nullptr)), U'.', digits));
    at = close + 1;
  }
  return out;
}

bool IsOneValue(std::string_view numbers) {
  // A second opening mark means an expression that merely begins and ends with values, such as a
  // sum of two.
  return numbers.size() > 2 && numbers.front() == kMarkOpen && numbers.back() == kMarkClose &&
         numbers.find(kMarkOpen, 1) == std::string_view::npos;
}

namespace {

// Whether `hand` gives `result` to the digits it shows: cut at its decimals
// when it ends in "…", else rounded to its significant digits.
bool Gives(long double hand, std::string result, char32_t separator) {
  // Hands are computed unchecked and may be NaN or infinite; such a level matches no result.
  if (!std::isfinite(hand)) return false;
  static const std::string kCut = "…";
  if (result.size() > kCut.size() && result.ends_with(kCut)) {
    result.resize(result.size() - kCut.size());
    const std::string sep = CharToUtf8(separator);
    const std::size_t point = result.find(sep);
    const std::size_t decimals =
        point == std::string::npos ? 0 : result.size() - point - sep.size();
    // The text is cut, not rounded, to compare with a cut result. With "0.250…" and a hand of
    // 0.25, the added zeros make "0.25000", and keeping three decimals gives "0.250", a match.
    // With no decimals the separator goes too.
    std::string full = ShowSignificant(Ext(hand), 18, separator);
    if (full.find('E') != std::string::npos) return false;
    if (full.find(sep) == std::string::npos) full += sep;
    const std::size_t p = full.find(sep);
    full += std::string(decimals, '0');
    full.resize(p + (decimals == 0 ? 0 : sep.size() + decimals));
    return full == result;
  }
  // "0" has no significant digits, yet ShowSignificant needs at least one. Padding lets 15.9971
  // match "16.00", since it rounds to "16" at four digits.
  const int digits = std::max(1, SignificantDigits(result));
  return Padded(ShowSignificant(Ext(hand), digits, separator), digits, separator) == result;
}

}  // namespace

int DigitsToCheck(const Term& term, const std::string& result, char32_t separator) {
  for (int i = 0; i < kDigitLevels; ++i) {
    // Levels run upwards, so the first match is the fewest digits. A reader's result may match at
    // one level and miss at a higher one; the search stops at the first.
    if (Gives(term.hands()[i], result, separator)) return kFewestDigits + i;
  }
  return kMostDigits;
}

}  // namespace dorva

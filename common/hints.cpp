/*
 * Builds the texts a window shows beside a field when a value is missing, impossible or not the
 * one in force. The hint functions append to the caller's list, or leave it alone when there is
 * nothing to say, and they change no control. Field texts are read with the window's separator,
 * and one that does not read as a number gives no hint about its size. Values quoted in a hint are
 * written with the same separator.
 */
#include "common/hints.h"

#include <optional>

#include "common/controls.h"
#include "common/number.h"

namespace dorva {

namespace {

// The number a field's text reads as, when it reads and is shown.
std::optional<Ext> Reading(const Control* field, char32_t separator) {
  // A null field reads as nothing, so a comparison that involves it is skipped.
  if (!field) return std::nullopt;
  return TryReadNumber(field->text(), separator);
}

// "a = 0,6 m": a value as the window writes it.
std::string Valued(std::string_view symbol, Ext value, std::string_view unit,
                   char32_t separator) {
  // Only the value shown is narrowed to double; the comparisons that lead to a hint use Ext.
  return std::string(symbol) + " = " + ShowNumber(static_cast<double>(value.value()), separator) + " " +
         std::string(unit);
}

}  // namespace

std::string NotChosenText(std::string_view symbol) {
  return std::string(symbol) + " não escolhido: tomado como 0";
}

void ChoiceHint(std::vector<Hint>& hints, const Control& list, std::string_view symbol,
                bool listShowsIt, bool chosen, std::string_view shown) {
  // The order matters: a list that shows the value in force needs no hint, even if nothing was
  // chosen, and only a value once chosen can be quoted as chosen before.
  if (listShowsIt) return;
  if (!chosen) {
    hints.push_back({&list, NotChosenText(symbol)});
    return;
  }
  hints.push_back(
      {&list, std::string(symbol) + " em vigor: " + std::string(shown) + " (escolhido antes)"});
}

// The text must equal an item exactly; a list without items gives false.
bool ShowsItem(const Control& list) {
  for (const std::string& item : list.items()) {
    if (list.text() == item) return true;
  }
  return false;
}

bool ListShowsNumber(const Control& list, char32_t separator) {
  // A number typed into the list counts as well as an item picked from it.
  return ShowsItem(list) || TryReadNumber(list.text(), separator).has_value();
}

void ImpossibleSectionHints(std::vector<Hint>& hints, const SectionFields& f,
                            char32_t separator) {
  // `first` op `second` is impossible: said beside `first`'s field.
  const auto pair = [&](const Control* first, const char* a, const Control* second,
                        const char* b, bool orEqual, const char* relation, const char* what) {
    const std::optional<Ext> x = Reading(first, separator);
    const std::optional<Ext> y = Reading(second, separator);
    if (!x || !y) return;
    // Equality is impossible only where orEqual is set: hf = h = 0,6 gives a hint, since the
    // flange would fill the whole height, but bf = bw = 0,2 gives none, since that is a plain
    // rectangle.
    if (orEqual ? !(*x >= *y) : !(*x < *y)) return;
    hints.push_back({first, std::string(a) + " " + relation + " " + b + ": " + what + " (" +
                                Valued(a, *x, "m", separator) + ", " +
                                Valued(b, *y, "m", separator) + ")"});
  };
  pair(f.hf, "hf", f.h, "h", true, "≥", "a mesa não cabe na altura");
  pair(f.bf, "bf", f.bw, "bw", false, "<", "a mesa é mais estreita que a alma");
  pair(f.d, "d", f.h, "h", true, "≥", "a altura útil não cabe na altura");
  pair(f.dLinha, "d'", f.d, "d", true, "≥",
       "a armadura de compressão não fica acima da de tração");
}

void DepthBeyondHeightHint(std::vector<Hint>& hints, const Control& stirrup, Real dReal, Real h,
                           Real phit, Real c, char32_t separator) {
  // Equality gives the hint too. d and h are in metres while the stirrup diameter and the cover
  // are in millimetres; they are only quoted, each with its unit, and not combined here.
  if (!(Ext(dReal) >= Ext(h))) return;
  hints.push_back({&stirrup, "d real ≥ h: o estribo e o cobrimento põem as barras fora da seção (" +
                                 Valued("d real", dReal, "m", separator) + ", " +
                                 Valued("h", h, "m", separator) + ", " +
                                 Valued("φ est.", phit, "mm", separator) + ", " +
                                 Valued("c", c, "mm", separator) + ")"});
}

void NegativeHint(std::vector<Hint>& hints, const Control& field, char32_t separator) {
  // Not a number: the calculation's own message says so.
  const std::optional<Ext> value = TryReadNumber(field.text(), separator);
  // Strictly below zero: a field that reads 0 gets no hint.
  if (value && *value < Ext(0)) hints.push_back({&field, kNegativeText});
}

}  // namespace dorva

// Random beams for the tests and the benchmarks: tables a spreadsheet could
// hold, most of them sound and some not (a section too small without d', a
// web too narrow for its bars, a value typed into a list, a cell left
// empty), rectangular and T, in either dialect.
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "batch/beam.h"
#include "batch/csv.h"

namespace dorva::batch::samples {

inline std::string Decimal(double value, Dialect dialect) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  std::string s = text;
  if (dialect == Dialect::Semicolon) {
    for (char& c : s) {
      if (c == '.') c = ',';
    }
  }
  return s;
}

// The header naming every input column.
inline std::vector<std::string> FullHeader() {
  return {kInputNames.begin(), kInputNames.end()};
}

// One random beam's cells, in the order of kInputNames.
inline std::vector<std::string> RandomBeam(std::mt19937& random, Dialect dialect, int number) {
  const auto pick = [&](std::initializer_list<const char*> items) {
    std::uniform_int_distribution<std::size_t> at(0, items.size() - 1);
    return std::string(items.begin()[at(random)]);
  };
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
  const auto num = [&](double v) { return Decimal(v, dialect); };
  const auto factor = [&](std::initializer_list<const char*> items) {
    // Mostly an item of the list, now and then a value typed in, or none.
    if (chance(0.05)) return std::string();
    if (chance(0.08)) return num(uniform(1.0, 1.6));
    std::string item = pick(items);
    if (dialect == Dialect::Comma) {
      for (char& c : item) {
        if (c == ',') c = '.';
      }
    }
    return item;
  };
  std::vector<std::string> cells(kInputCount);
  const bool tee = chance(0.4);
  const double bw = chance(0.1) ? uniform(0.1, 0.14) : uniform(0.14, 0.4);
  const double h = uniform(0.3, 0.9);
  const double d = h - uniform(0.03, 0.08);
  const double fck = chance(0.3) ? 25 : uniform(20, 50);
  // The design moment as a share of what the section takes (0.85 fcd bw d²):
  // up to domain 4 now and then.
  const double capacity = 0.85 * fck / 1.4 * 1000 * bw * d * d;
  const double Md = capacity * (chance(0.15) ? uniform(0.3, 0.5) : uniform(0.02, 0.3));
  const double g1 = uniform(0.3, 0.7);
  const double g2 = uniform(0, 1 - g1);
  const double characteristic = Md / 1.4;
  cells[kNome] = "V" + std::to_string(number);
  cells[kSecao] = tee ? pick({"T", "t", "Tê"}) : pick({"retangular", "Retangular"});
  cells[kBw] = num(bw);
  cells[kH] = num(h);
  cells[kD] = num(d);
  cells[kMg1] = num(characteristic * g1);
  cells[kMg2] = num(characteristic * g2);
  cells[kMq] = num(characteristic * (1 - g1 - g2));
  if (tee) {
    cells[kBf] = num(bw + uniform(0, 1.2));
    cells[kHf] = num(uniform(0.05, 0.15));
    cells[kMd] = num(Md * uniform(1, 2.5));
    cells[kSinal] = chance(0.85) ? "positivo" : "negativo";
  } else {
    cells[kGfG1] = factor({"1,3", "1,4"});
    cells[kGfG2] = factor({"1,3", "1,4", "1,5"});
    cells[kGfQ] = factor({"1,3", "1,4", "1,5"});
  }
  cells[kFck] = num(fck);
  cells[kGamaC] = num(1.4);
  cells[kGamaS] = num(1.15);
  // The limit is read from its list only: now and then none is picked.
  cells[kXdLim] = chance(0.03) ? std::string() : num(std::stod(pick({"0.628", "0.5", "0.4"})));
  if (chance(0.7)) cells[kDLinha] = num(uniform(0.03, 0.06));
  cells[kClasse] = pick({"I", "II", "III", "IV", "ii"});
  cells[kTolerancia] = pick({"5", "10", "10 mm"});
  cells[kBrita] = pick({"0", "1", "2", "3"});
  cells[kPhiEstribo] = num(pick({"5", "6,3", "8"}) == "5" ? 5.0 : 6.3);
  // The compression bars are asked for now and then, as a person asks for
  // them with a double design (and sometimes without one).
  cells[kCompressao] = chance(0.15) ? "dupla" : "porta estribos";
  cells[kEs] = num(210000);
  cells[kPsi1] = num(pick({"0,4", "0,6", "0,7"}) == "0,4" ? 0.4 : 0.6);
  return cells;
}

// A table of `beams` random beams.
inline std::string RandomTable(unsigned seed, int beams, Dialect dialect) {
  std::mt19937 random(seed);
  std::string text = CsvLine(FullHeader(), dialect);
  for (int i = 1; i <= beams; ++i) text += CsvLine(RandomBeam(random, dialect, i), dialect);
  return text;
}

}  // namespace dorva::batch::samples

// One beam of a table, run through the windows as a person runs it: the
// design window (with the double reinforcement when the section is too
// small and d' is given), "Detalhamento" to the detailing window ("Calcular
// " and "Detalhar"), "ELS-W" to the crack-width check with the bar chosen
// ("Verificar"). Rectangular beams go through the rectangular windows, T
// beams through the T windows.
//
// The windows are the program's own window models, opened by a fresh
// program for each beam on a host without a screen: a beam's results never
// depend on the beam before it. Each cell is typed or picked into its
// field as written; the results are the texts the windows show.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/memorial.h"

namespace dorva::batch {

// The input columns, by name in the header (any case, blanks around
// ignored). An absent column is an empty cell in every row.
enum Input : std::size_t {
  kNome, kSecao, kBw, kH, kD, kBf, kHf, kMg1, kMg2, kMq, kGfG1, kGfG2, kGfQ, kMd, kSinal,
  kFck, kGamaC, kGamaS, kXdLim, kDLinha, kClasse, kTolerancia, kBrita, kPhiEstribo,
  kCompressao, kEs, kPsi1, kInputCount
};
extern const std::array<const char*, kInputCount> kInputNames;

// Where each input column stands in the records of a table.
struct Columns {
  std::array<std::optional<std::size_t>, kInputCount> at;
  std::size_t count = 0;  // the cells of a record
};
// The columns of `header`; the message naming the fault when a name is
// unknown, repeated or `secao` is missing.
std::optional<std::string> ReadColumns(const std::vector<std::string>& header, Columns& columns);

struct Beam {
  long line = 0;  // where its record starts in the table
  std::array<std::string, kInputCount> cells;
};
// The beam of a record; the message when its cells are not as many as the
// header's columns.
std::optional<std::string> BeamOfRecord(const Columns& columns, std::vector<std::string>& record,
                                        long line, Beam& beam);

// The output columns, in order.
enum Output : std::size_t {
  kOutLinha, kOutNome, kOutSecao, kOutEstado, kOutEtapa, kOutMensagem,
  kOutMd, kOutMdmax, kOutDmin, kOutAs, kOutKx, kOutX, kOutKz, kOutZ, kOutEpsC, kOutEpsS,
  kOutNotaDim, kOutAsLinha, kOutAsDupla,
  kOutOpcaoAs, kOutOpcaoAsLinha, kOutNotaDet, kOutCamadas, kOutCamadasCompressao, kOutDReal,
  kOutVereditoD,
  kOutMr, kOutNotaFiss, kOutWk, kOutWkLim, kOutVereditoWk,
  kOutAvisos, kOutputCount
};
extern const std::array<const char*, kOutputCount> kOutputNames;

// The words of the status column.
inline constexpr const char* kComputed = "calculada";
inline constexpr const char* kFailed = "falhou";

struct BeamResult {
  std::array<std::string, kOutputCount> cells;
  bool failed = false;
  // The memorials of the windows that calculated, in road order (only when
  // asked for).
  std::vector<Memorial> memorials;
};

// Runs `beam` with `separator` as the decimal separator of its numbers.
// The memorials are kept when `memorials`; otherwise the calculation is not
// written out at all (faster, the same results). Never throws: a fault of
// the program itself is the row's failure.
BeamResult RunBeam(const Beam& beam, char32_t separator, bool memorials);

}  // namespace dorva::batch

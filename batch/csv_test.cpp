// Reading a spreadsheet table: what each kind of text reads as, record by
// record, and what stops a table.
#include "batch/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/testing/named_rows.h"

namespace dorva::batch {
namespace {

// Turns whole CSV texts into short transcripts and compares them with expected ones, so that one
// string shows the dialect, the cells, the starting lines and how the table ended. Events drives a
// CsvReader over an in-memory stream, header first, and the parameterised test runs it on each
// case. A separate test goes the other way: it writes a record with CsvLine and reads it back.
// Messages are compared in full, so rewording one in the reader means changing it here too.
DORVA_PRINT_ROWS_BY_NAME

// What the reader gives, as text: "a|b" for a record, "row error: …",
// "fatal: …", each on its own line, header first.
std::string Events(const std::string& text) {
  std::istringstream in(text);
  CsvReader reader(in);
  std::vector<std::string> cells;
  std::string error;
  std::string out;
  const auto record = [&] {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
    return line;
  };
  CsvReader::Got got = reader.ReadHeader(cells, error);
  if (got == CsvReader::Got::Fatal) return "fatal: " + error;
  out += std::string(reader.dialect() == Dialect::Semicolon ? "; " : ", ") + record() + "\n";
  // A reader that never came to its end would hang the test; after 100 calls of Next the
  // transcript closes with "…", which no expected text holds, so the case fails instead. With one
  // call needed for End, a case has room for 99 records.
  for (int guard = 0; guard < 100; ++guard) {
    got = reader.Next(cells, error);
    if (got == CsvReader::Got::End) return out + "end";
    if (got == CsvReader::Got::Fatal) return out + "fatal: " + error;
    if (got == CsvReader::Got::RowError) {
      out += "row error: " + error + "\n";
    } else {
      out += std::to_string(reader.line()) + ": " + record() + "\n";
    }
  }
  return out + "…";
}

struct Case {
  std::string name;
  std::string text;
  std::string events;
};

class CsvReading : public ::testing::TestWithParam<Case> {};

TEST_P(CsvReading, ReadsAsExpected) { EXPECT_EQ(Events(GetParam().text), GetParam().events); }

// 1 MiB, sixteen times kMaxRecord.
const std::string kLong(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Tables, CsvReading,
    ::testing::Values(
        Case{"semicolons", "a;b\n1,5;2\n", "; a|b\n2: 1,5|2\nend"},
        Case{"commas", "a,b\n1.5,2\n", ", a|b\n2: 1.5|2\nend"},
        Case{"no_final_line_end", "a;b\n1;2", "; a|b\n2: 1|2\nend"},
        Case{"crlf", "a;b\r\n1;2\r\n3;4\r\n", "; a|b\n2: 1|2\n3: 3|4\nend"},
        Case{"lone_cr_ends_the_header_line_too", "a,b\rc;d\r1,2\r",
             ", a|b\n2: c;d\n3: 1|2\nend"},
        Case{"any_line_end_inside_quotes_is_lf", "a;b\n\"x\r\r\ny\ry\";2\n",
             "; a|b\n2: x\n\ny\ny|2\nend"},
        Case{"bom", "\xEF\xBB\xBF" "a;b\n1;2\n", "; a|b\n2: 1|2\nend"},
        Case{"quoted_separators",
             "a;b\n\"x;y\";\"say \"\"hi\"\"\"\n", "; a|b\n2: x;y|say \"hi\"\nend"},
        Case{"line_end_inside_quotes", "a;b\n\"two\nlines\";2\n3;4\n",
             "; a|b\n2: two\nlines|2\n4: 3|4\nend"},
        Case{"blank_lines_and_empty_rows_skipped", "a;b\n\n1;2\n;\n\r\n3;4\n",
             "; a|b\n3: 1|2\n6: 3|4\nend"},
        Case{"too_few_and_too_many_cells_still_read", "a;b\n1\n1;2;3\n",
             "; a|b\n2: 1\n3: 1|2|3\nend"},
        Case{"a_huge_cell_is_that_row_only", "a;b\n" + kLong + ";1\n2;3\n",
             "; a|b\nrow error: linha 2: linha longa demais (mais de 64 KiB)\n3: 2|3\nend"},
        Case{"header_only", "a;b\n", "; a|b\nend"},
        Case{"empty", "", "fatal: o arquivo está vazio: falta a linha de cabeçalho com os "
                          "nomes das colunas"},
        Case{"empty_header", "\n1;2\n", "fatal: linha 1: o cabeçalho está vazio"},
        Case{"nul_names_its_line", std::string("a;b\n1;2\n3\0;4\n5;6\n", 17),
             "; a|b\n2: 1|2\nfatal: linha 3: byte nulo: o arquivo não é um texto CSV"},
        Case{"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10),
             "fatal: linha 1: byte nulo: o arquivo não é um texto CSV"},
        Case{"not_utf8", "a;b\nviga \xe7;1\n",
             "; a|b\nfatal: linha 2: o texto não está em UTF-8 (salve a planilha como CSV "
             "UTF-8)"},
        Case{"open_quote_to_the_end", "a;b\n1;\"2\n3;4\n",
             "; a|b\nfatal: linha 2: as aspas abertas não se fecham até o fim do arquivo"},
        Case{"huge_header", kLong + "\n",
             "fatal: linha 1: o cabeçalho é longo demais: não é uma planilha de vigas"}),
    dorva::testing::RowName());

TEST(CsvWriting, QuotesWhatMustBeQuotedAndReadsBack) {
  // In order: nothing to quote, the separator, quotes to double, a line end, a leading blank, a
  // decimal comma this dialect leaves bare, and an empty cell, which at the end of the row shows
  // only as the last semicolon.
  const std::vector<std::string> cells = {"plain", "a;b", "say \"x\"", "two\nlines", " blank",
                                          "1,5", ""};
  const std::string line = CsvLine(cells, Dialect::Semicolon);
  EXPECT_EQ(line, "plain;\"a;b\";\"say \"\"x\"\"\";\"two\nlines\";\" blank\";1,5;\n");
  // In the comma dialect the decimal comma is quoted instead.
  EXPECT_EQ(CsvLine({"1,5", "a;b"}, Dialect::Comma), "\"1,5\",a;b\n");

  // The header goes in front because the reader takes its dialect from the first record, so both
  // lines must be written in the same one.
  std::istringstream in(CsvLine({"h1", "h2", "h3", "h4", "h5", "h6", "h7"}, Dialect::Semicolon) +
                        line);
  CsvReader reader(in);
  std::vector<std::string> read;
  std::string error;
  ASSERT_EQ(reader.ReadHeader(read, error), CsvReader::Got::Record);
  ASSERT_EQ(reader.Next(read, error), CsvReader::Got::Record);
  EXPECT_EQ(read, cells);
}

}  // namespace
}  // namespace dorva::batch

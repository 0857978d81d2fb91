// A table of beams run whole: what each beam gives, the exit status of each
// kind of run, and the output written whole or not at all.
#include "batch/batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "batch/testing/random_beams.h"
#include "common/testing/named_rows.h"
#include "common/testing/temp_folder.h"

namespace dorva::batch {
namespace {

DORVA_PRINT_ROWS_BY_NAME

// A folder of the test's own, removed with what is in it.
class Folder : public testing::TempFolder {
 public:
  Folder() : TempFolder("dorva-batch") {}
};

using testing::ReadFile;

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The output rows, split into cells.
std::vector<std::vector<std::string>> Rows(const std::string& text, Dialect dialect) {
  std::istringstream in(text);
  CsvReader reader(in);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> cells;
  std::string error;
  if (reader.ReadHeader(cells, error) != CsvReader::Got::Record || reader.dialect() != dialect) {
    ADD_FAILURE() << "the output does not read: " << error;
    return rows;
  }
  while (reader.Next(cells, error) == CsvReader::Got::Record) rows.push_back(cells);
  return rows;
}

const std::string kHeader =
    "nome;secao;bw;h;d;bf;hf;mg1;mg2;mq;gf_g1;gf_g2;gf_q;md;sinal;fck;gama_c;gama_s;xd_lim;"
    "d_linha;classe;tolerancia;brita;phi_estribo;compressao;es;psi1\n";
// A beam in domain 3, and one in domain 4 with d' (the worked beams of the
// windows' tests).
const std::string kSound =
    "V1;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;5;porta "
    "estribos;210000;0,4\n";
const std::string kDouble =
    "V2;retangular;0,2;0,5;0,45;;;90;40;60;1,4;1,4;1,4;;;25;1,4;1,15;0,628;0,04;II;10;1;5;"
    "dupla;210000;0,4\n";

TEST(BeamRoad, WorkedBeamsShowWhatTheWindowsShow) {
  Folder folder;
  Write(folder / "in.csv", kHeader + kSound + kDouble);
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::AllComputed) << report.message;
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 2u);
  // Domain 3: the design, the bars, the real d and the crack width.
  EXPECT_EQ(rows[0][kOutEstado], kComputed);
  EXPECT_EQ(rows[0][kOutMd], "140");
  EXPECT_EQ(rows[0][kOutAs], "8,28");
  EXPECT_EQ(rows[0][kOutNotaDim], "Domínio 3");
  EXPECT_EQ(rows[0][kOutOpcaoAs], "7 barras de 12,5 mm (8,75cm²)");
  EXPECT_EQ(rows[0][kOutDReal], "0,44");
  EXPECT_EQ(rows[0][kOutVereditoWk], "ELS-W está verificado");
  // Domain 4 with d': the double design goes on to detailing, both options.
  EXPECT_EQ(rows[1][kOutEstado], kComputed);
  EXPECT_EQ(rows[1][kOutMd], "266");
  EXPECT_EQ(rows[1][kOutAs], "");  // the simple design's results are hidden
  EXPECT_EQ(rows[1][kOutAsDupla], "17,9469112734035");
  EXPECT_EQ(rows[1][kOutOpcaoAsLinha], "4 barras de 8 mm (2cm²)");
}

// The summary the dialog and the table's memorial show: each beam's crack
// verdict as its row says it (verified, not verified, a section that does
// not crack), and a failed beam's step and message.
TEST(BeamRoad, TheSummarySaysEachBeamsCrackVerdict) {
  Folder folder;
  const std::string notVerified =
      "V2;retangular;0,2;0,5;0,45;;;90;40;60;1,4;1,4;1,4;;;25;1,4;1,15;0,628;0,04;IV;10;1;5;"
      "dupla;210000;0,4\n";
  const std::string uncracked =
      "V3;retangular;0,2;0,5;0,45;;;20;0;0;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;5;porta "
      "estribos;210000;0,4\n";
  const std::string failing =
      "V4;retangular;abc;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;5;porta "
      "estribos;210000;0,4\n";
  Write(folder / "in.csv", kHeader + kSound + notVerified + uncracked + failing);
  RunOptions options;
  options.keepSummary = true;
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, options);
  EXPECT_EQ(report.outcome, Outcome::SomeFailed) << report.message;
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_EQ(report.summary.size(), 4u);
  struct Expected {
    const char* name;
    bool wk;  // a crack width computed
    const char* crackVerdict;
    const char* failure;
  } expected[] = {
      {"V1", true, "ELS-W está verificado", ""},
      {"V2", true, "ELS-W não está verificado", ""},
      {"V3", false, " MD < Mr, logo não há fissuração", ""},
      {"V4", false, "", "dimensionamento: 'abc' is not a valid floating point value."},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].name);
    const SummaryRow& row = report.summary[i];
    EXPECT_EQ(row.name, expected[i].name);
    EXPECT_EQ(!row.wk.empty(), expected[i].wk);
    EXPECT_EQ(row.crackVerdict, expected[i].crackVerdict);
    EXPECT_EQ(row.failure, expected[i].failure);
    EXPECT_EQ(row.wk, rows[i][kOutWk]);
    EXPECT_EQ(row.depth, rows[i][kOutDReal]);
    EXPECT_EQ(row.depthVerdict, rows[i][kOutVereditoD]);
  }
}

// Md 230,952 above Mdmax 230,95 by less than the rounding of Md: the design
// says domain 4, and the double design's As goes on to detailing.
TEST(BeamRoad, Domain4AtTheRoundingOfMdHandsTheDoubleDesign) {
  Folder folder;
  Write(folder / "in.csv",
        kHeader +
            "V3;retangular;0,2;0,5;0,45;;;230,952;0;0;1;1,4;1,4;;;25;1,4;1,15;0,628;0,04;II;10;"
            "1;5;dupla;210000;0,4\n");
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::AllComputed) << report.message;
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][kOutEstado], kComputed) << rows[0][kOutMensagem];
  EXPECT_EQ(rows[0][kOutNotaDim], "Domínio 4: aumente d e h, ou dimensione para armadura dupla");
  EXPECT_EQ(rows[0][kOutMd], "230,952");  // the notes' Md, as in every domain-4 row
  EXPECT_EQ(rows[0][kOutMdmax], "230,95");
  EXPECT_EQ(rows[0][kOutAsDupla], "15,9808039563304");
  EXPECT_EQ(rows[0][kOutAsLinha], "0,000112195121951755");  // ΔM = 0,002 > 0
  EXPECT_EQ(rows[0][kOutOpcaoAs], "6 barras de 20 mm (18,9cm²)");
}

// A list cell is an item of the list whatever the table's dialect: no
// factor or limit is said to come from an earlier choice.
TEST(BeamRoad, ListCellsAreChoicesInEitherDialect) {
  const std::string comma =
      "nome,secao,bw,h,d,bf,hf,mg1,mg2,mq,gf_g1,gf_g2,gf_q,md,sinal,fck,gama_c,gama_s,xd_lim,"
      "d_linha,classe,tolerancia,brita,phi_estribo,compressao,es,psi1\n"
      "V1,retangular,0.2,0.5,0.45,,,50,30,20,1.4,1.4,1.4,,,25,1.4,1.15,0.628,,II,10,1,5,porta "
      "estribos,210000,0.4\n"
      "V2,retangular,0.2,0.5,0.45,,,50,30,20,1.3,1.5,1.45,,,25,1.4,1.15,0.5,,II,10,1,5,porta "
      "estribos,210000,0.4\n"
      "V3,T,0.2,0.55,0.5,0.8,0.08,120,60,80,,,,500,positivo,25,1.4,1.15,0.4,,II,10,1,5,porta "
      "estribos,210000,0.4\n";
  const std::string semicolon =
      kHeader + kSound +
      "V2;retangular;0,2;0,5;0,45;;;50;30;20;1,3;1,5;1,45;;;25;1,4;1,15;0,5;;II;10;1;5;porta "
      "estribos;210000;0,4\n"
      "V3;T;0,2;0,55;0,5;0,8;0,08;120;60;80;;;;500;positivo;25;1,4;1,15;0,4;;II;10;1;5;porta "
      "estribos;210000;0,4\n";
  for (const auto& [dialect, table] :
       {std::pair{Dialect::Comma, comma}, std::pair{Dialect::Semicolon, semicolon}}) {
    Folder folder;
    Write(folder / "in.csv", table);
    const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
    EXPECT_EQ(report.outcome, Outcome::AllComputed) << report.message;
    const auto rows = Rows(ReadFile(folder / "out.csv"), dialect);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
      EXPECT_EQ(row[kOutEstado], kComputed) << row[kOutNome] << ": " << row[kOutMensagem];
      EXPECT_EQ(row[kOutAvisos], "") << row[kOutNome];
    }
    EXPECT_EQ(rows[0][kOutMd], "140");
    // A Portuguese spreadsheet opens the semicolon table as UTF-8 only with
    // the byte-order mark; the comma table goes without.
    const std::string out = ReadFile(folder / "out.csv");
    EXPECT_EQ(out.rfind(kByteOrderMark, 0) == 0, dialect == Dialect::Semicolon);
  }
}

TEST(BatchRun, ACellHasNoBlankAroundItAndTheTablesDecimalSeparator) {
  const std::tuple<const char*, Dialect, const char*> cases[] = {
      {" MD > Mr, logo a seção fissura", Dialect::Semicolon, "MD > Mr, logo a seção fissura"},
      {"Seção Retangular, y < Hf, y = 0.8x", Dialect::Semicolon,
       "Seção Retangular, y < Hf, y = 0,8x"},
      {"Seção Retangular, y < Hf, y = 0.8x", Dialect::Comma, "Seção Retangular, y < Hf, y = 0.8x"},
      {"fim. 2", Dialect::Semicolon, "fim. 2"},
      {"  ", Dialect::Semicolon, ""},
      {"8,28", Dialect::Semicolon, "8,28"},
  };
  for (const auto& [text, dialect, cell] : cases) EXPECT_EQ(TableCell(text, dialect), cell);
}

TEST(BatchRun, CountsAgreeInNumber) {
  const std::tuple<long, long, const char*> cases[] = {
      {1, 0, "1 viga: 1 calculada, 0 com falha"},
      {1, 1, "1 viga: 0 calculadas, 1 com falha"},
      {2, 1, "2 vigas: 1 calculada, 1 com falha"},
      {5, 0, "5 vigas: 5 calculadas, 0 com falha"},
      {0, 0, "0 vigas: 0 calculadas, 0 com falha"},
  };
  for (const auto& [beams, failed, text] : cases) EXPECT_EQ(CountsText(beams, failed), text);
}

// A T beam under a negative moment: the sign goes down the road, the bars
// are the negative steel under the top face and the crack check has the
// flange in tension (Mr 63,9 against 34,41 with the flange compressed; the
// crack widths from tests/reference/crack.py with the bars chosen: φ 16
// at d 0,46 under the top face, φ 10 at d 0,45 over the bottom face).
TEST(BeamRoad, ANegativeTBeamIsDetailedAndCheckedAsNegative) {
  Folder folder;
  const std::string beam =
      ";T;0,2;0,5;0,45;0,8;0,1;50;20;20;;;;100;%s;25;1,4;1,15;0,5;;II;10;1;5;porta "
      "estribos;210000;0,4\n";
  auto row = [&](const char* name, const char* sign) {
    std::string text = beam;
    text.replace(text.find("%s"), 2, sign);
    return name + text;
  };
  Write(folder / "in.csv", kHeader + row("N", "negativo") + row("P", "positivo"));
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::AllComputed) << report.message;
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& r : rows) EXPECT_EQ(r[kOutEstado], kComputed) << r[kOutNome];
  EXPECT_EQ(rows[0][kOutNotaDim].rfind("Calculado para Md negativo", 0), 0u);
  EXPECT_EQ(rows[0][kOutOpcaoAs], "3 barras de 16 mm (6cm²)");
  EXPECT_EQ(rows[0][kOutDReal], "0,46");
  EXPECT_EQ(rows[1][kOutDReal], "0,45");
  EXPECT_EQ(rows[0][kOutMr], "63,9");
  EXPECT_EQ(rows[0][kOutWk], "0,159393538769498");
  EXPECT_EQ(rows[1][kOutMr], "34,41");
  EXPECT_EQ(rows[1][kOutWk], "0,34122295937159");
}

struct Failure {
  std::string name;
  std::string row;
  std::string step;
  std::string message;
};

class FailingBeam : public ::testing::TestWithParam<Failure> {};

// A beam that fails says where and why, and the beams around it go on.
TEST_P(FailingBeam, SaysWhereAndWhyAndTheOthersGoOn) {
  Folder folder;
  Write(folder / "in.csv", kHeader + kSound + GetParam().row + kSound);
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::SomeFailed);
  EXPECT_EQ(ExitStatus(report.outcome), 1);
  EXPECT_EQ(report.beams, 3);
  EXPECT_EQ(report.failed, 1);
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][kOutEstado], kComputed);
  EXPECT_EQ(rows[2][kOutEstado], kComputed);
  EXPECT_EQ(rows[1][kOutLinha], "3");
  EXPECT_EQ(rows[1][kOutEstado], kFailed);
  EXPECT_EQ(rows[1][kOutEtapa], GetParam().step);
  EXPECT_EQ(rows[1][kOutMensagem], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailingBeam,
    ::testing::Values(
        Failure{"too_few_cells", "V;retangular;0,2\n", "leitura",
                "linha 3: 3 células em vez de 27 (uma por coluna do cabeçalho)"},
        Failure{"too_many_cells", "V;retangular" + std::string(30, ';') + "\n", "leitura",
                "linha 3: 32 células em vez de 27 (uma por coluna do cabeçalho)"},
        Failure{"unknown_section",
                "V;quadrada;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;"
                "5;porta estribos;210000;0,4\n",
                "leitura", "tipo de seção desconhecido: \"quadrada\" (retangular ou T)"},
        Failure{"unknown_class",
                "V;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;V;10;1;"
                "5;porta estribos;210000;0,4\n",
                "leitura", "valor desconhecido na coluna classe: \"V\" (I, II, III ou IV)"},
        Failure{"flange_on_a_rectangle",
                "V;retangular;0,2;0,5;0,45;0,8;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;"
                "10;1;5;porta estribos;210000;0,4\n",
                "leitura", "a coluna bf não se aplica à seção retangular: deixe-a vazia"},
        // Every column the other section reads is refused, not only bf.
        Failure{"flange_thickness_on_a_rectangle",
                "V;retangular;0,2;0,5;0,45;;0,08;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;"
                "10;1;5;porta estribos;210000;0,4\n",
                "leitura", "a coluna hf não se aplica à seção retangular: deixe-a vazia"},
        Failure{"md_on_a_rectangle",
                "V;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;100;;25;1,4;1,15;0,628;;II;"
                "10;1;5;porta estribos;210000;0,4\n",
                "leitura", "a coluna md não se aplica à seção retangular: deixe-a vazia"},
        Failure{"sign_on_a_rectangle",
                "V;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;negativo;25;1,4;1,15;0,628;;"
                "II;10;1;5;porta estribos;210000;0,4\n",
                "leitura", "a coluna sinal não se aplica à seção retangular: deixe-a vazia"},
        Failure{"load_factor_on_a_tee",
                "V;T;0,2;0,55;0,5;0,8;0,08;120;60;80;;1,4;;500;positivo;25;1,4;1,15;0,5;;II;10;"
                "1;5;porta estribos;210000;0,4\n",
                "leitura", "a coluna gf_g2 não se aplica à seção T: deixe-a vazia"},
        Failure{"not_a_number",
                "V;retangular;abc;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;"
                "5;porta estribos;210000;0,4\n",
                "dimensionamento", "'abc' is not a valid floating point value."},
        Failure{"negative_width_divides_by_zero",
                "V;retangular;0;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;"
                "5;porta estribos;210000;0,4\n",
                "dimensionamento", "Floating point division by zero."},
        Failure{"domain_4_without_d_linha",
                "V;retangular;0,2;0,5;0,45;;;500;300;200;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;"
                "10;1;5;porta estribos;210000;0,4\n",
                "dimensionamento",
                "Domínio 4: aumente d e h, ou dimensione para armadura dupla (sem d' na "
                "planilha)"},
        Failure{"web_too_narrow",
                "V;retangular;0,12;0,5;0,45;;;20;10;10;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;IV;10;"
                "2;8;porta estribos;210000;0,4\n",
                "detalhamento", "Aumente o bw ou detalhe manualmente"},
        Failure{"tee_sign_never_chosen",
                "V;T;0,2;0,55;0,5;0,8;0,08;120;60;80;;;;500;;25;1,4;1,15;0,5;;II;10;1;5;porta "
                "estribos;210000;0,4\n",
                "dimensionamento", "sinal do momento não escolhido: nada é calculado"},
        // An empty stirrup cell leaves the field empty: no number to read.
        Failure{"no_stirrup",
                "V;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;"
                ";porta estribos;210000;0,4\n",
                "detalhamento", "'' is not a valid floating point value."},
        Failure{"no_crack_inputs",
                "V;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;"
                "5;porta estribos;;\n",
                "fissuração", "'' is not a valid floating point value."}),
    dorva::testing::RowName());

struct Unreadable {
  std::string name;
  std::string text;
  std::string message;
};

class UnreadableTable : public ::testing::TestWithParam<Unreadable> {};

// A table that cannot be read writes nothing: a file of results already
// there stays as it was.
TEST_P(UnreadableTable, NamesTheLineAndWritesNothing) {
  Folder folder;
  Write(folder / "in.csv", GetParam().text);
  Write(folder / "out.csv", "earlier results\n");
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::Unreadable);
  EXPECT_EQ(ExitStatus(report.outcome), 2);
  EXPECT_EQ(report.message, GetParam().message);
  EXPECT_EQ(ReadFile(folder / "out.csv"), "earlier results\n");
  EXPECT_EQ(std::system(("test $(ls -A '" + folder.path() + "' | wc -l) -eq 2").c_str()), 0)
      << "a new file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnreadableTable,
    ::testing::Values(
        Unreadable{"empty", "",
                   "o arquivo está vazio: falta a linha de cabeçalho com os nomes das colunas"},
        Unreadable{"unknown_column", "nome;secao;largura\n",
                   "linha 1, coluna 3: nome de coluna desconhecido \"largura\" (as colunas são: "
                   "nome, secao, bw, h, d, bf, hf, mg1, mg2, mq, gf_g1, gf_g2, gf_q, md, sinal, "
                   "fck, gama_c, gama_s, xd_lim, d_linha, classe, tolerancia, brita, "
                   "phi_estribo, compressao, es, psi1)"},
        Unreadable{"repeated_column", "nome;secao;BW;bw\n",
                   "linha 1, coluna 4: a coluna \"bw\" aparece duas vezes"},
        Unreadable{"no_section_column", "nome;bw\n",
                   "linha 1: falta a coluna secao (retangular ou T)"},
        // Well past the first chunk: the rows before it are not written either.
        Unreadable{"nul_late_in_the_table",
                   [] {
                     std::string table = kHeader;
                     for (int i = 0; i < 700; ++i) table += kSound;
                     return table + std::string("V;\0", 3) + "\n";
                   }(),
                   "linha 702: byte nulo: o arquivo não é um texto CSV"}),
    dorva::testing::RowName());

// A value no beam has goes through the windows as typed: an absurd one
// stops at the step that cannot take it, a negative one is computed as it
// is and the row carries the windows' warning.
TEST(BeamRoad, AbsurdAndNegativeValuesAreTheWindowsBusiness) {
  Folder folder;
  const std::string absurd =
      "V;retangular;1E400;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;5;porta "
      "estribos;210000;0,4\n";
  const std::string negative =
      "V;retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;-1,15;0,628;;II;10;1;5;porta "
      "estribos;210000;0,4\n";
  Write(folder / "in.csv", kHeader + absurd + negative);
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][kOutEstado], kFailed);
  EXPECT_EQ(rows[0][kOutEtapa], "dimensionamento");
  EXPECT_FALSE(rows[0][kOutMensagem].empty());
  EXPECT_NE(rows[1][kOutAvisos].find("valor negativo"), std::string::npos) << rows[1][kOutAvisos];
  EXPECT_EQ(report.beams, 2);
}

// `row` with the cell of `column` replaced by `cell`.
std::string With(const std::string& row, Input column, const std::string& cell) {
  std::vector<std::string> cells;
  std::string::size_type from = 0;
  const std::string line = row.substr(0, row.size() - 1);  // without its newline
  for (;;) {
    const auto at = line.find(';', from);
    cells.push_back(line.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  cells.at(column) = cell;
  std::string out;
  for (const std::string& c : cells) out += (out.empty() ? "" : ";") + c;
  return out + "\n";
}

struct Warned {
  std::string name;
  std::string row;
  std::string avisos;    // the warnings column, whole
  std::string opcaoAsL;  // the compression option as detailed
};

class WarnedBeam : public ::testing::TestWithParam<Warned> {};

// A list left unchosen by an empty cell, or porta estribos in place of the
// As' of a double design: the beam is computed as the windows compute it,
// and its row carries what the windows say beside those lists.
TEST_P(WarnedBeam, CarriesTheWindowsHints) {
  Folder folder;
  Write(folder / "in.csv", kHeader + GetParam().row);
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::AllComputed) << report.message;
  const auto rows = Rows(ReadFile(folder / "out.csv"), Dialect::Semicolon);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][kOutEstado], kComputed) << rows[0][kOutMensagem];
  EXPECT_EQ(rows[0][kOutAvisos], GetParam().avisos);
  EXPECT_EQ(rows[0][kOutOpcaoAsLinha], GetParam().opcaoAsL);
}

const std::string kClassNotChosen =
    "cmín (classe de agressividade) não escolhido: tomado como 0";
const std::string kCrackClassNotChosen =
    "wk,máx (classe de agressividade) não escolhido: tomado como 0";

INSTANTIATE_TEST_SUITE_P(
    Rows, WarnedBeam,
    ::testing::Values(
        // No class: no cover of the class in the detailing, no limit in the
        // crack check; both windows say so.
        Warned{"empty_class", With(kSound, kClasse, ""),
               kClassNotChosen + "; " + kCrackClassNotChosen, ""},
        Warned{"blank_class", With(kSound, kClasse, "  "),
               kClassNotChosen + "; " + kCrackClassNotChosen, ""},
        Warned{"empty_tolerance", With(kSound, kTolerancia, ""),
               "Δc (tolerância de execução) não escolhido: tomado como 0", ""},
        Warned{"empty_aggregate", With(kSound, kBrita, ""),
               "dmáx (brita) não escolhido: tomado como 0", ""},
        Warned{"all_three_empty",
               With(With(With(kSound, kClasse, ""), kTolerancia, ""), kBrita, ""),
               kClassNotChosen + "; Δc (tolerância de execução) não escolhido: tomado como 0; " +
                   "dmáx (brita) não escolhido: tomado como 0; " + kCrackClassNotChosen,
               ""},
        // The double design's As' is detailed unless the table says
        // porta estribos, which is then said.
        Warned{"double_with_porta_estribos", With(kDouble, kCompressao, "porta estribos"),
               "As' = 1,96621951219512 cm² exigido pelo dimensionamento não é atendido por porta "
               "estribos",
               ""},
        Warned{"double_without_a_choice", With(kDouble, kCompressao, ""), "",
               "4 barras de 8 mm (2cm²)"}),
    dorva::testing::RowName());

TEST(BatchRun, HeaderOnlyWritesAnEmptyTable) {
  Folder folder;
  Write(folder / "in.csv", "\xEF\xBB\xBFnome,secao\r\n");
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::AllComputed);
  EXPECT_EQ(report.beams, 0);
  EXPECT_EQ(Rows(ReadFile(folder / "out.csv"), Dialect::Comma).size(), 0u);
}

TEST(BatchRun, ResultsThatCannotBeWrittenAreSaidSo) {
  Folder folder;
  Write(folder / "in.csv", kHeader + kSound);
  const RunReport report =
      RunTableFile(folder / "in.csv", folder / "no-such-folder/out.csv", nullptr, {});
  EXPECT_EQ(report.outcome, Outcome::NotWritten);
  EXPECT_EQ(ExitStatus(report.outcome), 3);
  EXPECT_NE(report.message.find("não foi possível gravar os resultados"), std::string::npos);
}

TEST(BatchRun, CancelledWritesNothing) {
  Folder folder;
  std::string table = kHeader;
  for (int i = 0; i < 2000; ++i) table += kSound;
  Write(folder / "in.csv", table);
  Write(folder / "out.csv", "earlier results\n");
  std::atomic<bool> cancel{false};
  RunOptions options;
  options.cancel = &cancel;
  long seen = 0;
  options.progress = [&](long beams, double share) {
    seen = beams;
    EXPECT_GE(share, 0.0);
    EXPECT_LE(share, 1.0);
    cancel = true;
  };
  const RunReport report = RunTableFile(folder / "in.csv", folder / "out.csv", nullptr, options);
  EXPECT_EQ(report.outcome, Outcome::Cancelled);
  EXPECT_GT(seen, 0);
  EXPECT_EQ(ReadFile(folder / "out.csv"), "earlier results\n");
}

// The rows come out in the order of the table whatever the number of
// workers, each beam as if it were alone: the same bytes with one worker
// and with several, either dialect.
TEST(BatchRun, SameBytesWithOneWorkerOrMany) {
  for (Dialect dialect : {Dialect::Semicolon, Dialect::Comma}) {
    Folder folder;
    Write(folder / "in.csv", samples::RandomTable(11, 600, dialect));
    RunOptions one;
    one.workers = 1;
    RunOptions many;
    many.workers = 5;
    const RunReport a = RunTableFile(folder / "in.csv", folder / "one.csv", nullptr, one);
    const RunReport b = RunTableFile(folder / "in.csv", folder / "many.csv", nullptr, many);
    EXPECT_EQ(a.beams, 600);
    EXPECT_EQ(a.failed, b.failed);
    const std::string first = ReadFile(folder / "one.csv");
    EXPECT_EQ(first, ReadFile(folder / "many.csv"));
    const auto rows = Rows(first, dialect);
    ASSERT_EQ(rows.size(), 600u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i][kOutNome], "V" + std::to_string(i + 1));
      EXPECT_EQ(rows[i][kOutLinha], std::to_string(i + 2));
    }
  }
}

// A beam run for its memorials shows exactly what it shows without them:
// the formulas' texts never change a value.
TEST(BatchRun, MemorialsChangeNoResult) {
  std::mt19937 random(5);
  for (Dialect dialect : {Dialect::Semicolon, Dialect::Comma}) {
    for (int i = 0; i < 150; ++i) {
      Beam beam;
      beam.line = i + 2;
      const std::vector<std::string> cells = samples::RandomBeam(random, dialect, i);
      for (std::size_t c = 0; c < kInputCount; ++c) beam.cells[c] = cells[c];
      const BeamResult quick = RunBeam(beam, DecimalSeparator(dialect), false);
      const BeamResult full = RunBeam(beam, DecimalSeparator(dialect), true);
      EXPECT_EQ(quick.cells, full.cells) << "beam " << i;
      EXPECT_TRUE(quick.memorials.empty());
      // A beam that got as far as its design has that memorial.
      if (!full.cells[kOutNotaDim].empty()) {
        EXPECT_FALSE(full.memorials.empty()) << i;
      }
    }
  }
}

}  // namespace
}  // namespace dorva::batch

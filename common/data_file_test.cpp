// The data file's text: written and read back, what a person may do to it
// by hand, every way it can be wrong with the line it is wrong on, and
// reading it from the disk.
#include "common/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;

// One entry of each shape the format has: a field's text, a combo item picked, a combo text typed,
// and an empty text. The lines stay 0, as for data taken from a window, so a copy read back
// differs from this until WithLines numbers it.
DataFile Sample() {
  DataFile f;
  f.window = "TForm1";
  f.caption = "DORVA - Dimensionamento da Seção Retangular";
  f.separator = U',';
  f.entries = {{"edtBw", false, "0,2", 0}, {"ComboBox4", true, "1,4", 0},
               {"ComboBox1", false, "Selecionar", 0}, {"edtD", false, "", 0}};
  return f;
}

// A file as read: each entry knows its line.
DataFile WithLines(DataFile f, int first) {
  for (DataEntry& e : f.entries) e.line = first++;
  return f;
}

TEST(DataFileText, IsOneLinePerFieldAfterTheFormatAndTheSeparator) {
  EXPECT_EQ(FormatDataFile(Sample()),
            "DORVA dados 1 TForm1 \"DORVA - Dimensionamento da Seção Retangular\"\n"
            "separador \",\"\n"
            "set edtBw \"0,2\"\n"
            "pick ComboBox4 \"1,4\"\n"
            "set ComboBox1 \"Selecionar\"\n"
            "set edtD \"\"\n");
}

// The text is a std::string rather than a C string because one case holds a NUL, which would end a
// C string early.
struct TextCase {
  const char* name;
  std::string text;
  const char* quoted;
};

TEST(DataFileText, AnyTextIsQuotedOnOneLineAndReadBackAsItWas) {
  // Bytes that do not form valid UTF-8 are escaped one by one, and reading resumes right after
  // them. In \xff\xc3(\xe2\x82 the \xc3 wants a continuation byte but meets "(", so \xc3 is
  // escaped and "(" is kept; \xe2\x82 is cut short, so both bytes are escaped. The overlong and
  // surrogate forms look like whole sequences but are forbidden in UTF-8, so their bytes are
  // escaped too.
  const TextCase cases[] = {
      {"empty", "", "\"\""},
      {"blanks kept", "  0,25 ", "\"  0,25 \""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab, line feed, return", "1\t2\n3\r", "\"1\\t2\\n3\\r\""},
      {"a NUL and a bell", std::string("a\0b\a", 4), "\"a\\x00b\\x07\""},
      {"delete", "\x7f", "\"\\x7F\""},
      {"letters of any script", "γc ½ ١٢ ∞", "\"γc ½ ١٢ ∞\""},
      {"bytes that are not UTF-8", "\xff\xc3(\xe2\x82", "\"\\xFF\\xC3(\\xE2\\x82\""},
      {"an overlong form", "\xc0\xaf", "\"\\xC0\\xAF\""},
      {"a surrogate", "\xed\xa0\x80", "\"\\xED\\xA0\\x80\""},
      {"scenario-like text", "'%s' is not", "\"'%s' is not\""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteData(c.text), c.quoted);
    DataFile f = Sample();
    // The text goes into the first entry, with others after it. A line feed or quote that escaped
    // its quoting would break the lines that follow, not just this one.
    f.entries[0].text = c.text;
    const DataRead read = ParseDataFile(FormatDataFile(f));
    // Stops this test on failure, since the next line dereferences the optional. The problem's
    // line and words are printed to show where the parser gave up.
    ASSERT_TRUE(read.file) << read.problem.line << ": " << read.problem.what;
    EXPECT_EQ(*read.file, WithLines(f, 3));
  }
}

TEST(DataFileText, TheSeparatorAndTheCaptionAreReadBack) {
  // The third separator takes more than one byte in UTF-8, and the last is the quote itself, which
  // must be escaped inside its own quotes to come back.
  for (char32_t separator : {U',', U'.', U'٫', U'"'}) {
    DataFile f = Sample();
    f.separator = separator;
    const DataRead read = ParseDataFile(FormatDataFile(f));
    ASSERT_TRUE(read.file) << read.problem.what;
    EXPECT_EQ(read.file->separator, separator);
  }
  DataFile f = Sample();
  f.caption.clear();
  // The head without a caption is 20 characters and a line feed, 21 in all. Comparing up to the
  // line feed shows that neither an empty pair of quotes nor a trailing blank is written.
  EXPECT_EQ(FormatDataFile(f).substr(0, 21), "DORVA dados 1 TForm1\n");
  EXPECT_EQ(*ParseDataFile(FormatDataFile(f)).file, WithLines(f, 3));
}

// Every case holds the same data in a different layout, so there is no expected result here: the
// test compares them all with one list.
struct HandCase {
  const char* name;
  std::string text;
};

TEST(DataFileText, WhatAnEditorLeavesIsRead) {
  const std::vector<DataEntry> entries = {{"edtBw", false, "0,2", 0}, {"ComboBox4", true, "1,4", 0}};
  // The byte-order mark is a literal of its own because a \x escape takes every hex digit that
  // follows, and the D of DORVA is one.
  const HandCase cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF" "DORVA dados 1 TForm1\nseparador \",\"\n"
                          "set edtBw \"0,2\"\npick ComboBox4 \"1,4\"\n"},
      {"carriage returns", "DORVA dados 1 TForm1\r\nseparador \",\"\r\nset edtBw \"0,2\"\r\n"
                           "pick ComboBox4 \"1,4\"\r\n"},
      {"no line feed at the end", "DORVA dados 1 TForm1\nseparador \",\"\nset edtBw \"0,2\"\n"
                                  "pick ComboBox4 \"1,4\""},
      {"blank lines, comments, tabs and spaces",
       "DORVA dados 1 TForm1\n\n# the section\n  separador   \",\"\n\t\nset\tedtBw \"0,2\"  \n"
       "  # the factors\npick ComboBox4 \"1,4\"\n\n"},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DataRead read = ParseDataFile(c.text);
    ASSERT_TRUE(read.file) << read.problem.line << ": " << read.problem.what;
    EXPECT_EQ(read.file->window, "TForm1");
    EXPECT_EQ(read.file->separator, U',');
    ASSERT_EQ(read.file->entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(read.file->entries[i].control, entries[i].control);
      EXPECT_EQ(read.file->entries[i].pick, entries[i].pick);
      EXPECT_EQ(read.file->entries[i].text, entries[i].text);
    }
  }
}

// The expected words are a borrowed pointer. Where they come from a std::string's c_str(), that
// string must outlive the table.
struct BadCase {
  const char* name;
  std::string text;
  int line;
  const char* what;
};

std::string Head() { return "DORVA dados 1 TForm1\nseparador \",\"\n"; }

TEST(DataFileText, ABadFileIsRefusedAtTheLineThatIsWrong) {
  const std::string notData = "não é um arquivo de dados do DORVA";
  const std::string unreadable = "a linha não pôde ser lida: ";
  const BadCase cases[] = {
      {"empty", "", 1, notData.c_str()},
      {"another text", "Relatório de cálculo\n", 1, notData.c_str()},
      {"NUL bytes", std::string(4096, '\0'), 1, notData.c_str()},
      {"lower case", "dorva dados 1 TForm1\nseparador \",\"\n", 1, notData.c_str()},
      {"no version", "DORVA dados TForm1\n", 1, notData.c_str()},
      {"version 0", "DORVA dados 0 TForm1\n", 1, notData.c_str()},
      {"version 1.5", "DORVA dados 1.5 TForm1\n", 1, notData.c_str()},
      {"newer version", "DORVA dados 2 TForm1\nnova sintaxe\n", 1,
       "foi gravado por uma versão mais nova do DORVA (formato 2; esta versão lê o formato 1)"},
      {"no window", "DORVA dados 1\n", 1, "a linha não pôde ser lida: falta o nome da janela"},
      {"caption unterminated", "DORVA dados 1 TForm1 \"DORVA\n", 1,
       "a linha não pôde ser lida: texto sem aspas de fechamento"},
      {"NUL in the head", std::string("DORVA dados 1 TForm1\0\n", 22), 1,
       "a linha não pôde ser lida: caractere de controle (código 0)"},
      {"no separator", "DORVA dados 1 TForm1\n", 2, "falta a linha do separador decimal"},
      {"a field before the separator", "DORVA dados 1 TForm1\nset edtBw \"0,2\"\n", 2,
       "falta a linha do separador decimal antes dos campos"},
      {"two separators", Head() + "separador \".\"\n", 3,
       "o separador decimal já foi dado na linha 2"},
      {"a digit as separator", "DORVA dados 1 TForm1\nseparador \"5\"\n", 2,
       "o separador decimal \"5\" não serve: um só caractere, que não seja algarismo, sinal, E "
       "nem espaço"},
      {"two characters as separator", "DORVA dados 1 TForm1\nseparador \",.\"\n", 2,
       "o separador decimal \",.\" não serve: um só caractere, que não seja algarismo, sinal, E "
       "nem espaço"},
      {"unknown command", Head() + "type edtBw \"0,2\"\n", 3,
       "a linha não pôde ser lida: \"type\" não é separador, set nem pick"},
      {"a line of symbols", Head() + "€€€\n", 3,
       "a linha não pôde ser lida: \"€€€\" não é separador, set nem pick"},
      {"no field name", Head() + "set \"0,2\"\n", 3,
       "a linha não pôde ser lida: falta o nome do campo"},
      {"no text", Head() + "set edtBw 0,2\n", 3,
       "a linha não pôde ser lida: falta o texto entre aspas"},
      {"text unterminated", Head() + "set edtBw \"0,2\n", 3,
       "a linha não pôde ser lida: texto sem aspas de fechamento"},
      {"text ends in a backslash", Head() + "set edtBw \"0,2\\\n", 3,
       "a linha não pôde ser lida: texto sem aspas de fechamento"},
      {"unknown escape", Head() + "set edtBw \"0\\q2\"\n", 3,
       "a linha não pôde ser lida: \\q não é um escape conhecido"},
      {"short hex escape", Head() + "set edtBw \"0\\x2\"\n", 3,
       "a linha não pôde ser lida: \\x sem dois algarismos hexadecimais"},
      {"text after the quotes", Head() + "set edtBw \"0,2\"m\n", 3,
       "a linha não pôde ser lida: sobra texto depois das aspas"},
      {"a second text", Head() + "set edtBw \"0,2\" \"0,3\"\n", 3,
       "a linha não pôde ser lida: sobra texto depois do texto do campo"},
      {"a NUL in a line", Head() + std::string("set edtBw \"0\0\"\n", 15), 3,
       "a linha não pôde ser lida: caractere de controle (código 0)"},
      {"a lone carriage return", Head() + "set edtBw \"0\r2\"\n", 3,
       "a linha não pôde ser lida: caractere de controle (código 13)"},
      {"bytes that are not UTF-8", Head() + "set edtBw \"\xff\"\n", 3,
       "a linha não pôde ser lida: não é texto UTF-8"},
      {"a field twice", Head() + "set edtBw \"0,2\"\n\nset edtBw \"0,3\"\n", 5,
       "o campo edtBw já foi dado na linha 3"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DataRead read = ParseDataFile(c.text);
    ASSERT_FALSE(read.file);
    EXPECT_EQ(read.problem.line, c.line);
    EXPECT_EQ(read.problem.what, c.what);
  }
}

TEST(DataFileText, AMegabyteOfGarbageIsNoDataFile) {
  std::string garbage;
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same bytes on each
  // run, so a failure can be repeated.
  unsigned x = 12345;
  for (std::size_t i = 0; i < kDataFileLimit; ++i) {
    x = x * 1103515245u + 12345u;
    // Takes the high byte, because the low bits of such a generator repeat after a short cycle.
    garbage += static_cast<char>(x >> 24);
  }
  const DataRead read = ParseDataFile(garbage);
  ASSERT_FALSE(read.file);
  EXPECT_EQ(read.problem.line, 1);
  EXPECT_EQ(read.problem.what, "não é um arquivo de dados do DORVA");
}

// The message shows the file's name without its folders, leaves out the line when it is 0, and
// adds the full stop that the problem's words lack.
TEST(DataFileMessages, NameTheFileAndTheLine) {
  EXPECT_EQ(DataNotOpenedText("/home/ana/vigas/V1.dorva", {7, "esta janela não tem o campo edtX"}),
            "Não foi possível abrir o arquivo \"V1.dorva\" (linha 7): esta janela não tem o campo "
            "edtX.");
  EXPECT_EQ(DataNotOpenedText("V1.dorva", {0, "o arquivo não existe"}),
            "Não foi possível abrir o arquivo \"V1.dorva\": o arquivo não existe.");
  // A known failure is named as the reason; an unknown one gives advice instead, as the next check
  // shows.
  EXPECT_EQ(DataNotWrittenText("/tmp/V1.dorva", FileFailure::TooLarge),
            "Não foi possível gravar os dados no arquivo \"V1.dorva\". Motivo: limite de tamanho "
            "de arquivo.");
  EXPECT_EQ(DataNotWrittenText("V1.dorva", FileFailure::Unknown),
            "Não foi possível gravar os dados no arquivo \"V1.dorva\". Verifique a pasta e as "
            "permissões e tente de novo.");
  EXPECT_TRUE(IsDataFileMessage(DataNotOpenedText("a", {1, "x"})));
  EXPECT_TRUE(IsDataFileMessage(DataNotWrittenText("a", FileFailure::DiskFull)));
  // This text also opens with "Não foi possível gravar", so the shared opening words are not
  // enough to recognise a data file's message.
  EXPECT_FALSE(IsDataFileMessage("Não foi possível gravar o memorial de cálculo no arquivo"));
}

TEST(RecentFiles, TheNewestFirstOnceAndAtMostEight) {
  std::vector<std::string> files;
  // Nine paths go in, so the ninth pushes out /v1, the oldest, and /v2 becomes the last.
  for (int i = 1; i <= 9; ++i) files = WithRecentFile(files, "/v" + std::to_string(i));
  ASSERT_EQ(files.size(), kMaxRecentFiles);
  EXPECT_EQ(files.front(), "/v9");
  EXPECT_EQ(files.back(), "/v2");
  // A path already in the list moves to the front and is not added again: the other seven keep
  // their order and nothing drops off the end.
  files = WithRecentFile(files, "/v5");
  EXPECT_EQ(files, (std::vector<std::string>{"/v5", "/v9", "/v8", "/v7", "/v6", "/v4", "/v3",
                                             "/v2"}));
}

class LoadDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the directory's real name over the X's, so it needs a writable string, and
    // dir is set only after it succeeds.
    std::string pattern = (fs::path(::testing::TempDir()) / "dorva-load-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Gives the owner's rights back first so that the directory can be emptied. The error_code
    // overloads keep a failed cleanup from throwing.
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the path is returned. Binary mode keeps them exactly as given.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  fs::path dir;
};

TEST_F(LoadDataFileTest, ReadsAFileAndRefusesWhatIsNoFileOrTooLarge) {
  EXPECT_EQ(*LoadDataFile(Write("v.dorva", FormatDataFile(Sample()))).file,
            WithLines(Sample(), 3));

  // Opening a pipe for reading waits for a writer, and there is none here: a loader that opened
  // first and checked afterwards would hang this test.
  ASSERT_EQ(::mkfifo((dir / "pipe.dorva").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.dorva");
  // Starts as a valid file and grows by comment lines until just past the limit, so its size is
  // the one thing wrong with it.
  std::string large = FormatDataFile(Sample());
  while (large.size() <= kDataFileLimit) large += "# " + std::string(1000, 'x') + "\n";
  const struct {
    std::string path;
    int line;
    const char* what;
  } cases[] = {
      {(dir / "missing.dorva").string(), 0, "o arquivo não existe"},
      {(dir / "missing" / "v.dorva").string(), 0, "o arquivo não existe"},
      {(dir / "pipe.dorva").string(), 0, "não é um arquivo comum"},
      {(dir / "folder.dorva").string(), 0, "não é um arquivo comum"},
      {"/dev/zero", 0, "não é um arquivo comum"},
      {Write("large.dorva", large), 0,
       "o arquivo é grande demais para um arquivo de dados (mais de 1 MB)"},
      {Write("garbage.dorva", std::string(2 * kDataFileLimit, '\x9c')), 1,
       "não é um arquivo de dados do DORVA"},
      {Write("nul.dorva", std::string(kDataFileLimit, '\0')), 1,
       "não é um arquivo de dados do DORVA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const DataRead read = LoadDataFile(c.path);
    ASSERT_FALSE(read.file);
    EXPECT_EQ(read.problem.line, c.line);
    EXPECT_EQ(read.problem.what, c.what);
  }
  // The pipe was looked at, not opened: it is still there and holds nothing.
  struct stat st {};
  // lstat reads the entry's type without opening the pipe, so this check cannot block either.
  ASSERT_EQ(::lstat((dir / "pipe.dorva").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(LoadDataFileTest, AFileThatMayNotBeReadSaysSo) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "running as root, who may read any file: the permission bits cannot "
                    "refuse anything here";
  }
  const std::string path = Write("v.dorva", FormatDataFile(Sample()));
  // Removes the file's own permissions only. TearDown can still delete it, since deleting depends
  // on the directory's permissions.
  fs::permissions(path, fs::perms::none);
  const DataRead read = LoadDataFile(path);
  ASSERT_FALSE(read.file);
  EXPECT_EQ(read.problem.what, "sem permissão de leitura");
}

}  // namespace
}  // namespace dorva

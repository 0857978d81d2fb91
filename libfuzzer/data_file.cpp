// Reading a data file, on any bytes: the text reads, or the first problem
// is told with a line of the file; a text that reads is written back as
// the same file; and opened in the window it names, each field of that
// window shows the text the file gives it, whatever the combos' handlers
// make of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/program.h"
#include "common/data_file.h"
#include "common/form.h"
#include "common/form_data.h"
#include "common/number.h"
#include "common/testing/fake_host.h"

namespace {

[[noreturn]] void Broken(const char* what, std::string_view text, const std::string& more) {
  std::fprintf(stderr, "data_file: %s\n  text: \"%s\"\n  %s\n", what,
               std::string(text.substr(0, 2000)).c_str(), more.c_str());
  std::abort();
}

// The lines a text has, as the reader counts them (a last one without a
// line feed counts; an empty text is one empty line).
int Lines(std::string_view text) {
  const int feeds = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return feeds + (text.empty() || text.back() != '\n' ? 1 : 0);
}

// Each field `file` names shows its text, with the window's separator.
void CheckApplied(const dorva::DataFile& file, const dorva::Form& form, std::string_view text) {
  for (const dorva::Control* c : form.DataFields()) {
    const auto e = std::find_if(file.entries.begin(), file.entries.end(),
                                [c](const dorva::DataEntry& d) { return d.control == c->name(); });
    if (e == file.entries.end()) continue;
    const auto& items = c->items();
    const bool item = std::find(items.begin(), items.end(), e->text) != items.end();
    const std::string expected =
        item ? e->text : dorva::WithSeparator(e->text, file.separator, form.separator());
    if (c->text() != expected) {
      Broken("a field does not show the text the file gives it", text,
             c->name() + ": \"" + c->text() + "\", not \"" + expected + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dorva::DataRead read = dorva::ParseDataFile(text);
  if (!read.file) {
    if (read.problem.what.empty()) Broken("a problem without words", text, "");
    if (read.problem.line < 1 || read.problem.line > Lines(text) + 1) {
      Broken("a problem on a line the file does not have", text,
             "line " + std::to_string(read.problem.line));
    }
    return 0;
  }
  // Written back, it reads as the same file, and writes as the same text.
  const std::string written = dorva::FormatDataFile(*read.file);
  const dorva::DataRead again = dorva::ParseDataFile(written);
  if (!again.file) {
    Broken("a file written back does not read", text,
           std::to_string(again.problem.line) + ": " + again.problem.what);
  }
  dorva::DataFile first = *read.file;
  dorva::DataFile second = *again.file;
  for (auto* f : {&first, &second}) {
    for (dorva::DataEntry& e : f->entries) e.line = 0;
  }
  if (!(first == second)) Broken("a file written back reads as another", text, written);
  if (dorva::FormatDataFile(second) != written) Broken("writing is not stable", text, written);

  // Opened from the main window, in the window it names.
  dorva::testing::FakeHost host;
  dorva::Program program(host);
  bool fits = false;
  host.onShow = [&](dorva::Form& form) { CheckApplied(*read.file, form, text); };
  program.OpenNamed(read.file->window, [&](dorva::Form& form) {
    fits = !dorva::ProblemFor(*read.file, form);
    const bool opened = form.OpenDataFile(*read.file, "fuzz.dorva");
    if (opened != fits) Broken("opened a file that does not fit, or refused one that does", text, "");
    return opened;
  });
  if (fits && host.shown.size() != 1) Broken("a file that fits opened no window", text, "");
  return 0;
}

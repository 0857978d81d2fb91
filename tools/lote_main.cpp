// dorva-lote TABLE.csv -o RESULTS.csv [--memorial MEMORIAL.pdf] [--workers N]
//
// Runs every beam of a spreadsheet table through the windows (design,
// detailing, crack-width check) and writes a table of results, one row per
// beam in the order of the input; with --memorial, one PDF with a summary
// of every beam and then each beam's memorials.
//
// Exit status: 0 when every beam computed, 1 when some beams failed (their
// rows say where and why), 2 when the table cannot be read (the message
// names the line) or the command is written wrongly, 3 when the results or
// the memorial cannot be written, 128 plus the signal's number (130, 143)
// when SIGINT (Ctrl+C) or SIGTERM stopped the run. Nothing is written unless
// the run completes; a file already there stays as it was, and a run
// stopped by a signal removes the new files it had begun.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "batch/batch.h"
#include "common/file_write.h"
#include "gui/batch_pdf.h"
#include "gui/screenshot.h"

namespace {

constexpr const char* kUsage =
    "uso: dorva-lote PLANILHA.csv -o RESULTADOS.csv [--memorial MEMORIAL.pdf] [--workers N]\n";
constexpr const char* kStatuses =
    "\nsaída: 0 todas as vigas calculadas; 1 alguma viga falhou; 2 planilha ilegível ou\n"
    "comando mal escrito; 3 resultados ou memorial não gravados; 130 (Ctrl+C, SIGINT)\n"
    "ou 143 (SIGTERM): interrompido, nada gravado, arquivos anteriores intactos\n";

// SIGINT and SIGTERM cancel the run as the dialog's "Cancelar" does: the
// handler only raises the flag the run reads between beams, and the run
// ends through its own path (the new files removed, nothing replaced).
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> stopRequested{false};
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
  stopSignal = signal;
  stopRequested.store(true);
}

void CancelOnStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

// Whether two paths name the same file.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  dorva::IgnoreFileSizeSignal();
  std::optional<std::string> input, output, memorial;
  unsigned workers = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if ((arg == "-o" || arg == "--saida") && hasValue) {
      output = argv[++i];
    } else if (arg == "--memorial" && hasValue) {
      memorial = argv[++i];
    } else if (arg == "--workers" && hasValue) {
      const std::string n = argv[++i];
      if (n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos) {
        std::cerr << "dorva-lote: --workers pede um número de 1 a 999\n" << kUsage;
        return 2;
      }
      workers = static_cast<unsigned>(std::stoul(n));
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage << kStatuses;
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "dorva-lote: opção desconhecida: " << arg << "\n" << kUsage;
      return 2;
    } else if (!input) {
      input = arg;
    } else {
      std::cerr << "dorva-lote: uma planilha só, e já há " << *input << "\n" << kUsage;
      return 2;
    }
  }
  if (!input || !output) {
    std::cerr << kUsage;
    return 2;
  }
  struct stat st {};
  if (::stat(input->c_str(), &st) != 0) {
    std::cerr << "dorva-lote: " << *input << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  if (!S_ISREG(st.st_mode)) {
    std::cerr << "dorva-lote: " << *input << ": não é um arquivo comum\n";
    return 2;
  }
  for (const std::optional<std::string>& out : {output, memorial}) {
    if (out && SameFile(*input, *out)) {
      std::cerr << "dorva-lote: " << *out << " é a própria planilha: escolha outro nome\n";
      return 2;
    }
  }
  if (memorial && output && (*memorial == *output || SameFile(*memorial, *output))) {
    std::cerr << "dorva-lote: os resultados e o memorial precisam de nomes diferentes\n";
    return 2;
  }

  CancelOnStopSignals();
  std::optional<dorva::gui::BatchMemorialPdf> pdf;
  if (memorial) {
    dorva::gui::EnsureQtApplication();
    pdf.emplace();
    if (dorva::WriteResult r = pdf->Open(dorva::WithPdfSuffix(*memorial)); !r) {
      std::cerr << "dorva-lote: " << dorva::MemorialNotWrittenText(r.failure) << "\n";
      return 3;
    }
  }

  // A progress line on a terminal, redrawn a few times a second.
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  auto last = std::chrono::steady_clock::now();
  bool drew = false;
  dorva::batch::RunOptions options;
  options.workers = workers;
  options.cancel = &stopRequested;
  if (terminal) {
    options.progress = [&](long beams, double share) {
      const auto now = std::chrono::steady_clock::now();
      if (now - last < std::chrono::milliseconds(200)) return;
      last = now;
      std::fprintf(stderr, "\r%ld vigas (%d %%)", beams, static_cast<int>(share * 100));
      drew = true;
    };
  }
  const auto start = std::chrono::steady_clock::now();
  const dorva::batch::RunReport report =
      dorva::batch::RunTableFile(*input, *output, pdf ? &*pdf : nullptr, options);
  if (drew) std::fprintf(stderr, "\r%*s\r", 40, "");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  using dorva::batch::Outcome;
  switch (report.outcome) {
    case Outcome::Unreadable:
      std::cerr << "dorva-lote: " << *input << ": " << report.message << "\n";
      break;
    case Outcome::NotWritten:
      std::cerr << "dorva-lote: " << report.message << "\n";
      break;
    case Outcome::Cancelled:
      std::cerr << "dorva-lote: interrompido; nada foi gravado\n";
      // Only a signal cancels the command.
      return 128 + static_cast<int>(stopSignal);
    case Outcome::AllComputed:
    case Outcome::SomeFailed:
      std::cerr << dorva::batch::CountsText(report.beams, report.failed) << " ("
                << static_cast<long>(seconds * 1000)
                << " ms); resultados em " << *output
                << (memorial ? ", memorial em " + dorva::WithPdfSuffix(*memorial) : "") << "\n";
      break;
  }
  return dorva::batch::ExitStatus(report.outcome);
}

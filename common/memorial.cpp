/*
 * Turns a calculated memorial into the flat list of styled text rows that a writer draws, and
 * prepares the dimension labels and plausibility check of a section sketch. MemorialRows walks the
 * memorial in reading order and feeds a single Rows collector, which formats each line by its
 * kind, expands steps and lists into several rows and keeps one step counter for the whole
 * document. Each row also carries how many leading bytes are symbols, so the wording has to be
 * assembled in the order that count assumes. Drawing rows hold pointers into the memorial passed
 * in, which must therefore outlive them.
 */
#include "common/memorial.h"

#include <ctime>

#include "common/number.h"

namespace dorva {

SectionSketch SectionSketch::Of(double bw, double h, double d, double bf, double hf,
                                std::optional<double> dLinha, char32_t separator) {
  auto metres = [separator](double v) { return ShowNumber(v, separator) + " m"; };
  SectionSketch s;
  s.bw = bw;
  s.h = h;
  s.d = d;
  s.bf = bf;
  s.hf = hf;
  s.dLinha = dLinha;
  s.bwText = metres(bw);
  // A height of 0 stands for "not given": its label stays empty, and drawable() then measures
  // against d instead.
  s.hText = h > 0 ? metres(h) : std::string();
  s.dText = metres(d);
  if (s.tee()) {
    s.bfText = metres(bf);
    s.hfText = metres(hf);
  }
  // Tests whether a value is present, not whether it is nonzero: a dLinha of 0 still gets its
  // label, though drawable() refuses it.
  if (dLinha) s.dLinhaText = metres(*dLinha);
  return s;
}

bool SectionSketch::drawable() const {
  const bool sized = bw > 0 && d > 0 && (h == 0 || d < h) && bw < 1e3 && d < 1e3 && h < 1e3;
  const bool flange = !tee() || (bf >= bw && bf < 1e3 && hf < (h > 0 ? h : d));
  const bool compression = !dLinha || (*dLinha > 0 && *dLinha < d);
  const bool axis = !neutralAxis || (*neutralAxis > 0 && *neutralAxis < (h > 0 ? h : d));
  return sized && flange && compression && axis;
}

// Returns an empty string when the local time can't be obtained or formatted, so callers must
// accept a blank date.
std::string MemorialDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  char text[32];
  if (std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local) == 0) return {};
  return text;
}

namespace {

// Returns at least one element, even for empty text, and a trailing newline yields a final empty
// line: "a\n" gives "a" and "".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? nl : nl - start));
    if (nl == std::string::npos) return lines;
    start = nl + 1;
  }
}

// A line made of "=" only, three or more, blanks around them aside.
bool IsSeparator(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  const std::size_t last = line.find_last_not_of(' ');
  if (first == std::string::npos || last - first < 2) return false;
  // The search stops at the first character that isn't "=", which must lie past the last nonblank.
  // For " === " it finds index 4, beyond last = 3; for "== =" it finds 2, before 3, and the line
  // is refused. If nothing is found, npos is larger than any index.
  return line.find_first_not_of('=', first) > last;
}

std::string WithUnit(const std::string& value, const std::string& unit) {
  return unit.empty() ? value : value + " " + unit;
}

class Rows {
 public:
  void Add(MemorialStyle style, int indent, std::string text, std::size_t symbols = 0) {
    // A formula row is symbols throughout, whatever count was passed. The size has to be read
    // before the text is moved into the row.
    if (style == MemorialStyle::Formula) symbols = text.size();
    rows_.push_back({style, indent, std::move(text), nullptr, symbols, false});
  }
  void AddDrawing(const MemorialDrawing& drawing) {
    // Keeps the address of the caller's drawing, so it must be an element of the memorial itself
    // and not a copy.
    rows_.push_back({MemorialStyle::Drawing, 0, drawing.caption, &drawing, 0, false});
  }
  void Line(const MemorialLine& line) {
    switch (line.kind) {
      case MemorialLineKind::Input: {
        std::string text = line.name + " = " + WithUnit(line.result, line.unit);
        if (!line.what.empty()) text += " (" + line.what + ")";
        Add(MemorialStyle::Text, 2, text, line.name.size());
        break;
      }
      case MemorialLineKind::Step: Step(line); break;
      case MemorialLineKind::Case: {
        std::string text = line.result;
        std::size_t symbols = 0;
        if (!line.formula.empty()) {
          text = "Como " + line.formula + " (" + line.substituted + ")";
          // Taken before the conclusion is appended, so "Como s ≤ 10 (6 ≤ 10)" is typeset as
          // symbols and ": pequena" stays prose.
          symbols = text.size();
          text += ": " + line.result;
        }
        Add(MemorialStyle::Case, 1, text, symbols);
        break;
      }
      case MemorialLineKind::Note: Add(MemorialStyle::Text, 1, line.result); break;
      case MemorialLineKind::Result: {
        // A result of several lines becomes a name row followed by one row per line, and its unit
        // isn't written.
        const std::vector<std::string> lines = SplitLines(line.result);
        if (lines.size() == 1) {
          Add(MemorialStyle::Text, 1, line.name + " = " + WithUnit(line.result, line.unit),
              line.name.size());
          break;
        }
        Add(MemorialStyle::Text, 1, line.name + ":", line.name.size());
        for (const std::string& l : lines) {
          Add(MemorialStyle::Formula, 2, l);
          // Marks the row just added, so it must directly follow Add.
          rows_.back().rule = IsSeparator(l);
        }
        break;
      }
      case MemorialLineKind::Verdict:
        Add(MemorialStyle::Verdict, 1, line.name + ": " + line.result, line.name.size());
        break;
      case MemorialLineKind::Warning: Add(MemorialStyle::Warning, 1, line.result); break;
      case MemorialLineKind::Choice:
        Add(MemorialStyle::Case, 1, line.result, line.result.size());
        break;
    }
  }
  // Empties the collector by moving its rows out; call it last.
  std::vector<MemorialRow> Take() { return std::move(rows_); }

 private:
  void Step(const MemorialLine& s) {
    // Counts across sections, because one Rows object serves the whole memorial; the first step is
    // 1.
    ++steps_;
    std::string head = std::to_string(steps_) + ". " + s.name;
    if (!s.what.empty()) head += ": " + s.what;
    // What a step is often names symbols and formulas too.
    Add(MemorialStyle::StepHead, 1, head, head.size());
    // The value computed, then as the window shows it when that differs.
    std::string result = s.result;
    if (!s.shown.empty() && s.shown != s.result) result += " → " + s.shown;
    result = WithUnit(result, s.unit);
    // The remark is added even when the shown value equals the result, as in "6 m (arredondado a 2
    // casas)"; only the arrow needs a difference.
    if (!s.shown.empty() && !s.shownHow.empty()) result += " (" + s.shownHow + ")";
    if (s.formula.empty()) {
      Add(MemorialStyle::Formula, 2, s.name + " = " + result);
      return;
    }
    // A formula without numbers of its own (a single quantity: KX = ξ)
    // reads on one row with its value.
    if (s.substituted.empty() || s.substituted == s.formula || s.substituted == s.result) {
      Add(MemorialStyle::Formula, 2, s.name + " = " + s.formula + " = " + result);
      return;
    }
    // A short one, as a hand writes it: "L = ⌈N/m⌉ = ⌈6/5⌉ = 2".
    const std::string whole = s.name + " = " + s.formula + " = " + s.substituted + " = " + result;
    // Compares bytes, not characters, so "·" or "→" counts more than once, and the unit and
    // rounding remark count too. "x = KX·d = 0,153·0,45 = 0,06885 → 0,069 m (arredondado a 3
    // casas)" is over 40 and takes three rows.
    if (whole.size() <= kShortStep) {
      Add(MemorialStyle::Formula, 2, whole);
      return;
    }
    Add(MemorialStyle::Formula, 2, s.name + " = " + s.formula);
    Add(MemorialStyle::Formula, 2, "= " + s.substituted);
    Add(MemorialStyle::Formula, 2, "= " + result);
  }
  // The bytes of a step that reads on one row.
  static constexpr std::size_t kShortStep = 40;

  std::vector<MemorialRow> rows_;
  int steps_ = 0;
};

}  // namespace

std::vector<MemorialRow> MemorialRows(const Memorial& memorial) {
  Rows rows;
  rows.Add(MemorialStyle::Title, 0, "Memorial de cálculo");
  rows.Add(MemorialStyle::Subtitle, 0, memorial.title);
  rows.Add(MemorialStyle::Subtitle, 0, "Data: " + memorial.date);
  if (!memorial.code.empty()) {
    std::string basis = "Cálculo segundo a " + memorial.code + ".";
    if (!memorial.choices.empty()) {
      basis += std::string(" Escolhas deliberadas deste cálculo, explicadas item a item no "
                           "manual (\"") +
               kChoicesChapter + "\"):";
      const char* sep = " ";
      for (const Choice c : memorial.choices) {
        // The number is the choice's own enum value, not its position here, so the numbers may
        // skip.
        basis += sep + std::string("(") + std::to_string(static_cast<int>(c)) + ") " + Brief(c);
        sep = "; ";
      }
      basis += ".";
    }
    rows.Add(MemorialStyle::Text, 0, basis, basis.size());
  }
  for (const std::string& warning : memorial.warnings) {
    rows.Add(MemorialStyle::Warning, 0, "Atenção: " + warning);
  }
  int number = 0;
  for (const MemorialSection& section : memorial.sections) {
    rows.Add(MemorialStyle::Heading, 0, std::to_string(++number) + ". " + section.heading);
    // Reset for each section, so the input heading appears once, before that section's first
    // input. It goes through Add, not Step, and so takes no step number.
    bool inputs = false;
    for (const MemorialLine& line : section.lines) {
      if (line.kind == MemorialLineKind::Input && !inputs) {
        rows.Add(MemorialStyle::StepHead, 1, "Dados de entrada");
        inputs = true;
      }
      rows.Line(line);
    }
  }
  if (!memorial.drawings.empty()) {
    // Continues the section numbering: after two sections the drawings are "3. Desenhos".
    rows.Add(MemorialStyle::Heading, 0, std::to_string(++number) + ". Desenhos");
    for (const MemorialDrawing& drawing : memorial.drawings) rows.AddDrawing(drawing);
  }
  return rows.Take();
}

}  // namespace dorva

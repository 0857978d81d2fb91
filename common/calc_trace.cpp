#include "common/calc_trace.h"

#include <cmath>

#include "common/controls.h"
#include "common/number.h"
#include "common/utf8.h"

namespace dorva {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with each decimal point between two digits written as `separator`.
std::string WithSeparator(std::string_view text, char32_t separator) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) &&
        IsDigit(text[i + 1])) {
      out += CharToUtf8(separator);
    } else {
      out += text[i];
    }
  }
  return out;
}

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\n") == std::string::npos;
}

// Shown, with every group around it.
bool Visible(const Control& control) {
  for (const Control* c = &control; c; c = c->parent()) {
    if (!c->shown()) return false;
  }
  return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

constexpr const char* kBraces = "os valores de uma fórmula não correspondem às suas chaves: ";

}  // namespace

void CalcTrace::Begin(std::string heading, char32_t separator, std::vector<Input> inputs) {
  separator_ = separator;
  fault_.reset();
  parts_.clear();
  written_.clear();
  drawings_.clear();
  stopped_.reset();
  parts_.push_back(Part{std::move(heading), {}, {}});
  current_ = 0;
  Take(parts_.back(), std::move(inputs));
  running_ = true;
}

void CalcTrace::Continue(std::string heading, std::vector<Input> inputs) {
  if (parts_.empty()) {
    Fault("um cálculo continuado antes de começar");
    return;
  }
  stopped_.reset();
  current_ = parts_.size();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].heading == heading) current_ = i;
  }
  if (current_ == parts_.size()) parts_.push_back(Part{std::move(heading), {}, {}});
  Part& part = parts_[current_];
  part.inputs.clear();
  part.lines.clear();
  Take(part, std::move(inputs));
  running_ = true;
}

void CalcTrace::Clear() {
  fault_.reset();
  parts_.clear();
  written_.clear();
  drawings_.clear();
  stopped_.reset();
  running_ = false;
}

void CalcTrace::Take(Part& part, std::vector<Input> inputs) {
  for (Input& input : inputs) {
    std::string text = input.field ? input.field->text() : std::string();
    part.inputs.push_back(Taken{std::move(input), std::move(text)});
  }
}

void CalcTrace::Fault(const std::string& what) const {
  if (!fault_) fault_ = what;
}

std::vector<MemorialLine>* CalcTrace::Lines() {
  if (!running_ || current_ >= parts_.size()) {
    Fault("um passo registrado fora de um cálculo");
    return nullptr;
  }
  return &parts_[current_].lines;
}

void CalcTrace::Add(MemorialLine line) {
  if (std::vector<MemorialLine>* lines = Lines()) lines->push_back(std::move(line));
}

std::string CalcTrace::Show(Ext value) const {
  const double v = static_cast<double>(value.value());
  if (!std::isfinite(v)) return "(fora do intervalo)";
  return ShowNumber(v, separator_);
}

std::string CalcTrace::Symbols(std::string_view formula) const {
  std::string plain;
  for (char c : formula) {
    if (c != '{' && c != '}') plain += c;
  }
  return WithSeparator(plain, separator_);
}

std::string CalcTrace::Substitute(std::string_view formula,
                                  const std::vector<Ext>& values) const {
  std::string out;
  auto value = values.begin();
  std::size_t i = 0;
  while (i < formula.size()) {
    const std::size_t open = formula.find('{', i);
    out += WithSeparator(formula.substr(i, open == std::string_view::npos ? open : open - i),
                         separator_);
    if (open == std::string_view::npos) break;
    const std::size_t close = formula.find('}', open);
    if (close == std::string_view::npos || value == values.end()) {
      Fault(kBraces + std::string(formula));
      return out + "?";
    }
    const std::string shown = Show(*value++);
    out += shown.front() == '-' ? "(" + shown + ")" : shown;
    i = close + 1;
  }
  if (value != values.end()) Fault(kBraces + std::string(formula));
  return out;
}

void CalcTrace::Step(std::string symbol, std::string what, std::string_view formula,
                     const std::vector<Ext>& values, Ext result, std::string unit) {
  MemorialLine line;
  line.kind = MemorialLineKind::Step;
  line.name = std::move(symbol);
  line.what = std::move(what);
  line.formula = Symbols(formula);
  line.substituted = Substitute(formula, values);
  line.result = Show(result);
  line.unit = std::move(unit);
  Add(std::move(line));
}

void CalcTrace::Constant(std::string symbol, std::string what, Ext value, std::string unit) {
  MemorialLine line;
  line.kind = MemorialLineKind::Step;
  line.name = std::move(symbol);
  line.what = std::move(what);
  line.result = Show(value);
  line.unit = std::move(unit);
  Add(std::move(line));
}

void CalcTrace::Shown(std::string_view symbol, Ext value, std::string how, std::string unit) {
  std::vector<MemorialLine>* lines = Lines();
  if (!lines) return;
  for (auto line = lines->rbegin(); line != lines->rend(); ++line) {
    if (line->kind != MemorialLineKind::Step || line->name != symbol) continue;
    line->shown = Show(value);
    line->shownHow = std::move(how);
    if (!unit.empty()) line->unit = std::move(unit);
    return;
  }
  Fault("um valor mostrado antes do seu passo: " + std::string(symbol));
}

void CalcTrace::Case(std::string_view condition, const std::vector<Ext>& values,
                     std::string conclusion) {
  MemorialLine line;
  line.kind = MemorialLineKind::Case;
  line.formula = Symbols(condition);
  line.substituted = Substitute(condition, values);
  line.result = std::move(conclusion);
  Add(std::move(line));
}

void CalcTrace::Note(std::string text) {
  MemorialLine line;
  line.kind = MemorialLineKind::Note;
  line.result = std::move(text);
  Add(std::move(line));
}

void CalcTrace::Wrote(const Control& control) {
  if (!running_) return;
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    if (outputs_[i].field != &control) continue;
    for (Written& w : written_) {
      if (w.output == i) {
        w.text = control.text();
        return;
      }
    }
    written_.push_back(Written{i, control.text(), true});
    return;
  }
}

void CalcTrace::Look() {
  for (Written& w : written_) w.visible = Visible(*outputs_[w.output].field);
}

void CalcTrace::End() {
  if (!running_) return;
  running_ = false;
  Look();
}

std::string CalcTrace::InputName(const Control* field) const {
  for (const Part& part : parts_) {
    for (const Taken& t : part.inputs) {
      if (t.input.field == field) return t.input.name;
    }
  }
  return field->name();
}

void CalcTrace::Stop(const std::string& message, const Control* badField) {
  if (!running_) return;
  Part& part = parts_[current_];
  std::string where;
  if (badField) {
    where = "ao ler " + InputName(badField) + " (texto " + Quoted(badField->text()) + ")";
  } else {
    const MemorialLine* last = nullptr;
    for (const MemorialLine& line : part.lines) {
      if (line.kind == MemorialLineKind::Step) last = &line;
    }
    where = last ? "no passo seguinte a " + last->name : "antes do primeiro passo";
  }
  const std::string how = where + ", com a mensagem " + Quoted(message) +
                          " Nada depois desse ponto foi calculado.";
  MemorialLine line;
  line.kind = MemorialLineKind::Warning;
  line.result = "O cálculo parou aqui, " + how;
  part.lines.push_back(std::move(line));
  stopped_ = "o cálculo \"" + part.heading + "\" parou " + how +
             " Os demais valores que a janela mostra vêm de cálculos anteriores e não fazem "
             "parte deste memorial.";
  running_ = false;
  Look();
}

Memorial CalcTrace::Build(std::string title, std::string date) const {
  Memorial m;
  m.title = std::move(title);
  m.date = std::move(date);
  if (fault_) {
    m.warnings.push_back("o registro deste cálculo falhou por um erro interno do programa (" +
                         *fault_ + "): este memorial pode estar incompleto.");
  }
  if (stopped_) m.warnings.push_back(*stopped_);

  // Inputs changed since the calculation read them, and inputs that two
  // parts read with different texts.
  std::string changed;
  std::string differ;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    for (const Taken& t : parts_[p].inputs) {
      if (!t.input.field) continue;
      bool later = false;
      for (std::size_t q = p + 1; q < parts_.size(); ++q) {
        for (const Taken& u : parts_[q].inputs) {
          if (u.input.field != t.input.field) continue;
          later = true;
          if (u.text != t.text) {
            differ += (differ.empty() ? "" : "; ") + t.input.name + " foi lido como " +
                      Quoted(t.text) + " em \"" + parts_[p].heading + "\" e como " +
                      Quoted(u.text) + " em \"" + parts_[q].heading + "\"";
          }
        }
      }
      const std::string now = t.input.field->text();
      if (!later && now != t.text) {
        changed += (changed.empty() ? "" : "; ") + t.input.name + " (lido " + Quoted(t.text) +
                   ", agora " + Quoted(now) + ")";
      }
    }
  }
  if (!changed.empty()) {
    m.warnings.push_back("os dados de entrada foram alterados depois do cálculo: " + changed +
                         ". Este memorial documenta o cálculo feito com os dados lidos, "
                         "não os textos que a janela mostra agora.");
  }
  if (!differ.empty()) {
    m.warnings.push_back("partes do cálculo leram dados diferentes: " + differ + ".");
  }

  for (const Part& part : parts_) {
    MemorialSection section{part.heading, {}};
    for (const Taken& t : part.inputs) {
      MemorialLine line;
      line.kind = MemorialLineKind::Input;
      line.name = t.input.name;
      line.unit = t.input.unit;
      if (t.input.value) {
        line.result = *t.input.value;
        if (t.text != *t.input.value) line.what = "a lista mostra " + Quoted(t.text);
      } else {
        line.result = t.text;
      }
      section.lines.push_back(std::move(line));
    }
    for (const MemorialLine& line : part.lines) section.lines.push_back(line);
    m.sections.push_back(std::move(section));
  }

  MemorialSection results{stopped_ ? "Resultados escritos antes da parada"
                                   : "Resultados, como a janela os mostra",
                          {}};
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    for (const Written& w : written_) {
      if (w.output != i || !w.visible || Blank(w.text)) continue;
      const Output& out = outputs_[i];
      MemorialLine line;
      line.kind = out.verdict ? MemorialLineKind::Verdict : MemorialLineKind::Result;
      line.name = out.name;
      line.result = w.text;
      line.unit = out.unit;
      results.lines.push_back(std::move(line));
    }
  }
  if (!results.lines.empty()) m.sections.push_back(std::move(results));
  m.drawings = drawings_;
  return m;
}

}  // namespace dorva

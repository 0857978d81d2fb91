/*
 * Builds the texts people see when something fails, and the program's title. Raise puts a kind
 * into words through ErrorMessage and throws it as a DorvaError. The messages carry no full stop
 * of their own; MessageBoxText adds one when the text goes into a box.
 */
#include "common/errors.h"

#include "common/utf8.h"

namespace dorva {

// The string is built at the first call and returned by reference afterwards, so later calls need
// no memory for it.
const std::string& OutOfMemoryText() {
  static const std::string text = "Out of memory.";
  return text;
}

const std::string& InternalErrorText() {
  static const std::string text =
      "Erro interno do programa: a operação foi interrompida. Os dados digitados "
      "foram mantidos.";
  return text;
}

const std::string& MemorialNotWrittenText() {
  static const std::string text =
      "Não foi possível gravar o memorial de cálculo no arquivo escolhido. Verifique a "
      "pasta e as permissões e tente de novo.";
  return text;
}

std::string ErrorMessage(ErrorKind kind, const std::string& text) {
  switch (kind) {
    case ErrorKind::Conversion:
      return "'" + text + "' is not a valid floating point value";
    case ErrorKind::ZeroDivide:
      return "Floating point division by zero";
    case ErrorKind::Invalid:
      return "Invalid floating point operation";
    case ErrorKind::Overflow:
      return "Floating point overflow";
    case ErrorKind::IntZeroDivide:
      return "Division by zero";
  }
  // Reached only by a value outside the enumerators; each named kind returns above.
  return "Invalid floating point operation";
}

void Raise(ErrorKind kind, const std::string& text) {
  throw DorvaError(kind, ErrorMessage(kind, text));
}

std::string MessageBoxText(const std::string& message) {
  std::u32string chars = Utf8ToU32(message);
  // Only the character code decides: a text ending in "e" or "?" gains a full stop, one ending in
  // "!", ")" or "." does not. An empty text stays empty.
  if (!chars.empty() && chars.back() > U'.') return message + ".";
  return message;
}

std::string ApplicationTitle(const std::string& programPath) {
  std::string name = programPath;
  std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  // The first full stop cuts, so "dorva.v2.bin" gives "Dorva", and a name that starts with one
  // gives an empty title.
  std::size_t dot = name.find('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  std::u32string chars = Utf8ToU32(name);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t& c = chars[i];
    if (i == 0) {
      if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    } else if (c >= U'A' && c <= U'Z') {
      c = c - U'A' + U'a';
    }
  }
  return U32ToUtf8(chars);
}

}  // namespace dorva

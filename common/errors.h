// Errors that end an event handler.
//
// A handler never catches these itself: the form's dispatch runs every
// handler inside one error boundary, which hands the message to the window
// host. The five kinds carry fixed messages; only the conversion message
// names the text that failed.
//
// Those five messages are in English beside a Portuguese interface on
// purpose: they are the texts the original program's runtime showed, word
// for word ("'abc' is not a valid floating point value."), which people
// know, which the manual's table of messages explains, and which scenarios
// and tables of beams compare exactly. Translating them would break all of
// that; the program's own messages and hints are Portuguese.
#pragma once

#include <stdexcept>
#include <string>

namespace dorva {

enum class ErrorKind {
  Conversion,   // a field or combo text that is not a number
  ZeroDivide,   // a non-zero number divided by zero
  Invalid,      // 0/0, square root of a negative, out of integer range
  Overflow,     // a result beyond the double (or extended) range
  IntZeroDivide // an integer division by zero
};

class DorvaError : public std::runtime_error {
 public:
  DorvaError(ErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind), message_(message) {}
  ErrorKind kind() const { return kind_; }
  // The whole message; what() ends at the first NUL character, which a
  // text named by a conversion message may hold.
  const std::string& message() const { return message_; }

 private:
  ErrorKind kind_;
  std::string message_;
};

// The box texts of the failures that are not the person's input: the memory
// ran out, or the program met a fault of its own (a bug). Both are built
// once, before any handler runs, so that showing them allocates nothing.
const std::string& OutOfMemoryText();
const std::string& InternalErrorText();

// The box text when the calculation memorial could not be written to the
// file the person chose.
const std::string& MemorialNotWrittenText();

// The fixed message of a kind; for Conversion, `text` takes the place of %s.
std::string ErrorMessage(ErrorKind kind, const std::string& text = {});

// Throws the error of `kind` (with `text` for a conversion error).
[[noreturn]] void Raise(ErrorKind kind, const std::string& text = {});

// The text a message box shows for `message`: a full stop is added when the
// last character's code is above that of the full stop.
std::string MessageBoxText(const std::string& message);

// The application title from the program file's path: the file name without
// folder, cut at its first full stop, first letter upper case and every
// letter after it lower case ("dorva" and "/usr/bin/DORVA.bin" give "Dorva").
std::string ApplicationTitle(const std::string& programPath);

}  // namespace dorva

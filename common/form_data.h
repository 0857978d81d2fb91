// A data file and a window: what a window's file holds, whether a file fits
// a window, and applying it; the host's list of recent files.
#pragma once

#include <optional>
#include <string>

#include "common/data_file.h"

namespace dorva {

class Form;
class WindowHost;

// --- a data file and a window ---------------------------------------------
// The data of what `form` shows now (its DataFields).
DataFile DataOf(const Form& form);
// Why `file` cannot be applied to `form`: another window's file, a control
// the window does not have or that holds no data, an item not in a combo's
// list. Nothing when it can.
std::optional<DataProblem> ProblemFor(const DataFile& file, const Form& form);
// Applies `file` (ProblemFor gives nothing) as a person would, in the
// window's order: an edit field takes its text; a combo its item picked, or
// its text set whole; either runs the combo's handler. A control that
// already shows its text is left alone, and a combo set back to its initial
// text shows it as a new window does, with no handler run. A field hidden
// for now (the double reinforcement's d') takes its text all the same, and
// shows it once it is shown. A number written with the file's separator is
// written with the one in force.
void ApplyData(const DataFile& file, Form& form);

// The host's recent files with `path` (made absolute) first, or without it.
void NoteRecentFile(WindowHost& host, const std::string& path);
void ForgetRecentFile(WindowHost& host, const std::string& path);

}  // namespace dorva

// What the program wrapper needs of the console.
#pragma once

#include "xmath/site.hpp"

namespace xmath {

// Both the console's input and its output are a terminal (not redirected,
// not piped): only then does a report wait for a key.
bool console_is_terminal();

// Ends the console's current line unless it is empty, and flushes it, so a
// report starts on a line of its own. Never fails: output that cannot be
// written is noted for check_console_output.
void finish_console_line();

// Raises the failure for output that could not be written, if any was lost
// since the program started.
void check_console_output(site where = site::current());

}  // namespace xmath

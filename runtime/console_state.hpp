// What the program wrapper needs of the console.
#pragma once

namespace xmath {

// Both the console's input and its output are a terminal (not redirected,
// not piped): only then does a report wait for a key.
bool console_is_terminal();

// Ends the console's current line unless it is empty, and flushes it, so a
// report starts on a line of its own.
void finish_console_line();

}  // namespace xmath

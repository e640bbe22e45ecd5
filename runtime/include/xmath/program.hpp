// How a program of the system starts and ends.
#pragma once

#include <string_view>

#include "xmath/site.hpp"

namespace xmath {

// Runs a program's main body and returns its exit status: 0 after
// end_program (or a body that returns), 1 after a failure report. A fault
// that arose in a library routine is reported as in the module `library`,
// any other as in the module `name`.
int run_program(const char* name, const char* library, void (*body)());

// Ends the program with status 0, restoring the screen mode found at start.
[[noreturn]] void end_program();

// Writes the report "STOP" as for a failure, waits for one key and ends with
// status 0 (a stop asked for by the program is no failure).
[[noreturn]] void stop_program(site where = site::current());

// A graphics screen that is up: clear_screen blanks it, the failure and stop
// reports are written over the picture and its keyboard gives the final key,
// and ending the program restores the mode found at start.
class active_screen {
public:
    virtual ~active_screen() = default;
    virtual void clear() = 0;
    virtual void write_report_line(std::string_view line) = 0;
    virtual void wait_key() = 0;   // empties the keyboard buffer, waits for one key
    virtual void restore() = 0;    // back to the mode in force at start
};

// Registered by the screen layer when a window is up; nullptr when it goes.
void set_active_screen(active_screen* screen);
active_screen* current_screen();

}  // namespace xmath

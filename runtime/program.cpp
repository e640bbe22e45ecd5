// The program wrapper: the normal end, the stop, and the failure report.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "console_state.hpp"
#include "xmath/fault.hpp"
#include "xmath/program.hpp"

namespace xmath {
namespace {

// Thrown by end_program and stop_program, caught by run_program.
struct end_marker {};

const char* program_name = nullptr;   // set while run_program runs
active_screen* screen = nullptr;

constexpr const char* key_prompt = "Hit any key to return to system";

// Raw mode for one key, the keyboard buffer emptied first.
void wait_console_key()
{
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return;
    termios raw = saved;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

// On the console the report goes to standard error, so piped output stays
// clean; the key wait is only for a user at a terminal.
void report(const std::string& line)
{
    finish_console_line();
    if (screen) {
        screen->write_report_line(line);
        screen->write_report_line("");
        screen->write_report_line(key_prompt);
        try {
            screen->wait_key();
        } catch (const end_marker&) {
            // The window was closed instead of a key being pressed: the
            // report's own ending follows all the same.
        }
        return;
    }
    std::cerr << line << '\n';
    if (console_is_terminal()) {
        std::cerr << '\n' << key_prompt << std::flush;
        wait_console_key();
        std::cerr << '\n';
    }
}

std::string report_line(const char* message, const char* module, const std::source_location& where)
{
    const std::string_view file = where.file_name();
    const std::string_view base = file.substr(file.rfind('/') + 1);
    return std::string(message) + " in module " + module + " at address " + std::string(base) +
           ':' + std::to_string(where.line());
}

void finish()
{
    finish_console_line();
    if (screen)
        screen->restore();
}

}  // namespace

void set_active_screen(active_screen* s) { screen = s; }
active_screen* current_screen() { return screen; }

int run_program(const char* name, const char* library, void (*body)())
{
    const char* outer = program_name;
    program_name = name;
    int status = 0;
    try {
        try {
            body();
        } catch (const end_marker&) {
        }
        // The output is flushed here so that output lost on the way, even at
        // the very end, is a failure like any other.
        finish_console_line();
        check_console_output();
    } catch (const fault& f) {
        const bool in_library = std::string_view(f.where().file_name()).starts_with(XMATH_LIBRARY_DIR);
        report(report_line(f.what(), in_library ? library : name, f.where()));
        status = 1;
    } catch (const std::bad_alloc&) {
        report(std::string("Out of memory in module ") + name);
        status = 1;
    } catch (const std::exception& e) {
        report(std::string(e.what()) + " in module " + name);
        status = 1;
    } catch (...) {
        report(std::string("Internal error in module ") + name);
        status = 1;
    }
    finish();
    program_name = outer;
    return status;
}

void end_program()
{
    if (program_name)
        throw end_marker{};
    finish();
    std::exit(0);
}

void stop_program(std::source_location where)
{
    report(report_line("STOP", program_name ? program_name : "program", where));
    end_program();
}

}  // namespace xmath

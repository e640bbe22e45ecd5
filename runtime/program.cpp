// The program wrapper: the normal end, the stop, and the failure report.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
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

// The signals that end a program waiting for its key at a terminal, and
// the terminal's settings from before the wait.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
termios terminal_before_wait;

// Puts the terminal's echo and line editing back before the signal ends the
// program (the handler is reset to the default on entry).
extern "C" void restore_terminal(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal_before_wait);
    raise(signal);
}

// Raw mode for one key, the keyboard buffer emptied first. A signal ignored
// at start stays ignored.
void wait_console_key()
{
    if (tcgetattr(STDIN_FILENO, &terminal_before_wait) != 0)
        return;
    struct sigaction restoring {}, previous[std::size(ending_signals)];
    restoring.sa_handler = restore_terminal;
    restoring.sa_flags = SA_RESETHAND;
    sigemptyset(&restoring.sa_mask);
    for (int s : ending_signals)
        sigaddset(&restoring.sa_mask, s);
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        sigaction(ending_signals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(ending_signals[i], &restoring, nullptr);
    }

    termios raw = terminal_before_wait;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal_before_wait);

    for (std::size_t i = 0; i < std::size(ending_signals); ++i)
        sigaction(ending_signals[i], &previous[i], nullptr);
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

std::string report_line(const char* message, const char* module, const site& where)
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

void stop_program(site where)
{
    report(report_line("STOP", program_name ? program_name : "program", where));
    end_program();
}

}  // namespace xmath

// The console: prints with their endings, line input of numbers, and the
// clearing of the screen. The output column is tracked for the zone ending
// and for the report, which must start on a new line.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "console_state.hpp"
#include "system_failure.hpp"
#include "xmath/console.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"

namespace xmath {
namespace {

constexpr int zone_width = 14;

// No line of numbers is longer; a longer one is read no further than this
// (the rest is skipped), so memory stays bounded whatever the input.
constexpr std::size_t line_limit = 64 * 1024;

std::istream* redirected_in = nullptr;
std::ostream* redirected_out = nullptr;
int column = 0;
// The errno value of the first output that could not be written, 0 while
// none was lost. Writing never fails on the spot, since the report that
// follows a failure writes too; check_console_output raises it.
int lost_output = 0;

std::istream& input() { return redirected_in ? *redirected_in : std::cin; }
std::ostream& output() { return redirected_out ? *redirected_out : std::cout; }

bool input_is_terminal() { return !redirected_in && isatty(STDIN_FILENO); }
bool output_is_terminal() { return !redirected_out && isatty(STDOUT_FILENO); }

void note_lost_output()
{
    if (!output() && lost_output == 0)
        lost_output = redirected_out || errno == 0 ? EIO : errno;
}

void flush()
{
    errno = 0;
    output().flush();
    note_lost_output();
}

void write(std::string_view s)
{
    errno = 0;
    output().write(s.data(), std::streamsize(s.size()));
    note_lost_output();
    const std::size_t nl = s.rfind('\n');
    column = nl == std::string_view::npos ? column + int(s.size()) : int(s.size() - nl - 1);
}

// The zone ending always moves on: from a zone's first column too.
void finish(ending end)
{
    switch (end) {
    case ending::none:
        break;
    case ending::line:
        write("\n");
        break;
    case ending::zone:
        write(std::string(zone_width - column % zone_width, ' '));
        break;
    }
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number as typed: an optional sign, digits with at most one point (at
// least one digit), and an optional exponent after E or D.
bool is_number(std::string_view s)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && is_digit(s[i]))
            ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == s.size();
}

// Splits the line at its commas into numbers in C's notation; false when a
// piece is no number or their count is not n.
bool split_numbers(std::string_view line, std::size_t n, std::vector<std::string>& out)
{
    out.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        std::string_view piece = line.substr(from, comma - from);
        while (!piece.empty() && is_blank(piece.front()))
            piece.remove_prefix(1);
        while (!piece.empty() && is_blank(piece.back()))
            piece.remove_suffix(1);
        if (!is_number(piece) || out.size() == n)
            return false;
        std::string number(piece);
        for (char& c : number)
            if (c == 'D' || c == 'd')
                c = 'E';
        out.push_back(std::move(number));
        if (comma == std::string_view::npos)
            return out.size() == n;
        from = comma + 1;
    }
}

enum class line_status { read, too_long, end };

// Where a line is read: no line of numbers is longer.
char line_buffer[line_limit + 1];

// One line, without its ending; a line longer than line_limit is cut there
// and the rest of it skipped. A failure to read is raised with the
// system's reason, not taken for the end of the input.
line_status read_line(std::string_view& line)
{
    std::istream& in = input();
    errno = 0;
    in.getline(line_buffer, sizeof line_buffer);
    const int err = errno;
    std::size_t n = std::size_t(in.gcount());
    line_status status = line_status::read;
    if (in.fail() && !in.eof() && n == line_limit) {
        status = line_status::too_long;
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    } else if (n == 0 && in.fail()) {
        status = line_status::end;
    } else if (!in.eof()) {
        --n;   // the line end
    }
    if (in.bad() || (!redirected_in && std::ferror(stdin)))
        fail_with_errno("cannot read standard input", redirected_in || err == 0 ? EIO : err);
    line = std::string_view(line_buffer, n);
    return status;
}

}  // namespace

bool console_is_terminal() { return input_is_terminal() && output_is_terminal(); }

void finish_console_line()
{
    if (column != 0)
        write("\n");
    flush();
}

void check_console_output(site where)
{
    if (lost_output != 0)
        fail_with_errno("cannot write standard output", lost_output, where);
}

void redirect_console(std::istream* in, std::ostream* out)
{
    redirected_in = in;
    redirected_out = out;
    column = 0;
    lost_output = 0;
}

void clear_screen()
{
    if (active_screen* screen = current_screen()) {
        screen->clear();
        return;
    }
    // Piped output carries no control codes.
    if (output_is_terminal()) {
        output() << "\x1b[2J\x1b[H" << std::flush;
        column = 0;
    }
}

void print_text(std::string_view text, ending end)
{
    write(text);
    finish(end);
}

void print_number(float value, ending end)
{
    write(free_format(value) + ' ');
    finish(end);
}

void print_number(double value, ending end)
{
    write(free_format(value) + ' ');
    finish(end);
}

void print_using(std::string_view picture, std::initializer_list<using_value> values, ending end)
{
    write(picture_format(picture, values));
    finish(end);
}

// A terminal echoes what is typed; anywhere else the line is written after
// the prompt, so the console shows the same transcript. A number beyond the
// double range is no number; one that fits a double but not a single target
// is what a store makes of it: "Overflow". Memory running out is a failure
// of its own, never mistaken for the end of the input.
void input_numbers(std::string_view prompt, std::initializer_list<input_target> targets)
try {
    std::vector<std::string> numbers;
    std::string_view line;
    for (;;) {
        write(prompt);
        write("? ");
        flush();
        // Nobody sees a prompt that was lost: the program fails here.
        check_console_output();

        const line_status status = read_line(line);
        if (status == line_status::end)
            throw fault(fault_kind::input_past_end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!console_is_terminal()) {
            write(line);
            write("\n");
        }
        column = 0;

        bool ok = status == line_status::read && split_numbers(line, targets.size(), numbers);
        for (std::size_t i = 0; ok && i < numbers.size(); ++i)
            ok = std::isfinite(std::strtod(numbers[i].c_str(), nullptr));
        if (ok)
            break;
        write("Redo from start\n");
    }
    std::size_t i = 0;
    for (const input_target& t : targets) {
        const char* s = numbers[i++].c_str();
        if (t.dbl) {
            *t.dbl = std::strtod(s, nullptr);
        } else {
            const float v = std::strtof(s, nullptr);
            if (!std::isfinite(v))
                throw fault(fault_kind::overflow);
            *t.sgl = v;
        }
    }
} catch (const std::bad_alloc&) {
    throw fault(fault_kind::out_of_memory);
}

}  // namespace xmath

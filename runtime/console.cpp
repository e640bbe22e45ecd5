// The console: prints with their endings, line input of numbers, and the
// clearing of the screen. The output column is tracked for the zone ending
// and for the report, which must start on a new line.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "console_state.hpp"
#include "xmath/console.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"

namespace xmath {
namespace {

constexpr int zone_width = 14;

std::istream* redirected_in = nullptr;
std::ostream* redirected_out = nullptr;
int column = 0;

std::istream& input() { return redirected_in ? *redirected_in : std::cin; }
std::ostream& output() { return redirected_out ? *redirected_out : std::cout; }

bool input_is_terminal() { return !redirected_in && isatty(STDIN_FILENO); }
bool output_is_terminal() { return !redirected_out && isatty(STDOUT_FILENO); }

void write(std::string_view s)
{
    output().write(s.data(), std::streamsize(s.size()));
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

}  // namespace

bool console_is_terminal() { return input_is_terminal() && output_is_terminal(); }

void finish_console_line()
{
    if (column != 0)
        write("\n");
    output().flush();
}

void redirect_console(std::istream* in, std::ostream* out)
{
    redirected_in = in;
    redirected_out = out;
    column = 0;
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
// is what a store makes of it: "Overflow".
void input_numbers(std::string_view prompt, std::initializer_list<input_target> targets)
{
    std::vector<std::string> numbers;
    for (;;) {
        write(prompt);
        write("? ");
        output().flush();
        std::string line;
        if (!std::getline(input(), line))
            throw fault(fault_kind::input_past_end);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!console_is_terminal())
            write(line + '\n');
        column = 0;

        bool ok = split_numbers(line, targets.size(), numbers);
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
}

}  // namespace xmath

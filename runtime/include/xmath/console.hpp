// Console, clock and random-number services of the programs.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

namespace xmath {

// How a print ends: not at all, with a line end, or with blanks up to the
// next print zone (a multiple of 14 columns).
enum class ending { none, line, zone };

// A value handed to print_using, with the precision it was stored in.
struct using_value {
    using_value(float v) : value(v), single(true) {}
    using_value(double v) : value(v), single(false) {}
    double value;
    bool single;
};

// A variable filled by input_numbers, at its own precision.
struct input_target {
    input_target(float& v) : sgl(&v) {}
    input_target(double& v) : dbl(&v) {}
    float* sgl = nullptr;
    double* dbl = nullptr;
};

// Blanks the screen: the graphics screen while one is up, else the console
// (a control sequence only when standard output is a terminal).
void clear_screen();

void print_text(std::string_view text, ending end);
void print_number(float value, ending end);   // free format, then one blank
void print_number(double value, ending end);
void print_using(std::string_view picture, std::initializer_list<using_value> values, ending end);

// Writes the prompt and "? ", reads one line of comma-separated numbers into
// the targets; a line that does not fit brings "Redo from start" and the
// prompt again. The end of input is the fault "Input past end of file".
void input_numbers(std::string_view prompt, std::initializer_list<input_target> targets);

float clock_seconds();          // seconds since midnight, in hundredths
void seed_random(double value);
float random_unit();            // in [0, 1)

// The formats behind print_number and print_using, without the trailing
// blank of print_number.
std::string free_format(float value);
std::string free_format(double value);
std::string picture_format(std::string_view picture, std::initializer_list<using_value> values);

// Points the console at other streams (tests); nullptr restores the
// standard ones. The column count starts again at 0.
void redirect_console(std::istream* in, std::ostream* out);

}  // namespace xmath

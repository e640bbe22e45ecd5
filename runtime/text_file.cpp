// Sequential reading of text files of numbers, on numbered channels.
//
// A number is a field of the file: fields are separated by commas, blanks
// and line ends (LF, CR LF, or a CR alone). Blanks, tabs and line ends
// before a field are skipped, and blanks after a number belong to the
// separator that follows it, so "1 , 2" holds two numbers. A comma right
// where a number should start closes an empty field, which reads as 0
// ("1,,2" is 1, 0, 2). Tabs inside a field are skipped, joining the digits
// on both sides. A field is read as an optional sign and the digits that
// follow it; anything after them up to the separator is ignored, and a
// field that does not start that way reads as 0.
#include <array>
#include <cstdint>
#include <cstdio>

#include "xmath/fault.hpp"
#include "xmath/screen.hpp"

namespace xmath {

namespace {

constexpr int last_channel = 15;
std::array<std::FILE*, last_channel + 1> files{};

std::FILE*& channel_file(int channel)
{
    if (channel < 1 || channel > last_channel)
        throw fault(fault_kind::bad_file_number);
    return files[channel];
}

bool is_line_end(int c) { return c == '\n' || c == '\r'; }
bool is_separator(int c) { return c == ',' || c == ' ' || is_line_end(c); }

std::int32_t read_number(std::FILE* f)
{
    int c;
    do
        c = std::getc(f);
    while (c == ' ' || c == '\t' || is_line_end(c));
    if (c == EOF)
        throw fault(fault_kind::input_past_end);
    if (c == ',')
        return 0;

    bool negative = false;
    bool sign_allowed = true;
    bool in_digits = true;
    std::int64_t value = 0;
    for (; c != EOF && !is_separator(c); c = std::getc(f)) {
        if (c == '\t')
            continue;
        if (sign_allowed && (c == '-' || c == '+')) {
            negative = c == '-';
            sign_allowed = false;
            continue;
        }
        sign_allowed = false;
        if (in_digits && c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > (negative ? 2147483648 : 2147483647))
                throw fault(fault_kind::overflow);
        } else {
            in_digits = false;
        }
    }
    if (c == ' ') {
        do
            c = std::getc(f);
        while (c == ' ' || c == '\t');
        if (c != ',' && c != EOF)
            std::ungetc(c, f);
    }
    return std::int32_t(negative ? -value : value);
}

}  // namespace

void open_input_file(const char* name, int channel)
{
    std::FILE*& f = channel_file(channel);
    if (f)
        throw fault(fault_kind::file_already_open);
    // Binary, so that a line end reads the same on every system.
    f = std::fopen(name, "rb");
    if (!f)
        throw fault(fault_kind::file_not_found);
}

std::array<std::int32_t, 3> read_numbers(int channel)
{
    std::FILE* f = channel_file(channel);
    if (!f)
        throw fault(fault_kind::bad_file_number);
    std::array<std::int32_t, 3> numbers;
    for (auto& n : numbers)
        n = read_number(f);
    return numbers;
}

void close_file(int channel)
{
    if (channel < 1 || channel > last_channel || !files[channel])
        return;
    std::fclose(files[channel]);
    files[channel] = nullptr;
}

}  // namespace xmath

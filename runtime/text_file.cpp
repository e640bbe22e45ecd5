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
//
// A field, and all that is read of one file, have a length limit far above
// any real file's, so that a file that never ends a number (a link to
// /dev/zero) fails instead of being read for ever.
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "system_failure.hpp"
#include "xmath/fault.hpp"
#include "xmath/screen.hpp"

namespace xmath {

namespace {

constexpr int last_channel = 15;
constexpr int field_limit = 4096;
constexpr long file_limit = 1 << 20;

struct channel_state {
    std::FILE* file = nullptr;
    std::string name;   // with its directory, for the line on standard error
    long read = 0;      // characters read
};
std::array<channel_state, last_channel + 1> channels;

channel_state& channel_of(int channel)
{
    if (channel < 1 || channel > last_channel)
        throw fault(fault_kind::bad_file_number);
    return channels[channel];
}

int next_char(channel_state& ch)
{
    errno = 0;
    const int c = std::getc(ch.file);
    if (c == EOF) {
        if (std::ferror(ch.file))
            fail_with_errno("cannot read " + ch.name, errno == 0 ? EIO : errno);
    } else if (++ch.read > file_limit) {
        fail_with_reason(fault_kind::line_buffer_overflow, ch.name, "more than 1 MiB read");
    }
    return c;
}

bool is_line_end(int c) { return c == '\n' || c == '\r'; }
bool is_separator(int c) { return c == ',' || c == ' ' || is_line_end(c); }

std::int32_t read_number(channel_state& ch)
{
    int c;
    do
        c = next_char(ch);
    while (c == ' ' || c == '\t' || is_line_end(c));
    if (c == EOF)
        throw fault(fault_kind::input_past_end);
    if (c == ',')
        return 0;

    bool negative = false;
    bool sign_allowed = true;
    bool in_digits = true;
    std::int64_t value = 0;
    for (int length = 1; c != EOF && !is_separator(c); c = next_char(ch), ++length) {
        if (length > field_limit)
            fail_with_reason(fault_kind::line_buffer_overflow, ch.name,
                             "a number longer than 4096 characters");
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
            c = next_char(ch);
        while (c == ' ' || c == '\t');
        if (c != ',' && c != EOF) {
            std::ungetc(c, ch.file);
            --ch.read;
        }
    }
    return std::int32_t(negative ? -value : value);
}

}  // namespace

// A directory opens like a file but cannot be read: it fails here.
void open_input_file(const char* name, int channel)
{
    channel_state& ch = channel_of(channel);
    if (ch.file)
        throw fault(fault_kind::file_already_open);
    // Binary, so that a line end reads the same on every system.
    std::FILE* f = std::fopen(name, "rb");
    int err = errno;
    struct stat st;
    if (f && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        f = nullptr;
        err = EISDIR;
    }
    if (!f)
        fail_with_errno("cannot open " + in_current_directory(name), err);
    ch = {f, in_current_directory(name), 0};
}

std::array<std::int32_t, 3> read_numbers(int channel)
{
    channel_state& ch = channel_of(channel);
    if (!ch.file)
        throw fault(fault_kind::bad_file_number);
    std::array<std::int32_t, 3> numbers;
    for (auto& n : numbers)
        n = read_number(ch);
    return numbers;
}

void close_file(int channel)
{
    if (channel < 1 || channel > last_channel || !channels[channel].file)
        return;
    std::fclose(channels[channel].file);
    channels[channel] = {};
}

}  // namespace xmath

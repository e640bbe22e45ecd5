// The angle program run as a process, its input piped in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "process.hpp"

namespace {

using xmath::test::process_result;
using xmath::test::run_process;

// A non-null `input_path` is handed to the process setup instead of piped text: the Failures case
// passes "/" so that standard input is a directory.
process_result run_angleask(const std::string& input, const char* input_path = nullptr)
{
    xmath::test::process_setup setup;
    setup.input = input;
    setup.input_path = input_path;
    return run_process(ANGLEASK_PATH, setup);
}

// Builds the whole expected standard output for one good line. Each result is passed with its own
// leading blank or minus sign, as free format writes it.
std::string transcript(const std::string& typed, const std::string& single_rad,
                       const std::string& single_deg, const std::string& double_rad,
                       const std::string& double_deg)
{
    return "enter any 2 numbers x and y\n"
           "x, y? " + typed + "\n"
           "\n"
           "single precision:\n"
           "angle = " + single_rad + "  radians\n"
           "     - or -\n"
           "angle = " + single_deg + "  degrees\n"
           "\n"
           "double precision:\n"
           "angle = " + double_rad + "  radians\n"
           "     - or -\n"
           "angle = " + double_deg + "  degrees\n";
}

TEST(Angleask, Transcripts)
{
    struct {
        const char* typed;
        const char *sr, *sd, *dr, *dd;
    } cases[] = {
        {"2, 1", " .4636476", " 26.56505", " .4636476090008061", " 26.56505117707799"},
        {"-1, 0", " 3.141593", " 180", " 3.141592653589793", " 180"},
        {"0, -3", "-1.570796", "-90", "-1.570796326794897", "-90"},
        // The single copy of x underflows to zero: the x-is-zero branch.
        {"1E-50, 1", " 1.570796", " 90", " 1.570796326794897", " 90"},
    };
    for (const auto& c : cases) {
        // The console reads whole lines, so each typed pair gets its newline.
        const process_result r = run_angleask(c.typed + std::string("\n"));
        EXPECT_EQ(r.out, transcript(c.typed, c.sr, c.sd, c.dr, c.dd)) << c.typed;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Angleask, BadLineThenGoodOne)
{
    // "1, 2, 3" holds three numbers for two, so the line is redone; "0, 0" then goes through the
    // x-is-zero branch as well.
    const process_result r = run_angleask("1, 2, 3\n0, 0\n");
    const std::string good = transcript("0, 0", " 0", " 0", " 0", " 0");
    const std::string first = "enter any 2 numbers x and y\n";
    // The banner is printed only once, so the good transcript is joined without its first line.
    EXPECT_EQ(r.out, first + "x, y? 1, 2, 3\nRedo from start\n" + good.substr(first.size()));
    EXPECT_EQ(r.status, 0);
}

// A failure the system caused is named on a line of its own before the
// report.
TEST(Angleask, Failures)
{
    // Each case gives the input, an optional path to read instead, the whole expected standard
    // output and the start of standard error.
    struct {
        const char* input;
        const char* input_path;
        const char* out;
        const char* err;
    } cases[] = {
        {"", nullptr, "enter any 2 numbers x and y\nx, y? \n",
         "Input past end of file in module angleask at address "},
        // A double beyond the single range overflows when x is copied.
        {"1E+39, 1\n", nullptr, "enter any 2 numbers x and y\nx, y? 1E+39, 1\n",
         "Overflow in module angleask at address angleask.cpp:"},
        {"", "/", "enter any 2 numbers x and y\nx, y? \n",
         "angleask: cannot read standard input: Is a directory\n"
         "Path/File access error in module angleask at address console.cpp:"},
    };
    for (const auto& c : cases) {
        const process_result r = run_angleask(c.input, c.input_path);
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        // Then the report's own line, and nothing more.
        const std::string_view report = std::string_view(r.err).substr(std::string_view(c.err).rfind('\n') + 1);
        // The first newline must be the last character: the report is exactly one line, such as
        // "Overflow in module angleask at address angleask.cpp:" followed by a number and "\n".
        EXPECT_EQ(report.find('\n'), report.size() - 1) << r.err;
        EXPECT_EQ(r.status, 1);
    }
}

}  // namespace

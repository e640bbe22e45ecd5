/*
 * Exercises the console with its input and output redirected onto string streams. The fixture
 * redirects in SetUp and hands nulls back in TearDown, so no test leaves the console pointing at
 * streams that die with the fixture. The tests cover printing with endings and 14-column zones,
 * and reading lines of numbers with their echo and "Redo from start". They also cover the 64 KiB
 * line cap, rounding into a single, end of file, column tracking and clearing the screen. Last
 * come the seeded random sequence and the clock.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fault_check.hpp"
#include "xmath/console.hpp"
#include "xmath/fault.hpp"

namespace {

using namespace std::string_literals;
using xmath::ending;
using xmath::test::fault_of;

class Console : public testing::Test {
protected:
    void SetUp() override { xmath::redirect_console(&in, &out); }
    void TearDown() override { xmath::redirect_console(nullptr, nullptr); }

    // clear() is needed because an earlier read may have left end-of-file or fail set; without it
    // the next read would see no input.
    void feed(const std::string& text)
    {
        in.str(text);
        in.clear();
    }

    std::istringstream in;
    std::ostringstream out;
};

TEST_F(Console, PrintsWithEndings)
{
    // A number is written with a blank after it even with ending::none, which gives the two blanks
    // before "radians"; "##.#" rounds 1.25 up to " 1.3".
    xmath::print_text("angle = ", ending::none);
    xmath::print_number(0.4636476f, ending::none);
    xmath::print_text(" radians", ending::line);
    xmath::print_number(-90.0, ending::line);
    xmath::print_using("##.#", {1.25}, ending::line);
    EXPECT_EQ(out.str(), "angle =  .4636476  radians\n-90 \n 1.3\n");
}

TEST_F(Console, ZoneEndingMovesToTheNextMultipleOf14)
{
    // A line as the complex self-test prints it: three zones and a line end.
    xmath::print_number(-3.0, ending::zone);
    xmath::print_number(4.0, ending::zone);
    xmath::print_number(1.5384778027279, ending::zone);
    xmath::print_number(1.2779225526273, ending::line);
    EXPECT_EQ(out.str(), "-3" + std::string(12, ' ') + " 4" + std::string(12, ' ') +
                             " 1.5384778027279" + std::string(12, ' ') + " 1.2779225526273 \n");

    // From a zone's first column, line start included, it moves a whole zone;
    // a line end inside a text starts the count again.
    out.str("");
    // At column 0 an empty text moves a full 14; the 14 characters then end exactly at column 28,
    // so again a whole zone. After "x\nab" the column is 2, and the pad to 14 gives 12 blanks.
    xmath::print_text("", ending::zone);
    xmath::print_text("12345678901234", ending::zone);
    xmath::print_text("x\nab", ending::zone);
    EXPECT_EQ(out.str(), std::string(14, ' ') + "12345678901234" + std::string(14, ' ') + "x\nab" +
                             std::string(12, ' '));
}

TEST_F(Console, InputReadsNumbersAndEchoesTheLine)
{
    struct {
        const char* line;
        double x, y;
    } cases[] = {
        {"2, 1", 2, 1},
        {"  -1.5 ,+3\t", -1.5, 3},
        {"1E-50,.5", 1e-50, 0.5},
        {"1D+3, 5.", 1000, 5},
        {"1d-3,-2e2", 0.001, -200},
        {"1e-400, 0", 0, 0},   // underflow is no error
        {"2,1\r", 2, 1},       // a line ended the other way
    };
    for (const auto& c : cases) {
        feed(c.line + "\n"s);
        out.str("");
        // Starting at -7 shows any value the read fails to store.
        double x = -7, y = -7;
        xmath::input_numbers("x, y", {x, y});
        std::string echoed = c.line;
        // The carriage return is not echoed, only the text before it.
        if (echoed.back() == '\r')
            echoed.pop_back();
        EXPECT_EQ(out.str(), "x, y? " + echoed + "\n") << c.line;
        EXPECT_EQ(x, c.x) << c.line;
        EXPECT_EQ(y, c.y) << c.line;
    }
}

TEST_F(Console, InputAsksAgainAfterABadLine)
{
    // Wrong counts, empty fields, bare exponents, hex, inf and nan, values beyond the double range
    // and embedded NUL bytes must each be echoed, then refused with "Redo from start", and the
    // prompt shown again before "2,1" is read.
    const std::string bad[] = {
        "", "1", "1,2,3", "a,b", "1,", ",1", "1 2,3", "1E,2", "1e+,2", "--1,2", "1.2.3,4",
        ".,1", "0x10,1", "inf,1", "nan,1", "1E999,1", "1,2\0"s, "1\0,2"s, "1,-1.8E+308",
    };
    for (const std::string& line : bad) {
        feed(line + "\n2,1\n");
        out.str("");
        double x = 0, y = 0;
        xmath::input_numbers("x, y", {x, y});
        EXPECT_EQ(out.str(), "x, y? " + line + "\nRedo from start\nx, y? 2,1\n") << line;
        EXPECT_EQ(x, 2);
        EXPECT_EQ(y, 1);
    }
}

// A line of 64 KiB is read whole. A longer one is no line of numbers, even
// one that would read as two: what is echoed stops at 64 KiB, its rest is
// skipped, and the next line is read.
TEST_F(Console, InputLinesAreCappedAt64KiB)
{
    const std::size_t cap = 64 * 1024;
    const std::string blanks(cap / 2, ' ');
    // 32768 blanks, "3,", 32765 zeros and "1" make exactly 65536 characters; the zeros keep y at
    // 1.
    const std::string at_cap = blanks + "3," + std::string(cap - blanks.size() - 3, '0') + "1";
    ASSERT_EQ(at_cap.size(), cap);
    feed(at_cap + "\n");
    double x = 0, y = 0;
    xmath::input_numbers("x, y", {x, y});
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);

    for (const std::size_t length : {cap + 1, std::size_t(1) << 22}) {
        SCOPED_TRACE(length);
        // The line is exactly `length` long. Only "1," and cap - 2 blanks are echoed; the "2" lies
        // past the cap and is skipped with the rest.
        feed("1," + std::string(length - 3, ' ') + "2\n4,5\n");
        out.str("");
        xmath::input_numbers("x, y", {x, y});
        EXPECT_EQ(out.str(), "x, y? 1," + std::string(cap - 2, ' ') + "\nRedo from start\nx, y? 4,5\n");
        EXPECT_EQ(x, 4);
        EXPECT_EQ(y, 5);
    }
}

TEST_F(Console, InputIntoASingleRoundsOnce)
{
    // 1.00000005960464477539062500001 lies just above the halfway point
    // between two singles; rounding it to a double first would lose that.
    feed("1.00000005960464477539062500001\n");
    float s = 0;
    xmath::input_numbers("s", {s});
    EXPECT_EQ(s, 1.00000011920928955078125f);

    // 1E+39 is beyond the single range, so it raises a fault, not a redo.
    feed("1E+39\n");
    EXPECT_THROW(xmath::input_numbers("s", {s}), xmath::fault);
}

TEST_F(Console, InputPastEndOfFile)
{
    double x = 0, y = 0;
    // An empty text ends before any line. "1,x" is redone, and the second prompt then finds end of
    // file.
    for (const std::string text : {"", "1,x\n"}) {
        feed(text);
        EXPECT_EQ(fault_of([&] { xmath::input_numbers("x, y", {x, y}); }), "Input past end of file")
            << "for " << text;
    }
    // An unterminated last line is still a line.
    feed("3,4");
    xmath::input_numbers("x, y", {x, y});
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST_F(Console, ColumnAfterInputAndRedirection)
{
    xmath::print_text("abc", ending::none);
    feed("1\n");
    double x = 0;
    xmath::input_numbers("n", {x});
    xmath::print_text("", ending::zone);
    // The echoed line end puts the column back to 0, so the zone gives 14 blanks.
    EXPECT_EQ(out.str(), "abcn? 1\n" + std::string(14, ' '));

    xmath::print_text("abc", ending::none);
    std::ostringstream other;
    xmath::redirect_console(&in, &other);
    // The new stream starts at column 0: 14 blanks, not the 11 that the "abc" written before would
    // need.
    xmath::print_text("", ending::zone);
    EXPECT_EQ(other.str(), std::string(14, ' '));
}

TEST_F(Console, ClearScreenWritesNothingWhenNotATerminal)
{
    xmath::print_text("abc", ending::none);
    xmath::clear_screen();
    // Nothing is written and the column stays at 3, so the zone pads 11.
    xmath::print_text("", ending::zone);
    EXPECT_EQ(out.str(), "abc" + std::string(11, ' '));
}

TEST(Random, SeededSequenceRepeatsAndStaysBelowOne)
{
    xmath::seed_random(12345.67);
    std::vector<float> first;
    for (int i = 0; i < 100000; ++i) {
        const float r = xmath::random_unit();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    // Reseeding with the same value must replay all 100000 draws; a seed 0.01 higher must change
    // the first.
    xmath::seed_random(12345.67);
    for (float r : first)
        ASSERT_EQ(xmath::random_unit(), r);
    xmath::seed_random(12345.68);
    EXPECT_NE(xmath::random_unit(), first[0]);
}

TEST(Clock, SecondsSinceMidnightInHundredths)
{
    // Seconds since midnight, so any reading lies in [0, 86400).
    const float t = xmath::clock_seconds();
    EXPECT_GE(t, 0.0f);
    EXPECT_LT(t, 86400.0f);
}

}  // namespace

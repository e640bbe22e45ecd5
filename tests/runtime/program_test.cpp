/*
 * Tests run_program, the wrapper that runs a program body and turns a normal end, an end_program
 * call, a STOP or a fault into an exit status and a report. The fixture sends console input and
 * output to string streams, and run captures standard error around each call. The globals
 * fault_line and ran_past_end are written by the program bodies and read only after run returns.
 * TearDown clears the active screen and the console redirect so later tests see neither.
 */
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "process.hpp"
#include "xmath/console.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"
#include "xmath/scalar.hpp"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Set by a program body to the line of the call that faults or stops, and compared with the
// address in the report.
int fault_line = 0;
// Only code placed after end_program or stop_program sets this, so if it stays false the call did
// not return; SetUp resets it for each test.
bool ran_past_end = false;

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        xmath::redirect_console(&in, &out);
        ran_past_end = false;
    }
    void TearDown() override
    {
        // Clears the recording_screen installed by ReportGoesToTheActiveScreen, which goes out of
        // scope when that test ends.
        xmath::set_active_screen(nullptr);
        xmath::redirect_console(nullptr, nullptr);
    }

    // Runs body as the program "prog" and keeps what it wrote to standard
    // error.
    int run(void (*body)())
    {
        CaptureStderr();
        // A fault raised in the body's own code is reported under the first module name, "prog",
        // and one raised inside the library under the second, "scalarlib".
        const int status = xmath::run_program("prog", "scalarlib", body);
        // GetCapturedStderr also ends the capture, so each run starts a fresh one.
        err = GetCapturedStderr();
        return status;
    }

    std::istringstream in;
    std::ostringstream out;
    std::string err;
};

TEST_F(Program, EndsWithStatusZero)
{
    EXPECT_EQ(run([] {}), 0);
    EXPECT_EQ(run([] {
                  xmath::print_text("done", xmath::ending::line);
                  // end_program leaves the body at once and still gives status 0, and what was
                  // printed before it is kept.
                  xmath::end_program();
                  ran_past_end = true;
              }),
              0);
    EXPECT_FALSE(ran_past_end);
    EXPECT_EQ(out.str(), "done\n");
    EXPECT_EQ(err, "");
}

// Outside any macro, so the fault's line is the line of the call.
void overflowing_program()
{
    xmath::print_text("x", xmath::ending::none);
    // __LINE__ + 1 is the line of the to_sgl call below, which is the address the report should
    // name.
    fault_line = __LINE__ + 1;
    // 1e300 fits the extended type but not single range, so the conversion raises Overflow.
    xmath::to_sgl(xmath::ext(1e300));
}

void stopping_program()
{
    fault_line = __LINE__ + 1;
    xmath::stop_program();
    ran_past_end = true;
}

TEST_F(Program, FaultInTheProgramNamesTheProgram)
{
    EXPECT_EQ(run(overflowing_program), 1);
    // The console line is ended first, and the report goes to standard error.
    EXPECT_EQ(out.str(), "x\n");
    EXPECT_EQ(err, "Overflow in module prog at address program_test.cpp:" +
                       std::to_string(fault_line) + "\n");
}

TEST_F(Program, FaultInALibraryRoutineNamesTheLibrary)
{
    // 1.0000001f is just above 1, so the fault is raised inside the library and the report names
    // scalarlib.
    EXPECT_EQ(run([] { xmath::asin_sgl(1.0000001f); }), 1);
    EXPECT_TRUE(err.starts_with("Illegal function call in module scalarlib at address ")) << err;
}

TEST_F(Program, OtherFailuresAreReported)
{
    // An exception that is not a library fault gets a report with no address and status 1.
    EXPECT_EQ(run([] { throw std::bad_alloc(); }), 1);
    EXPECT_EQ(err, "Out of memory in module prog\n");
}

TEST_F(Program, StopReportsAndEndsWithStatusZero)
{
    // STOP writes a report just as a fault does, but the status is 0.
    EXPECT_EQ(run(stopping_program), 0);
    EXPECT_FALSE(ran_past_end);
    EXPECT_EQ(err, "STOP in module prog at address program_test.cpp:" +
                       std::to_string(fault_line) + "\n");
}

TEST(ProgramEnd, OutsideTheWrapperExits)
{
    XMATH_SKIP_UNDER_EMULATION();
    // Called outside run_program, end_program exits the process itself with status 0.
    EXPECT_EXIT(xmath::end_program(), testing::ExitedWithCode(0), "");
}

// Logs each screen call in order; report lines get a "line:" prefix so they can be told apart from
// the other events.
struct recording_screen : xmath::active_screen {
    void clear() override { events.push_back("clear"); }
    void write_report_line(std::string_view line) override { events.push_back("line:" + std::string(line)); }
    void wait_key() override { events.push_back("key"); }
    void restore() override { events.push_back("restore"); }
    std::vector<std::string> events;
};

TEST_F(Program, ReportGoesToTheActiveScreen)
{
    recording_screen s;
    xmath::set_active_screen(&s);

    EXPECT_EQ(run([] {
                  xmath::clear_screen();
                  xmath::end_program();
              }),
              0);
    // A normal end restores the screen without a report or a key wait.
    EXPECT_EQ(s.events, (std::vector<std::string>{"clear", "restore"}));

    s.events.clear();
    EXPECT_EQ(run([] { throw xmath::fault("File not found"); }), 1);
    // The five events are the report, a blank line, the prompt, the key wait and then restore.
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_TRUE(s.events[0].starts_with("line:File not found in module prog at address program_test.cpp:"));
    EXPECT_EQ(std::vector(s.events.begin() + 1, s.events.end()),
              (std::vector<std::string>{"line:", "line:Hit any key to return to system", "key", "restore"}));

    s.events.clear();
    EXPECT_EQ(run([] { xmath::stop_program(); }), 0);
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_TRUE(s.events[0].starts_with("line:STOP in module prog at address "));
    EXPECT_EQ(s.events[3], "key");
    EXPECT_EQ(s.events[4], "restore");
    // With a screen active, STOP's report goes to the screen and none goes to standard error.
    EXPECT_EQ(err, "");
}

}  // namespace

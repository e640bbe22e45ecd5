// Output that cannot be written is a failure: the program says so on
// standard error and ends with a non-zero status, whichever program it is.
#include <gtest/gtest.h>

#include <string>

#include "process.hpp"

namespace {

struct program {
    const char* name;
    const char* path;
    const char* module;
    const char* input;
};

const program programs[] = {
    {"angleask", ANGLEASK_PATH, "angleask", "2,1\n"},
    {"tabulator", TABULATOR_PATH, "tabulator", ""},
    {"cplxlib-selftest", CPLXLIB_SELFTEST_PATH, "cplxlib", ""},
    {"scalarlib-timing", SCALARLIB_TIMING_PATH, "scalarlib", ""},
};

struct sink {
    const char* name;
    const char* path;    // standard output goes here, or is closed
    const char* message;
    const char* reason;
};

const sink sinks[] = {
    {"a full disk", "/dev/full", "Disk full", "No space left on device"},
    {"closed", nullptr, "Bad file number", "Bad file descriptor"},
};

TEST(LostOutput, IsAFailureOfTheProgram)
{
    for (const program& p : programs) {
        for (const sink& s : sinks) {
            SCOPED_TRACE(std::string(p.name) + ", output " + s.name);
            xmath::test::process_setup setup;
            setup.input = p.input;
            setup.output_path = s.path;
            setup.close_output = !s.path;
            const auto r = xmath::test::run_process(p.path, setup);
            EXPECT_EQ(r.status, 1);
            const std::string said = std::string(p.name) + ": cannot write standard output: " + s.reason +
                                     "\n" + s.message + " in module " + p.module + " at address ";
            EXPECT_TRUE(r.err.starts_with(said)) << r.err;
        }
    }
}

}  // namespace

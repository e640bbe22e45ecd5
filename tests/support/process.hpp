// A program run as a process in surroundings of the test's choosing: what
// its standard input holds, where its output goes, and any set-up (limits,
// user, environment) made in the child just before the program starts.
#pragma once

#include <functional>
#include <string>

namespace xmath::test {

struct process_setup {
    std::string input;                  // standard input, unless input_path is set
    const char* input_path = nullptr;   // standard input from this file
    const char* output_path = nullptr;  // standard output to this file, not kept
    bool close_output = false;          // standard output closed
    std::function<void()> in_child;     // run in the child before the program
    int timeout_seconds = 60;           // then the program is killed
};

struct process_result {
    std::string out, err;
    int status = -1;     // exit status, -1 unless it exited
    int signal = 0;      // the signal that ended it, if one did
    bool timed_out = false;
};

// The program is spawned, or forked where in_child must run first: under
// user-mode emulation (a cross build's tests under qemu) a forked child of
// the test hangs, so the tests that need one skip there.
process_result run_process(const std::string& path, const process_setup& setup = {});

#ifdef XMATH_TESTS_EMULATED
#define XMATH_SKIP_UNDER_EMULATION() GTEST_SKIP() << "a forked child hangs under user-mode emulation"
#else
#define XMATH_SKIP_UNDER_EMULATION() static_cast<void>(0)
#endif

}  // namespace xmath::test

// The programs of this directory, run as processes with their output piped.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elapsed.hpp"
#include "process.hpp"

namespace {

using xmath::test::process_result;

// No keyboard: a failure report's key wait must not hang the test.
process_result run(const char* path) { return xmath::test::run_process(path); }

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Tabulator, PrintsTheWholeTable)
{
    const std::string expected = read_file(TABULATOR_EXPECTED);
    ASSERT_FALSE(expected.empty());
    const process_result r = run(TABULATOR_PATH);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
}

TEST(ScalarlibTiming, PrintsTwoElapsedTimes)
{
    const process_result r = run(SCALARLIB_TIMING_PATH);
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);)
        seen.push_back(line);
    ASSERT_EQ(seen.size(), 2u) << r.out;
    for (const auto& line : seen) {
        SCOPED_TRACE(line);
        // Free format: a sign position, the number, one blank.
        ASSERT_GE(line.size(), 3u);
        EXPECT_EQ(line.front(), ' ');   // never negative
        EXPECT_EQ(line.back(), ' ');
        size_t used = 0;
        const double seconds = std::stod(line, &used);
        EXPECT_EQ(used, line.size() - 1);
        EXPECT_GE(seconds, 0);
        EXPECT_LT(seconds, 60);
    }
}

TEST(ElapsedSeconds, WrapsAtMidnight)
{
    struct {
        float start, end, want;
    } const cases[] = {
        {100.25f, 103.5f, 3.25f},
        {5, 5, 0},
        {86399.5f, 0.25f, 0.75f},
        {86000, 400, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.end);
        EXPECT_EQ(xmath::elapsed_seconds(c.start, c.end), c.want);
    }
}

}  // namespace

/*
 * Tests the numbered file channels: open_input_file binds a file to a channel,
 * read_numbers(channel) returns the next three 32-bit numbers, and close_file frees the channel.
 * Each case writes its bytes into a temp_dir, which is the current directory, so bare file names
 * resolve there. It opens the file on a channel, reads, and compares either the numbers or the
 * message of the fault. A channel stays bound until close_file, so every test closes what it
 * opened; otherwise the next open of that channel fails with "File already open".
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fault_check.hpp"
#include "process.hpp"
#include "table.hpp"
#include "temp_dir.hpp"
#include "xmath/screen.hpp"

namespace {

using namespace xmath::test;

// Fault messages shared by many cases below, compared with the text fault_of returns.
constexpr const char* past_end = "Input past end of file";
constexpr const char* too_long = "Line buffer overflow";

// One file's bytes, the numbers read from it, and the fault the read after them must raise; with
// no numbers, the very first read must raise it.
struct read_case {
    const char* name;
    std::string text;
    std::vector<std::int32_t> numbers;   // a multiple of three, read first
    const char* then;                    // the fault of the next read
};

// Worked limits: "1" plus 4095 'x' is a 4096-character field and reads as 1, and one more
// character overflows; (1 << 20) - 5 blanks plus the five bytes of "1,2,3" make exactly 1 MiB and
// still read, while 1 << 20 blanks plus them do not. In "rest of the file" the trailing 4 cannot
// fill a group of three, so the next read ends in past_end.
const read_case read_cases[] = {
    {"commas", "1,2,3", {1, 2, 3}, past_end},
    {"blanks", "1 2 3", {1, 2, 3}, past_end},
    {"CR LF lines", "1\r\n2\r\n3\r\n", {1, 2, 3}, past_end},
    {"LF lines", "1\n2\n3\n", {1, 2, 3}, past_end},
    {"CR alone", "1\r2\r3", {1, 2, 3}, past_end},
    {"lines carry no meaning", "1 2\n3 4\r\n5 6", {1, 2, 3, 4, 5, 6}, past_end},
    {"blanks around commas", "   1 , 2 ,3  \n", {1, 2, 3}, past_end},
    {"tabs join digits", "1\t2,\t3\t\t4,5\t", {12, 34, 5}, past_end},
    {"empty lines skipped", "1,2\n\n\r\n\r\n3\n\n", {1, 2, 3}, past_end},
    {"empty field reads 0", "1,,2", {1, 0, 2}, past_end},
    {"comma ending a line", "1,\n2,\r\n3,", {1, 2, 3}, past_end},
    {"signs", "-5,+7,-0", {-5, 7, 0}, past_end},
    {"32-bit limits", "2147483647,-2147483648,0000000000000000000042", {2147483647, -2147483648, 42},
     past_end},
    {"text reads 0, text after digits ignored", "abc,12xyz,-,3-4,1.9,+", {0, 12, 0, 3, 1, 0},
     past_end},
    {"beyond 32 bits", "2147483648,0,0", {}, "Overflow"},
    {"below 32 bits", "1,-2147483649,0", {}, "Overflow"},
    {"too few numbers", "1,2", {}, past_end},
    {"empty file", "", {}, past_end},
    {"rest of the file", "1,2,3,4", {1, 2, 3}, past_end},
    // A field, and what is read of a file, have limits far above any real
    // file's: a file that never ends a number must not be read for ever.
    {"a field of 4096 characters", "1" + std::string(4095, 'x') + ",2,3", {1, 2, 3}, past_end},
    {"a field of 4097 characters", "1" + std::string(4096, 'x') + ",2,3", {}, too_long},
    {"a field of zero bytes", std::string(100000, '\0'), {}, too_long},
    {"a file of 1 MiB", std::string((1 << 20) - 5, ' ') + "1,2,3", {1, 2, 3}, past_end},
    {"more than 1 MiB", std::string(1 << 20, ' ') + "1,2,3", {}, too_long},
};

TEST(TextFile, ReadsNumbersAsTheFormatSays)
{
    temp_dir dir;
    for_each_case(read_cases, [&](const read_case& c) {
        dir.write("numbers.txt", c.text);
        xmath::open_input_file("numbers.txt", 1);
        std::vector<std::int32_t> got;
        // Reads whole groups of three up to the expected count; with an empty expectation no read
        // happens here, so the check below sees the first read.
        while (got.size() < c.numbers.size()) {
            const auto three = xmath::read_numbers(1);
            got.insert(got.end(), three.begin(), three.end());
        }
        EXPECT_EQ(got, c.numbers);
        EXPECT_EQ(fault_of([] { xmath::read_numbers(1); }), c.then);
        // Frees channel 1 for the next case, which opens it again.
        xmath::close_file(1);
    });
}

// Any bytes at all: the reading ends in a fault, never a crash or a hang.
TEST(TextFile, AnyBytesEndInAFault)
{
    temp_dir dir;
    // A fixed seed makes a failing trial repeat.
    std::mt19937 random(12345);
    for (int trial = 0; trial < 20; ++trial) {
        std::string bytes(4096, '\0');
        for (auto& b : bytes)
            b = char(random());
        dir.write("garbage", bytes);
        xmath::open_input_file("garbage", 1);
        std::string end = "no fault";
        // At most 4097 reads, so a reader that never ends shows as a failed check, not a hung
        // test; by the table's limits a 4096-byte file holds no field too long, so the line
        // overflow is not among the accepted ends.
        for (int reads = 0; reads <= 4096 && end == "no fault"; ++reads)
            end = fault_of([] { xmath::read_numbers(1); });
        EXPECT_TRUE(end == past_end || end == "Overflow") << end;
        xmath::close_file(1);
    }
}

// The cause of a file that cannot be opened, in the report's message and,
// with the file's directory, on standard error.
TEST(TextFile, OpenFailuresNameTheirCause)
{
    // EXPECT_EXIT runs each case in a forked child, which hangs under user-mode emulation.
    XMATH_SKIP_UNDER_EMULATION();
    temp_dir dir;
    std::filesystem::create_directory("folder");
    dir.write("locked", "1,2,3");
    std::filesystem::permissions("locked", std::filesystem::perms::none);
    // Group and others keep only search permission on the directory, so the child running as
    // another user can still look names up there and gets each file's own error.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_exec);
    const std::string program = program_invocation_short_name;
    const std::string where = " in " + dir.path().string() + ": ";
    const struct {
        const char* name;
        const char* message;
        std::string err;
    } cases[] = {
        {"missing", "File not found", program + ": cannot open missing" + where + "No such file or directory"},
        {"folder", "Path/File access error", program + ": cannot open folder" + where + "Is a directory"},
        {"locked", "Permission denied", program + ": cannot open locked" + where + "Permission denied"},
    };
    // The child exits 0 only when the fault's message matches, and 2 when it cannot leave root;
    // c.err is matched against what it wrote on standard error.
    for_each_case(cases, [](const auto& c) {
        // Root reads any file: the child that opens them gives up root first.
        EXPECT_EXIT(
            {
                if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    std::exit(2);
                std::exit(fault_of([&] { xmath::open_input_file(c.name, 1); }) == c.message ? 0 : 1);
            },
            testing::ExitedWithCode(0), c.err);
    });
}

TEST(TextFile, ChannelsAndMissingFiles)
{
    temp_dir dir;
    EXPECT_EQ(fault_of([] { xmath::open_input_file("pastel.map", 1); }), "File not found");
    // The failed open left channel 1 unbound.
    EXPECT_EQ(fault_of([] { xmath::read_numbers(1); }), "Bad file number");
    EXPECT_EQ(fault_of([] { xmath::close_file(1); }), "no fault");
    EXPECT_EQ(fault_of([] { xmath::close_file(99); }), "no fault");

    // Two channels read one file each; a closed channel opens again.
    dir.write("a", "1,2,3,4,5,6");
    dir.write("b", "7 8 9");
    xmath::open_input_file("a", 1);
    xmath::open_input_file("b", 2);
    // Channel 1 is taken even though the file named differs.
    EXPECT_EQ(fault_of([] { xmath::open_input_file("b", 1); }), "File already open");
    EXPECT_EQ(xmath::read_numbers(2), (std::array<std::int32_t, 3>{7, 8, 9}));
    EXPECT_EQ(xmath::read_numbers(1), (std::array<std::int32_t, 3>{1, 2, 3}));
    xmath::close_file(1);
    xmath::close_file(2);
    // Reopening starts at the beginning: 1,2,3 again, not the 4,5,6 that were left.
    xmath::open_input_file("a", 1);
    EXPECT_EQ(xmath::read_numbers(1), (std::array<std::int32_t, 3>{1, 2, 3}));
    xmath::close_file(1);
}

}  // namespace

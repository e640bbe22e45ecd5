// The angle program run as a process, its input piped in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

namespace {

struct outcome {
    std::string out, err;
    int status = -1;
};

std::string slurp(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

outcome run_angleask(const std::string& input)
{
    const std::string base = testing::TempDir() + "angleask_" + std::to_string(getpid());
    const std::string in = base + ".in", out = base + ".out", err = base + ".err";
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {const_cast<char*>(ANGLEASK_PATH), nullptr};
    pid_t pid;
    outcome r;
    if (posix_spawn(&pid, ANGLEASK_PATH, &actions, nullptr, argv, environ) == 0) {
        int status;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = slurp(out);
    r.err = slurp(err);
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
}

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
        const outcome r = run_angleask(c.typed + std::string("\n"));
        EXPECT_EQ(r.out, transcript(c.typed, c.sr, c.sd, c.dr, c.dd)) << c.typed;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Angleask, BadLineThenGoodOne)
{
    const outcome r = run_angleask("1, 2, 3\n0, 0\n");
    const std::string good = transcript("0, 0", " 0", " 0", " 0", " 0");
    const std::string first = "enter any 2 numbers x and y\n";
    EXPECT_EQ(r.out, first + "x, y? 1, 2, 3\nRedo from start\n" + good.substr(first.size()));
    EXPECT_EQ(r.status, 0);
}

TEST(Angleask, Failures)
{
    struct {
        const char* input;
        const char* out;
        const char* err;
    } cases[] = {
        {"", "enter any 2 numbers x and y\nx, y? \n",
         "Input past end of file in module angleask at address "},
        // A double beyond the single range overflows when x is copied.
        {"1E+39, 1\n", "enter any 2 numbers x and y\nx, y? 1E+39, 1\n",
         "Overflow in module angleask at address angleask.cpp:"},
    };
    for (const auto& c : cases) {
        const outcome r = run_angleask(c.input);
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.status, 1);
    }
}

}  // namespace

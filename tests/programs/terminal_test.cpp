// A program at a terminal, on a pseudo-terminal of the test's own: the
// failure report waits for its key with echo and line editing off, and
// every way out of that wait leaves them on again.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "process.hpp"
#include "table.hpp"

namespace {

using namespace std::chrono_literals;

// angleask at the terminal: its output is read from `master`, the settings
// from `slave`, which stays open after the program has ended.
class terminal_run {
public:
    terminal_run()
    {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            ioctl(slave_, TIOCSCTTY, 0);
            const rlimit no_core = {0, 0};   // Ctrl-\ would dump one
            setrlimit(RLIMIT_CORE, &no_core);
            for (int fd = 0; fd < 3; ++fd)
                dup2(slave_, fd);
            close(master_);
            close(slave_);
            execl(ANGLEASK_PATH, ANGLEASK_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~terminal_run()
    {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void type(const std::string& keys) { (void)!write(master_, keys.data(), keys.size()); }

    // Reads what the terminal shows, waiting at most `ms` for it.
    void drain(int ms)
    {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, ms) > 0) {
            char buf[4096];
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n > 0)
                shown_.append(buf, std::size_t(n));
        }
    }

    // Reads the terminal until `text` shows; false after five seconds.
    bool wait_for(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (shown_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            drain(50);
        }
        return true;
    }

    termios settings() const
    {
        termios t{};
        tcgetattr(slave_, &t);
        return t;
    }

    // Waits until echo and line editing are off: the key wait has begun.
    bool wait_for_raw_mode() const
    {
        for (int i = 0; i < 500; ++i) {
            if (!(settings().c_lflag & (ICANON | ECHO)))
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The program's end: its wait status, or -1 after five seconds.
    int ended()
    {
        for (int i = 0; i < 500; ++i) {
            drain(10);
            int status;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
        }
        return -1;
    }

    const std::string& shown() const { return shown_; }

private:
    int master_ = -1, slave_ = -1;
    pid_t pid_ = -1;
    std::string shown_;
};

struct way_out {
    const char* name;
    const char* keys;     // typed at the wait
    int signal;           // or sent to the program
    int ending_signal;    // the signal that ends it, 0 for an exit with status 1
};

const way_out ways_out[] = {
    {"a key", "x", 0, 0},
    {"Ctrl-C", "\x03", 0, SIGINT},
    {"Ctrl-\\", "\x1c", 0, SIGQUIT},
    {"SIGTERM", "", SIGTERM, SIGTERM},
    {"SIGHUP", "", SIGHUP, SIGHUP},
};

TEST(Terminal, EveryWayOutOfTheKeyWaitLeavesEchoAndLineEditingOn)
{
    XMATH_SKIP_UNDER_EMULATION();
    xmath::test::for_each_case(ways_out, [](const way_out& w) {
        terminal_run t;
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.wait_for("x, y? "));
        t.type("1D39, 1\r");
        ASSERT_TRUE(t.wait_for("Hit any key to return to system")) << t.shown();
        ASSERT_TRUE(t.wait_for_raw_mode());

        t.type(w.keys);
        if (w.signal)
            kill(t.pid(), w.signal);
        const int status = t.ended();
        ASSERT_NE(status, -1) << "the program did not end";
        if (w.ending_signal) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == w.ending_signal) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        }
        const termios after = t.settings();
        EXPECT_TRUE(after.c_lflag & ICANON);
        EXPECT_TRUE(after.c_lflag & ECHO);
    });
}

}  // namespace

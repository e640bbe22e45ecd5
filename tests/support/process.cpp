/*
 * Runs a program as a child process with standard input, output and error redirected to temporary
 * or named files, then collects what it wrote. run_process writes setup.input to a temporary file.
 * It starts the program by posix_spawn with file actions, or, when in_child is set, by fork,
 * redirection and execl. It then polls waitpid every 5 ms until the program ends or
 * timeout_seconds pass, and kills it with SIGKILL at the deadline. Output and error are read back
 * from their temporary files last.
 */
#include "process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <thread>

extern char** environ;

namespace xmath::test {

namespace {

// The program started without a fork of the test, as setup says: under
// user-mode emulation a forked child of the test hangs, a spawned program
// does not.
pid_t spawn(const std::string& path, const process_setup& setup, std::FILE* in, std::FILE* out,
            std::FILE* err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (setup.input_path)
        posix_spawn_file_actions_addopen(&actions, 0, setup.input_path, O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, fileno(in), 0);
    if (setup.close_output)
        posix_spawn_file_actions_addclose(&actions, 1);
    else if (setup.output_path)
        posix_spawn_file_actions_addopen(&actions, 1, setup.output_path, O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid;
    // posix_spawn returns an error number rather than setting errno; -1 here makes run_process
    // skip the wait and return only the empty captured files.
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// The child wrote through a descriptor that shares this stream's file offset, so the stream is
// rewound before reading; it is closed here.
std::string contents(std::FILE* f)
{
    std::string s;
    std::rewind(f);
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        s.append(buf, n);
    std::fclose(f);
    return s;
}

}  // namespace

process_result run_process(const std::string& path, const process_setup& setup)
{
    process_result r;
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!in || !out || !err)
        return r;
    std::fwrite(setup.input.data(), 1, setup.input.size(), in);
    std::fflush(in);
    // Flushed and rewound so the child, whose descriptor shares this offset, reads the input from
    // its start.
    std::rewind(in);
    // Flushes every stream so text buffered by the test is not written a second time by a forked
    // child.
    std::fflush(nullptr);

    const pid_t pid = setup.in_child ? fork() : spawn(path, setup, in, out, err);
    if (pid == 0) {
        const int stdin_fd = setup.input_path ? open(setup.input_path, O_RDONLY) : fileno(in);
        dup2(stdin_fd, 0);
        if (setup.close_output)
            close(1);
        else
            dup2(setup.output_path ? open(setup.output_path, O_WRONLY) : fileno(out), 1);
        dup2(fileno(err), 2);
        if (setup.in_child)
            setup.in_child();
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the parent's exit handlers and stream flushes.
        _exit(127);
    }
    std::fclose(in);
    if (pid > 0) {
        using clock = std::chrono::steady_clock;
        const auto deadline = clock::now() + std::chrono::seconds(setup.timeout_seconds);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (clock::now() > deadline) {
                kill(pid, SIGKILL);
                // Reaps the killed child so no zombie is left.
                waitpid(pid, &status, 0);
                r.timed_out = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!r.timed_out && WIFEXITED(status))
            r.status = WEXITSTATUS(status);
        if (!r.timed_out && WIFSIGNALED(status))
            r.signal = WTERMSIG(status);
    }
    r.out = contents(out);
    r.err = contents(err);
    return r;
}

}  // namespace xmath::test

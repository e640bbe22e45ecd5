// orbitfill without a display, where its palette cannot be read or the
// display named cannot be opened: the failure report as ever, and one line
// on standard error that names the file, its directory and the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "process.hpp"
#include "table.hpp"
#include "temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using xmath::test::process_result;
using xmath::test::temp_dir;

// orbitfill, copied into the directory so that any user can run it there.
process_result run_orbitfill(const temp_dir& dir, const char* display,
                             std::function<void()> in_child = {})
{
    const fs::path copy = dir.path() / "orbitfill";
    fs::copy_file(ORBITFILL_PATH, copy);
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    xmath::test::process_setup setup;
    setup.in_child = [display, in_child] {
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        if (display)
            setenv("DISPLAY", display, 1);
        else
            unsetenv("DISPLAY");
        if (in_child)
            in_child();
    };
    return xmath::test::run_process(copy.string(), setup);
}

// Root reads any file: the program gives up root before it starts.
void as_nobody()
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(2);
}

TEST(PaletteFailures, NameTheFileTheDirectoryAndTheReason)
{
    XMATH_SKIP_UNDER_EMULATION();
    const struct {
        const char* name;
        void (*make)();
        void (*in_child)();
        const char* detail;
        const char* message;
    } cases[] = {
        {"missing", [] {}, nullptr, "cannot open pastel.map in {}: No such file or directory",
         "File not found"},
        {"a directory", [] { fs::create_directory("pastel.map"); }, nullptr,
         "cannot open pastel.map in {}: Is a directory", "Path/File access error"},
        {"unreadable",
         [] {
             fs::copy_file(XMATH_PASTEL_MAP, "pastel.map");
             fs::permissions("pastel.map", fs::perms::none);
         },
         as_nobody, "cannot open pastel.map in {}: Permission denied", "Permission denied"},
        {"a number that never ends", [] { fs::create_symlink("/dev/zero", "pastel.map"); }, nullptr,
         "pastel.map in {}: a number longer than 4096 characters", "Line buffer overflow"},
    };
    xmath::test::for_each_case(cases, [](const auto& c) {
        temp_dir dir;
        c.make();
        const process_result r = run_orbitfill(dir, nullptr, c.in_child);
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.status, 1);
        std::string detail = c.detail;
        detail.replace(detail.find("{}"), 2, dir.path().string());
        const std::string report = std::string(c.message) + " in module orbitfill at address text_file.cpp:";
        EXPECT_TRUE(r.err.starts_with("orbitfill: " + detail + "\n" + report)) << r.err;
    });
}

// A display that is named but cannot be opened: SDL's reason, then the
// picture in its file as without a display.
TEST(NoWindow, SaysWhyAndWritesThePicture)
{
    XMATH_SKIP_UNDER_EMULATION();
    temp_dir dir;
    fs::copy_file(XMATH_PASTEL_MAP, "pastel.map");
    const char* display = ":4719";
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X4719"));
    const process_result r = run_orbitfill(dir, display);
    EXPECT_EQ(r.status, 0);
    const std::string said = "orbitfill: cannot open a window on display :4719: ";
    EXPECT_TRUE(r.err.starts_with(said)) << r.err;
    EXPECT_GT(r.err.size(), said.size() + 1) << "no reason given";
    EXPECT_EQ(r.out, "no display: picture written to orbitfill.png\n");
    EXPECT_TRUE(fs::exists("orbitfill.png"));
}

}  // namespace

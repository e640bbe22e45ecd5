// A real window: these tests need a display and skip themselves without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "xmath/program.hpp"
#include "xmath/screen.hpp"

namespace {

using namespace std::chrono_literals;

// Opens a mode-13 window for each test and skips when there is no DISPLAY or no window opens;
// TearDown restores the screen only if one still exists, since closing the window leaves none.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        xmath::set_graphics_mode(13);
        if (!xmath::current_screen())
            GTEST_SKIP() << "no window could be opened";
    }
    void TearDown() override
    {
        if (xmath::current_screen())
            xmath::current_screen()->restore();
    }
};

// Queues a key-down event as SDL would deliver it; a nonzero repeat marks an auto-repeat.
void push_key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym = {scancode, sym, mod, 0};
    SDL_PushEvent(&e);
}

void push_quit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// Polls until `count` characters of keys came or a second passed.
std::string poll_keys(std::size_t count)
{
    std::string keys;
    // The one-second deadline turns missing keys into a failed comparison rather than a hang.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (keys.size() < count && std::chrono::steady_clock::now() < deadline)
        keys += xmath::poll_key();
    return keys;
}

TEST_F(Window, KeysAsTheOldKeyboardGaveThem)
{
    for (int i = 0; i < 256; ++i)
        xmath::set_palette_entry(i, (i >> 2) << 8);
    for (int y = 0; y < xmath::screen_height; ++y)
        for (int x = 0; x < xmath::screen_width; ++x)
            xmath::plot_pixel(x, y, x + y);

    EXPECT_EQ(xmath::poll_key(), "");
    push_key('a', SDL_SCANCODE_A);
    push_key('a', SDL_SCANCODE_A, KMOD_LSHIFT);
    push_key('a', SDL_SCANCODE_A, KMOD_CAPS);
    push_key('c', SDL_SCANCODE_C, KMOD_LCTRL);
    push_key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);      // a modifier alone is no key
    push_key('7', SDL_SCANCODE_7);
    push_key('7', SDL_SCANCODE_7, KMOD_NONE, 1);     // nor is a repeat
    push_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    push_key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    push_key(SDLK_F1, SDL_SCANCODE_F1);
    push_key(SDLK_UP, SDL_SCANCODE_UP);
    push_key(SDLK_DELETE, SDL_SCANCODE_DELETE);
    // The explicit length 13 is needed because the string holds zero bytes, where a plain C-string
    // constructor would stop; the split literal keeps \x03 from taking the 7 into its hex escape.
    // F1, Up and Delete each give two characters, a zero byte and then a code.
    const std::string expected("aAA\x03" "7\r\x1b\0;\0H\0S", 13);
    EXPECT_EQ(poll_keys(expected.size()), expected);
    EXPECT_EQ(xmath::poll_key(), "");
}

TEST_F(Window, WaitKeyEmptiesTheBufferAndTakesOneKey)
{
    push_key('x', SDL_SCANCODE_X);
    EXPECT_EQ(poll_keys(1), "x");
    push_key('y', SDL_SCANCODE_Y);   // pressed before the wait: dropped
    std::thread typist([] {
        std::this_thread::sleep_for(100ms);
        push_key('z', SDL_SCANCODE_Z);
        push_key('w', SDL_SCANCODE_W);
    });
    xmath::current_screen()->write_report_line("Hit any key");
    xmath::current_screen()->wait_key();
    // Joined before polling, so w is surely queued: wait_key took z, the first key after the wait
    // began, and left w.
    typist.join();
    EXPECT_EQ(poll_keys(1), "w");
}

TEST_F(Window, ClosingTheWindowEndsTheProgram)
{
    const int status = xmath::run_program("probe", "library", [] {
        xmath::set_graphics_mode(13);
        push_quit();
        // Handling the queued quit ends the program from inside the poll, so the failure below is
        // reached only if it does not.
        poll_keys(1);
        ADD_FAILURE() << "the program goes on after its window closed";
    });
    // run_program reports status 0 for a closed window and leaves no screen.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(xmath::current_screen(), nullptr);

    // While a report waits for its key, closing ends the wait.
    xmath::set_graphics_mode(13);
    ASSERT_NE(xmath::current_screen(), nullptr);
    push_quit();
    // A quit queued before the wait still ends it, unlike the key y dropped in the test above.
    xmath::current_screen()->wait_key();
    EXPECT_EQ(xmath::current_screen(), nullptr);
}

}  // namespace

// The screen in a window: the image is converted to RGB and scaled up by a
// whole factor, so every pixel is a square of the same size. A resized
// window shows it at the largest factor that fits, centred, the rest black.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen_parts.hpp"

namespace xmath::screen_parts {

namespace {

// How often a wait looks for events.
constexpr Uint32 wait_step_ms = 5;

// The old keyboard's buffer held 15 keys; later ones were dropped.
constexpr std::size_t key_buffer_size = 15;

// Extended keys, by their scan codes on the old keyboard.
struct extended_key {
    SDL_Scancode sdl;
    char code;
};
constexpr extended_key extended_keys[] = {
    {SDL_SCANCODE_F1, 59},       {SDL_SCANCODE_F2, 60},     {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},       {SDL_SCANCODE_F5, 63},     {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},       {SDL_SCANCODE_F8, 66},     {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},      {SDL_SCANCODE_F11, char(133)}, {SDL_SCANCODE_F12, char(134)},
    {SDL_SCANCODE_HOME, 71},     {SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_PAGEUP, 73},
    {SDL_SCANCODE_LEFT, 75},     {SDL_SCANCODE_RIGHT, 77},  {SDL_SCANCODE_END, 79},
    {SDL_SCANCODE_DOWN, 80},     {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
    {SDL_SCANCODE_DELETE, 83},
};

bool is_modifier(SDL_Scancode s)
{
    return (s >= SDL_SCANCODE_LCTRL && s <= SDL_SCANCODE_RGUI) || s == SDL_SCANCODE_MODE ||
           s == SDL_SCANCODE_CAPSLOCK || s == SDL_SCANCODE_NUMLOCKCLEAR ||
           s == SDL_SCANCODE_SCROLLLOCK;
}

// The key as poll_key gives it: one character for a key with an ASCII code
// (letters shifted by Shift or Caps Lock, Ctrl+letter the control code),
// else a zero character and the scan code; empty for a modifier alone.
std::string key_text(const SDL_Keysym& k)
{
    if (is_modifier(k.scancode))
        return {};
    for (const auto& e : extended_keys)
        if (e.sdl == k.scancode)
            return {'\0', e.code};
    if (k.sym > 0 && k.sym < 128) {
        char c = char(k.sym);
        if (c >= 'a' && c <= 'z') {
            if (k.mod & KMOD_CTRL)
                c = char(c & 0x1f);
            else if (bool(k.mod & KMOD_SHIFT) != bool(k.mod & KMOD_CAPS))
                c = char(c - 'a' + 'A');
        }
        return std::string(1, c);
    }
    return {'\0', char(k.scancode)};   // no old code: SDL's
}

class sdl_window final : public window {
public:
    sdl_window(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t) : window_(w), renderer_(r), texture_(t) {}

    ~sdl_window() override
    {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void show(const screen_image& image) override
    {
        std::uint32_t rgb[256];
        for (int i = 0; i < 256; ++i) {
            const auto& p = image.palette[i];
            rgb[i] = 0xff000000u | std::uint32_t(intensity8(p[0])) << 16 |
                     std::uint32_t(intensity8(p[1])) << 8 | intensity8(p[2]);
        }
        void* texels;
        int pitch;
        if (SDL_LockTexture(texture_, nullptr, &texels, &pitch) == 0) {
            for (int y = 0; y < screen_height; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(texels) + y * pitch);
                const std::uint8_t* src = &image.pixels[y * screen_width];
                for (int x = 0; x < screen_width; ++x)
                    row[x] = rgb[src[x]];
            }
            SDL_UnlockTexture(texture_);
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    bool pump(key_queue& keys, const screen_image& image) override
    {
        SDL_Event e;
        bool open = true;
        while (open && SDL_PollEvent(&e))
            open = handle(e, keys);
        return finish(open, image);
    }

    // Polls every few ms instead of SDL_WaitEvent: an event that ends SDL's
    // wait has it send a wake-up message to the window over a second X
    // connection, and when a key ends the program the window's destruction
    // can reach the X server before that message, whose "BadWindow" error
    // then ends the program with status 1.
    bool wait(key_queue& keys, const screen_image& image, int timeout_ms) override
    {
        const Uint32 start = SDL_GetTicks();
        SDL_Event e;
        while (!SDL_PollEvent(&e)) {
            const Uint32 waited = SDL_GetTicks() - start;
            if (timeout_ms >= 0 && waited >= Uint32(timeout_ms))
                return pump(keys, image);
            SDL_Delay(timeout_ms < 0 ? wait_step_ms
                                     : std::min(wait_step_ms, Uint32(timeout_ms) - waited));
        }
        if (!handle(e, keys))
            return finish(false, image);
        return pump(keys, image);
    }

private:
    bool handle(const SDL_Event& e, key_queue& keys)
    {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            // A held key repeats; only the press counts.
            if (!e.key.repeat && keys.size() < key_buffer_size) {
                std::string key = key_text(e.key.keysym);
                if (!key.empty())
                    keys.push_back(std::move(key));
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                repaint_ = true;
            break;
        }
        return true;
    }

    bool finish(bool open, const screen_image& image)
    {
        if (open && repaint_) {
            repaint_ = false;
            show(image);
        }
        return open;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    bool repaint_ = false;
};

// The frame a window manager adds is known only once the window shows:
// room is left for a title bar.
constexpr int title_bar_room = 40;

// The largest whole scale at which the window fits the screen's usable
// area (the screen less the desktop's panels).
int window_scale()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 3;
    return std::max(1, std::min(usable.w / screen_width, (usable.h - title_bar_room) / screen_height));
}

// A display was set but no window could be had there: SDL's reason goes to
// standard error before the picture goes to a file.
std::unique_ptr<window> no_window(const char* title)
{
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open a window%s%s: %s\n", title, display ? " on display " : "",
                 display ? display : "", SDL_GetError());
    SDL_Quit();
    return nullptr;
}

bool is_set(const char* variable)
{
    const char* v = std::getenv(variable);
    return v && *v;
}

// SDL is asked only for the window system the environment names (unless
// the user chose SDL's driver): probing for others that are not there costs
// time, and some probes complain on the console.
bool pick_video_driver()
{
    if (is_set("SDL_VIDEODRIVER") || is_set("WAYLAND_DISPLAY"))
        return true;
    if (!is_set("DISPLAY"))
        return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return true;
}

}  // namespace

std::unique_ptr<window> open_window(const char* title)
{
    if (!pick_video_driver())
        return nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return no_window(title);
    // Drivers that show nobody anything leave a viewer waiting for a key
    // that cannot come: the screen is then an image, as without a display.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "offscreen")) {
        SDL_Quit();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const int scale = window_scale();
    SDL_Window* w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     screen_width * scale, screen_height * scale,
                                     SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           screen_width, screen_height)
                       : nullptr;
    if (!t || SDL_RenderSetLogicalSize(r, screen_width, screen_height) != 0 ||
        SDL_RenderSetIntegerScale(r, SDL_TRUE) != 0) {
        if (t)
            SDL_DestroyTexture(t);
        if (r)
            SDL_DestroyRenderer(r);
        if (w)
            SDL_DestroyWindow(w);
        return no_window(title);
    }
    SDL_SetWindowMinimumSize(w, screen_width, screen_height);
    // Keys are read from their key codes; no text composition.
    SDL_StopTextInput();
    return std::make_unique<sdl_window>(w, r, t);
}

}  // namespace xmath::screen_parts

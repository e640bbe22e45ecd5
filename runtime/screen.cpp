// The graphics screen: a 320 x 200 image of palette indices, shown in a
// window where a display can be had and kept in memory otherwise.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

#include "screen_parts.hpp"
#include "xmath/console.hpp"
#include "xmath/fault.hpp"
#include "xmath/program.hpp"
#include "xmath/screen.hpp"

namespace xmath {

namespace {

using namespace screen_parts;
using steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The window is brought up to date at display rate while a picture is
// drawn, and its events are taken every few milliseconds: per pixel either
// would cost more than the pixel. The clock is read only every few calls.
// Where showing the picture is slow (rendering in software) the window is
// refreshed less often, down to 10 times a second, so that showing takes a
// small part of the drawing time.
constexpr int calls_per_clock_read = 64;
constexpr auto refresh_interval = milliseconds(16);
constexpr auto slowest_refresh_interval = milliseconds(100);
constexpr int slow_show_factor = 15;
constexpr auto event_interval = milliseconds(4);
// Once the picture is complete an empty poll sleeps on the event queue this
// long, so a viewer polling for its final key does not spin the processor.
constexpr int idle_poll_ms = 10;

enum class kind { none, window, memory, test };

class screen final : public active_screen {
public:
    void open(int mode)
    {
        if (mode != 13)
            throw fault(fault_kind::illegal_function_call);
        image_.pixels.fill(0);
        default_palette();
        report_row_ = 0;
        complete_ = false;
        keys_.clear();
        polls_ = 0;
        if (test_next_ && kind_ != kind::none)
            restore();
        if (kind_ != kind::none)
            return redraw();
        if (test_next_) {
            test_next_ = false;
            kind_ = kind::test;
        } else if ((window_ = open_window(program_invocation_short_name))) {
            kind_ = kind::window;
            refresh();
            next_events_ = steady::now();
        } else {
            kind_ = kind::memory;   // no key, no report: those go to the console
            return;
        }
        set_active_screen(this);
    }

    void set_palette(int index, std::int32_t colour)
    {
        if (index < 0 || index > 255)
            throw fault(fault_kind::illegal_function_call);
        if (colour == -1)
            return;
        const auto c = std::uint32_t(colour);
        const std::uint8_t r = c & 0xff, g = c >> 8 & 0xff, b = c >> 16 & 0xff;
        if (c >> 24 || r > 63 || g > 63 || b > 63)
            throw fault(fault_kind::illegal_function_call);
        image_.palette[index] = {r, g, b};
        dirty_ = true;
    }

    void plot(int x, int y, int colour)
    {
        if (kind_ == kind::none)
            throw fault(fault_kind::illegal_function_call);
        // Points off the screen are clipped, as by a drawing statement.
        if (x >= 0 && x < screen_width && y >= 0 && y < screen_height) {
            image_.pixels[y * screen_width + x] = std::uint8_t(colour);
            dirty_ = true;
        }
        if (kind_ == kind::window)
            tick();
    }

    std::string poll()
    {
        ++polls_;
        switch (kind_) {
        case kind::test:
            return complete_ || std::binary_search(test_polls_.begin(), test_polls_.end(), polls_)
                       ? "k" : "";
        case kind::window:
            if (complete_ && keys_.empty()) {
                if (!window_->wait(keys_, image_, idle_poll_ms))
                    end_program();
            } else {
                tick();
            }
            return next_key();
        default:
            return {};
        }
    }

    void picture_complete(const char* program)
    {
        switch (kind_) {
        case kind::window:
            refresh();
            break;
        case kind::memory: {
            kind_ = kind::none;   // the program ends here, with or without its file
            const std::string name = std::string(program) + ".png";
            write_png(name.c_str(), image_);
            print_text("no display: picture written to " + name, ending::line);
            end_program();
        }
        default:
            break;
        }
        complete_ = true;
    }

    void use_test_screen(std::vector<std::uint64_t> key_polls)
    {
        std::sort(key_polls.begin(), key_polls.end());
        test_polls_ = std::move(key_polls);
        test_next_ = true;
    }

    const screen_image& image() const { return image_; }
    std::uint64_t polls() const { return polls_; }

    // The active screen.
    void clear() override
    {
        image_.pixels.fill(0);
        report_row_ = 0;
        redraw();
    }

    void write_report_line(std::string_view line) override
    {
        const auto [fg, bg] = report_colours();
        do {
            if (report_row_ == text_rows)
                scroll_text_row(bg);
            draw_text(image_, 0, report_row_++, line.substr(0, text_columns), fg, bg);
            line.remove_prefix(std::min<std::size_t>(line.size(), text_columns));
        } while (!line.empty());
        redraw();
    }

    // Closing the window counts as the key: the wait is the program's last
    // step, and it may run while a failure is being reported, where ending
    // the program from inside the report is not possible.
    void wait_key() override
    {
        if (kind_ != kind::window)
            return;
        refresh();
        bool open = window_->pump(keys_, image_);
        keys_.clear();
        while (open && keys_.empty())
            open = window_->wait(keys_, image_, -1);
        if (!open)
            return restore();
        keys_.pop_front();
    }

    void restore() override
    {
        window_.reset();
        kind_ = kind::none;
        set_active_screen(nullptr);
    }

private:
    // Greys from black (0) to white (255), until the program sets its own.
    void default_palette()
    {
        for (int i = 0; i < 256; ++i)
            image_.palette[i].fill(std::uint8_t(i >> 2));
    }

    // The brightest and the darkest register (the last and the first of
    // equals): the report is written in the picture's own colours, which it
    // must not change.
    std::pair<std::uint8_t, std::uint8_t> report_colours() const
    {
        auto luma = [&](int i) {
            const auto& p = image_.palette[i];
            return 30 * p[0] + 59 * p[1] + 11 * p[2];
        };
        int fg = 0, bg = 0;
        for (int i = 1; i < 256; ++i) {
            if (luma(i) >= luma(fg))
                fg = i;
            if (luma(i) < luma(bg))
                bg = i;
        }
        return {std::uint8_t(fg), std::uint8_t(bg)};
    }

    void scroll_text_row(std::uint8_t bg)
    {
        auto& p = image_.pixels;
        std::copy(p.begin() + 8 * screen_width, p.end(), p.begin());
        std::fill(p.end() - 8 * screen_width, p.end(), bg);
        --report_row_;
    }

    std::string next_key()
    {
        if (keys_.empty())
            return {};
        std::string key = std::move(keys_.front());
        keys_.pop_front();
        return key;
    }

    // Called on every poll and plot while drawing in the window.
    void tick()
    {
        if (--calls_to_clock_ > 0)
            return;
        calls_to_clock_ = calls_per_clock_read;
        const auto now = steady::now();
        if (now >= next_events_) {
            next_events_ = now + event_interval;
            if (!window_->pump(keys_, image_))
                end_program();
        }
        if (dirty_ && now >= next_refresh_)
            refresh();
    }

    void refresh()
    {
        const auto start = steady::now();
        window_->show(image_);
        dirty_ = false;
        const auto end = steady::now();
        next_refresh_ = end + std::clamp<steady::duration>(slow_show_factor * (end - start),
                                                           refresh_interval, slowest_refresh_interval);
    }

    void redraw()
    {
        if (kind_ == kind::window)
            refresh();
    }

    screen_image image_;
    kind kind_ = kind::none;
    std::unique_ptr<window> window_;
    key_queue keys_;
    int report_row_ = 0;
    bool complete_ = false;
    bool dirty_ = false;
    int calls_to_clock_ = calls_per_clock_read;
    steady::time_point next_refresh_, next_events_;
    std::uint64_t polls_ = 0;
    bool test_next_ = false;
    std::vector<std::uint64_t> test_polls_;
};

screen the_screen;

}  // namespace

void set_graphics_mode(int mode) { the_screen.open(mode); }
void set_palette_entry(int index, std::int32_t colour) { the_screen.set_palette(index, colour); }
void plot_pixel(int x, int y, int colour) { the_screen.plot(x, y, colour); }
std::string poll_key() { return the_screen.poll(); }
void picture_complete(const char* program) { the_screen.picture_complete(program); }

void use_memory_screen(std::vector<std::uint64_t> key_polls)
{
    the_screen.use_test_screen(std::move(key_polls));
}

const screen_image& current_image() { return the_screen.image(); }
std::uint64_t poll_count() { return the_screen.polls(); }

}  // namespace xmath

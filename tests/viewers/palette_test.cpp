// load_palette on small palette files written into a temporary current
// directory, run as a program on the memory screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "palette.hpp"
#include "table.hpp"
#include "temp_dir.hpp"
#include "xmath/console.hpp"
#include "xmath/fault.hpp"
#include "xmath/program.hpp"
#include "xmath/screen.hpp"

namespace {

using palette = std::array<std::array<std::uint8_t, 3>, 256>;
using xmath::test::for_each_case;
using xmath::test::temp_dir;
using xmath::viewers::load_palette;

struct load_result {
    int status = -1;
    std::string message;   // of the fault that ended the program
    palette before{};      // the registers just before the file was read
    palette after{};
};

load_result result;

void body()
{
    xmath::set_graphics_mode(xmath::viewers::screen_mode);
    xmath::clear_screen();
    result.before = xmath::current_image().palette;
    try {
        load_palette();
    } catch (const xmath::fault& f) {
        result.message = f.what();
        throw;
    }
}

// Runs the loader on a file of these bytes ("pastel.map" absent if null).
load_result load(const char* file)
{
    temp_dir dir;
    if (file)
        dir.write("pastel.map", file);
    result = {};
    xmath::use_memory_screen();
    result.status = xmath::run_program("palette", "cplxlib", body);
    result.after = xmath::current_image().palette;
    return result;
}

// Numbers in the file and the register intensities they give.
struct quarter_case {
    int number, intensity;
};
constexpr quarter_case quarters[] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 2},
    {10, 2}, {14, 4}, {250, 62}, {252, 63}, {253, 63},
};
constexpr int n_quarters = sizeof quarters / sizeof quarters[0];

int number(int k) { return quarters[k % n_quarters].number; }
int intensity(int k) { return quarters[k % n_quarters].intensity; }

// The 768 numbers, "per_line" to a line, each line ended by eol.
std::string palette_file(int per_line, const char* eol, int count = 768)
{
    std::string s;
    for (int k = 0; k < count; ++k) {
        s += std::to_string(number(k));
        s += (k + 1) % per_line == 0 ? eol : ",";
    }
    return s;
}

TEST(load_palette, layouts_and_line_ends_give_one_palette)
{
    palette expected{};
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c)
            expected[i][c] = std::uint8_t(intensity(3 * i + c));

    const struct {
        const char* name;
        std::string file;
    } layouts[] = {
        {"three to a line", palette_file(3, "\n")},
        {"three to a line, CRLF", palette_file(3, "\r\n")},
        {"one to a line", palette_file(1, "\n")},
        {"one to a line, CRLF", palette_file(1, "\r\n")},
        {"all on one line, no final line end", palette_file(768, "")},
        {"blank-separated, leading blanks", [] {
             std::string s;
             for (int k = 0; k < 768; ++k)
                 s += "  " + std::to_string(number(k));
             return s;
         }()},
        {"numbers beyond the 768th", palette_file(3, "\n") + "254,255,-4\n999\n"},
    };
    for_each_case(layouts, [&](const auto& l) {
        const auto r = load(l.file.c_str());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.after, expected);
    });
}

TEST(load_palette, tabs_join_digits)
{
    const std::string file = "1\t2,4,8\t\t\t0\n" + palette_file(3, "\n", 765);
    const auto r = load(file.c_str());
    ASSERT_EQ(r.status, 0);
    // 12 -> 3, 4 -> 1, 80 -> 20.
    EXPECT_EQ(r.after[0], (std::array<std::uint8_t, 3>{3, 1, 20}));
    EXPECT_EQ(r.after[1][0], intensity(0));
}

TEST(load_palette, failures_end_the_program_with_the_registers_below_set)
{
    // Register 4 is where a file of 768 numbers goes wrong, unless the
    // failure is at the start or the end.
    const struct {
        const char* name;
        std::optional<std::string> file;
        const char* message;
        int registers_set;
    } cases[] = {
        {"no file", std::nullopt, "File not found", 0},
        {"254", palette_file(3, "\n", 12) + "0,254,0\n" + palette_file(3, "\n", 753),
         "Illegal function call", 4},
        {"255", palette_file(3, "\n", 12) + "0,0,255\n" + palette_file(3, "\n", 753),
         "Illegal function call", 4},
        // -4 gives -1, which would pack to the colour that leaves a
        // register as it is; 1022 would carry into the next component.
        {"negative", palette_file(3, "\n", 12) + "-4,-4,-4\n" + palette_file(3, "\n", 753),
         "Illegal function call", 4},
        {"far above 253", palette_file(3, "\n", 12) + "1022,0,0\n" + palette_file(3, "\n", 753),
         "Illegal function call", 4},
        {"767 numbers", palette_file(3, "\n", 767), "Input past end of file", 255},
        {"empty file", "", "Input past end of file", 0},
    };
    for_each_case(cases, [](const auto& c) {
        const auto r = load(c.file ? c.file->c_str() : nullptr);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, c.message);
        for (int i = 0; i < 256; ++i) {
            if (i < c.registers_set)
                EXPECT_EQ(r.after[i], (std::array<std::uint8_t, 3>{std::uint8_t(intensity(3 * i)),
                                                                  std::uint8_t(intensity(3 * i + 1)),
                                                                  std::uint8_t(intensity(3 * i + 2))}))
                    << "register " << i;
            else
                EXPECT_EQ(r.after[i], r.before[i]) << "register " << i;
        }
    });
}

TEST(load_palette, negative_number_rounding_to_zero_is_accepted)
{
    const std::string file = "-1,-2,1\n" + palette_file(3, "\n", 765);
    const auto r = load(file.c_str());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.after[0], (std::array<std::uint8_t, 3>{0, 0, 0}));
}

}  // namespace

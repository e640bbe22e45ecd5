#include <gtest/gtest.h>

#include <limits>

#include "xmath/console.hpp"
#include "xmath/fault.hpp"

namespace {

using xmath::free_format;
using xmath::picture_format;

struct single_case {
    float value;
    const char* text;
};

struct double_case {
    double value;
    const char* text;
};

TEST(FreeFormat, Single)
{
    const single_case cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.4636476f, " .4636476"},
        {1000000.0f, " 1000000"},
        {1234567.0f, " 1234567"},
        {-2.5f, "-2.5"},
        // Ties go up in magnitude, on the exact binary value.
        {1048576.5f, " 1048577"},
        {-1048576.5f, "-1048577"},
        {16777215.0f, " 1.677722E+07"},
        {999999.9375f, " 999999.9"},
        // 0.1f is 0.100000001...; 0.7f is 0.699999988..., whose nines carry.
        {0.1f, " .1"},
        {0.7f, " .7"},
        // Plain while the last digit is at most 7 places after the point.
        {1e-7f, " .0000001"},
        {-1e-8f, "-1E-08"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {3 * std::numeric_limits<float>::denorm_min(), " 4.203895E-45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(free_format(c.value), c.text) << c.value;
}

TEST(FreeFormat, Double)
{
    const double_case cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.4636476090008061, " .4636476090008061"},
        {0.3, " .3"},
        {1e15, " 1000000000000000"},
        {1234567890123456.5, " 1234567890123457"},
        {-1234567890123456.5, "-1234567890123457"},
        {12345678901234567.0, " 1.234567890123457D+16"},
        {1e16, " 1D+16"},
        {1e-16, " .0000000000000001"},
        {-1e-17, "-1D-17"},
        {std::numeric_limits<double>::max(), " 1.797693134862316D+308"},
        {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(free_format(c.value), c.text) << c.value;
}

TEST(FreeFormat, NonFiniteIsOverflow)
{
    EXPECT_THROW(free_format(std::numeric_limits<double>::infinity()), xmath::fault);
    EXPECT_THROW(free_format(std::numeric_limits<float>::quiet_NaN()), xmath::fault);
}

struct picture_case {
    const char* picture;
    double value;
    const char* text;
};

TEST(PictureFormat, OneDoubleValue)
{
    const picture_case cases[] = {
        {"###", 0, "  0"},
        {"###", 12.5, " 13"},
        {"##", -2.5, "-3"},
        {"#.##", 0.125, "0.13"},
        {"#.###", 0.5, "0.500"},
        // The sign takes a position; a "0" only where one is left.
        {"#.###", -0.5, "-.500"},
        {"##.###", -0.5, "-0.500"},
        {".##", 0.5, ".50"},
        {"#", 0.4, "0"},
        {"#", -0.4, "%-0"},
        // A value rounding to zero keeps its sign.
        {"##.###", -0.0001, "-0.000"},
        {"##.###", -0.0, " 0.000"},
        {"##.###", 57.28996276855469, "57.290"},
        // Too wide: "%" and the whole number, up to four positions over.
        {"##.##", 123.456, "%123.46"},
        {"#.###", 9.9996, "%10.000"},
        {"##", -10, "%-10"},
        {".##", -0.5, "%-.50"},
        {"#", 12345, "%12345"},
        // More than four over: "%" and the exponent form.
        {"#", 123456, "%1.23456D+05"},
        {"#", -123456, "%-1.23456D+05"},
        // Text around the field is written as it stands; a full stop after
        // a field is text.
        {"x = ###.", 12.6, "x =  13."},
        {"(#.#)", 0.25, "(0.3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture_format(c.picture, {c.value}), c.text) << c.picture << " " << c.value;
}

TEST(PictureFormat, SingleValueIsRoundedFromItsOwnBits)
{
    // 0.1f is 0.100000001490116...
    EXPECT_EQ(picture_format("#.##########", {0.1f}), "0.1000000015");
    EXPECT_EQ(picture_format("#", {123456.0f}), "%1.23456E+05");
}

TEST(PictureFormat, FieldsAndValues)
{
    EXPECT_EQ(picture_format("x=##.# y=#", {1.25, 2.0}), "x= 1.3 y=2");
    // More values than fields: the picture starts again.
    EXPECT_EQ(picture_format("[##]", {1.0, 2.0, 3.0}), "[ 1][ 2][ 3]");
    // After the last value, the text up to the next field.
    EXPECT_EQ(picture_format("a=## b=## end", {1.0}), "a= 1 b=");
    EXPECT_EQ(picture_format("a=## b=## end", {1.0, 2.0}), "a= 1 b= 2 end");
    EXPECT_EQ(picture_format("total: ##", {}), "total: ");
    EXPECT_EQ(picture_format("no field", {}), "no field");
    EXPECT_THROW(picture_format("no field", {1.0}), xmath::fault);
}

TEST(PictureFormat, TableRows)
{
    constexpr const char* picture =
        "   ###     #.###   ##.###   ##.###   ##.###   ##.###   ##.###   ##.###";
    EXPECT_EQ(picture_format(picture, {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}),
              "     0     0.000    1.000    0.000    0.000    1.000    0.000    0.000");
    EXPECT_EQ(picture_format(picture, {89.0f, 1.5533431f, 0.017452406f, 0.9998477f, 57.289963f,
                                       2.4693935f, 2.2578537f, 0.91433537f}),
              "    89     1.553    0.017    1.000   57.290    2.469    2.258    0.914");
    // The sine and tangent of 180 degrees are tiny, of opposite signs.
    EXPECT_EQ(picture_format(picture, {180.0f, 3.1415927f, -1.0f, 1.2246469e-16f, -1.2246469e-16f,
                                       11.591954f, 11.548740f, 0.9962721f}),
              "   180     3.142   -1.000    0.000   -0.000   11.592   11.549    0.996");
}

}  // namespace

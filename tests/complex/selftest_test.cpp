// The self-test program's passes, with fixed draws and a fixed seed.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "selftest.hpp"
#include "xmath/console.hpp"

namespace xmath {
namespace {

// Collects the console output of the test.
class SelfTest : public ::testing::Test {
protected:
    void SetUp() override { redirect_console(nullptr, &out); }
    void TearDown() override { redirect_console(nullptr, nullptr); }

    std::vector<std::vector<std::string>> lines() const
    {
        std::vector<std::vector<std::string>> result;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            result.emplace_back();
            for (std::string w; words >> w;)
                result.back().push_back(w);
        }
        return result;
    }

    std::ostringstream out;
};

// The draws come from `values` in turn; the test fails if more are taken.
std::function<float()> draws(std::vector<float> values)
{
    return [values, i = std::size_t{0}]() mutable {
        if (i == values.size()) {
            ADD_FAILURE() << "more than " << values.size() << " draws";
            return 0.5f;
        }
        return values[i++];
    };
}

TEST_F(SelfTest, BaseOneGivesOneInPrintZones)
{
    selftest::print_power(1, 0);
    EXPECT_EQ(out.str(), " 1            "
                         " 0            "
                         " 1            "
                         " 0 \n");
}

TEST_F(SelfTest, BaseTwo)
{
    selftest::print_power(2, 0);
    const auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0].size(), 4u);
    EXPECT_EQ(l[0][0], "2");
    EXPECT_EQ(l[0][1], "0");
    // 2 (cos ln 2 + i sin ln 2)
    EXPECT_NEAR(std::stod(l[0][2]), 1.5384778027279, 1e-13);
    EXPECT_NEAR(std::stod(l[0][3]), 1.2779225526273, 1e-13);
}

// 0 + 0i has no power: the pass draws again instead of stopping.
TEST_F(SelfTest, ZeroBaseIsDrawnAgain)
{
    // 0.5 draws 0; 0.55 draws 1.
    selftest::pass(draws({0.5f, 0.5f, 0.55f, 0.5f}));
    const auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], (std::vector<std::string>{"1", "0", "1", "0"}));
}

TEST_F(SelfTest, DrawsSpanMinusTenToNine)
{
    selftest::pass(draws({0, 0.99999994f}));
    selftest::pass(draws({0.925f, 0.05f}));
    const auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0][0], "-10");
    EXPECT_EQ(l[0][1], "9");
    EXPECT_EQ(l[1][0], "8");
    EXPECT_EQ(l[1][1], "-9");
}

TEST_F(SelfTest, RunPrintsTenLinesOfFourNumbers)
{
    selftest::run(12345.67);
    const std::string first = out.str();
    const auto l = lines();
    ASSERT_EQ(l.size(), 10u);
    for (const auto& words : l) {
        ASSERT_EQ(words.size(), 4u);
        for (int i = 0; i < 2; ++i) {
            const int part = std::stoi(words[i]);
            EXPECT_EQ(words[i], std::to_string(part));
            EXPECT_GE(part, -10);
            EXPECT_LE(part, 9);
        }
    }

    // The seed alone decides the run.
    out.str("");
    selftest::run(12345.67);
    EXPECT_EQ(out.str(), first);
}

}  // namespace
}  // namespace xmath

// The console's line input under an allocator that counts what it hands
// out and can refuse large requests: what a long line costs, and what
// running out of memory gives. A program of its own, since it replaces the
// global operator new.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <sstream>
#include <string>

#include "xmath/console.hpp"
#include "xmath/fault.hpp"

namespace {

std::size_t in_use = 0;
std::size_t peak = 0;
std::size_t refused_from = std::numeric_limits<std::size_t>::max();

}  // namespace

void* operator new(std::size_t n)
{
    void* p = n < refused_from ? std::malloc(n) : nullptr;
    if (!p)
        throw std::bad_alloc();
    in_use += malloc_usable_size(p);
    peak = std::max(peak, in_use);
    return p;
}

// Out of line, so the compiler never pairs this free with a new it sees.
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    if (!p)
        return;
    in_use -= malloc_usable_size(p);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }

namespace {

class ConsoleMemory : public testing::Test {
protected:
    void SetUp() override { xmath::redirect_console(&in, &out); }
    void TearDown() override
    {
        refused_from = std::numeric_limits<std::size_t>::max();
        xmath::redirect_console(nullptr, nullptr);
    }

    std::istringstream in;
    std::ostringstream out;
};

TEST_F(ConsoleMemory, ALongLineCostsNoMoreThanTheCap)
{
    in.str(std::string(std::size_t(1) << 25, '7') + "\n2,1\n");
    double x = 0, y = 0;
    peak = in_use;
    const std::size_t before = in_use;
    xmath::input_numbers("x, y", {x, y});
    EXPECT_LT(peak - before, std::size_t(1) << 20);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

// Only large requests are refused, so the fault itself can still be made.
TEST_F(ConsoleMemory, RunningOutIsOutOfMemoryNotTheEndOfInput)
{
    in.str("2." + std::string(8192, '0') + ", 1\n");
    double x = 0, y = 0;
    std::string message = "no fault";
    refused_from = 4096;
    try {
        xmath::input_numbers("x, y", {x, y});
    } catch (const xmath::fault& f) {
        refused_from = std::numeric_limits<std::size_t>::max();
        message = f.what();
    }
    refused_from = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(message, "Out of memory");
}

}  // namespace

// scalarlib's own program: the time of 1000 cosines of degrees against the
// time of 1000 table reads, each loop with its 1000 random angles.
#include <array>
#include <cstdint>

#include "elapsed.hpp"
#include "xmath/console.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;

constexpr float loops = 1000;

// The value of an iteration. Never read: volatile keeps the loops from
// being dropped.
volatile float v;

// A random angle in degrees, at least -100 and below 100.
float random_angle()
{
    return to_sgl(ext(random_unit()) * 200 + -100);
}

void body()
{
    clear_screen();
    seed_random(clock_seconds());

    // The cosines of the whole degrees -100 to 100, entry k + 100 for k.
    std::array<float, 201> table;
    for (std::int16_t k = -100; k <= 100; ++k) {
        const float d = k;
        table[k + 100] = cosdeg_sgl(d);
    }

    float t0 = clock_seconds();
    for (float i = 1; i <= loops; i = to_sgl(ext(i) + 1)) {
        const float a = random_angle();
        v = cosdeg_sgl(a);
    }
    t0 = elapsed_seconds(t0, clock_seconds());
    print_number(t0, ending::line);

    t0 = clock_seconds();
    for (float i = 1; i <= loops; i = to_sgl(ext(i) + 1)) {
        const float a = random_angle();
        const std::int16_t k = to_i16(a);
        v = table[k + 100];
    }
    t0 = elapsed_seconds(t0, clock_seconds());
    print_number(t0, ending::line);

    end_program();
}

}  // namespace

int main() { return xmath::run_program("scalarlib", "scalarlib", body); }

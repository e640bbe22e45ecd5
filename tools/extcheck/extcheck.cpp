// Compares the software extended type with the x87, bit for bit, over
// random operands drawn zone by zone where rounding goes wrong first: equal
// and far exponents, results near overflow and in the subnormal range,
// exact and near halfway cases, cancellation, and every pair of a list of
// special values (zeros, denormals, limits, infinities, not-a-numbers).
// Not-a-numbers are compared with their payloads.
//
// Usage: xmath_extcheck [cases per operation]   (default 100000000)
// The cases of an operation are shared among its random zones; the special
// pairs come on top. Prints cases and differences per operation and zone;
// exit status 1 when any result differs.
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "splitmix64.hpp"
#include "xmath/ext.hpp"
#include "xmath/soft80.hpp"

namespace {

using xmath::bits80;
using xmath::soft80;
using u64 = std::uint64_t;
using u128 = unsigned __int128;
using hard = xmath::ext;
static_assert(std::is_same_v<hard, long double>, "needs the x87 extended type");

constexpr int bias = 16383;
constexpr int max_field = 0x7ffe;  // of finite values
constexpr u64 integer_bit = u64(1) << 63;

hard to_hard(bits80 b)
{
    hard h = 0;
    std::memcpy(&h, &b.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&h) + 8, &b.sign_exponent, 2);
    return h;
}

bits80 of(hard h)
{
    bits80 b;
    std::memcpy(&b.significand, &h, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&h) + 8, 2);
    return b;
}

u128 key(bits80 b) { return u128(b.sign_exponent) << 64 | b.significand; }
u128 key(soft80 v) { return key(v.bits()); }
u128 key(hard h) { return key(of(h)); }
u128 key(double d) { return std::bit_cast<u64>(d); }
u128 key(float f) { return std::bit_cast<std::uint32_t>(f); }

xmath::splitmix64 rng(20240611);

// ---- operands ----

bits80 make(bool negative, int field, u64 significand)
{
    significand = field ? significand | integer_bit : significand & ~integer_bit;
    return {significand, std::uint16_t(negative << 15 | field)};
}

// Random, short (trailing zeros: exact results and ties), or next to a
// power of two.
u64 significand()
{
    switch (rng() % 4) {
    case 0:
        return rng() & ~u64(0) << rng.between(0, 63);
    case 1:
        return rng.coin() ? rng() >> rng.between(1, 63) : ~(rng() >> rng.between(1, 63));
    default:
        return rng();
    }
}

bits80 value(int lo, int hi) { return make(rng.coin(), rng.between(lo, hi), significand()); }
bits80 value(int field) { return value(field, field); }
int clamp_field(int f) { return f < 0 ? 0 : f > max_field ? max_field : f; }

std::vector<bits80> specials()
{
    std::vector<bits80> s;
    for (bool negative : {false, true}) {
        for (const auto& [field, significand] : std::initializer_list<std::pair<int, u64>>{
                 {0, 0},                                   // zero
                 {0, 1},                                   // smallest denormal
                 {0, integer_bit - 1},                     // largest denormal
                 {1, integer_bit},                         // smallest normal
                 {1, ~u64(0)},
                 {bias - 1, integer_bit},                  // 0.5
                 {bias, integer_bit},                      // 1
                 {bias, integer_bit | integer_bit >> 1},   // 1.5
                 {bias, ~u64(0)},
                 {bias + 62, ~u64(0)},                     // 2^63 - 0.5
                 {bias + 63, integer_bit},                 // 2^63
                 {max_field, integer_bit},
                 {max_field, ~u64(0)},                     // largest finite
                 {0x7fff, integer_bit},                    // infinity
                 {0x7fff, 0xc000000000000000},             // quiet not-a-numbers
                 {0x7fff, 0xc000000000000001},
                 {0x7fff, 0x8000000000000001},             // signalling
                 {0x7fff, 0xa000000000000000},
             })
            s.push_back({significand, std::uint16_t(negative << 15 | field)});
    }
    return s;
}

// ---- the comparison ----

struct outcome {
    u128 soft, hardware;
};

using pair = std::pair<bits80, bits80>;

struct zone {
    const char* name;
    std::function<pair()> draw;  // empty: every pair of specials
};

struct operation {
    const char* name;
    bool binary;
    std::function<outcome(bits80, bits80)> run;
    std::vector<zone> zones;
};

long total_differences = 0;

void print_bits(const char* label, u128 k)
{
    std::printf(" %s %04x:%016" PRIx64, label, unsigned(k >> 64), u64(k));
}

void check(const operation& op, long count)
{
    long random_zones = 0;
    for (const zone& z : op.zones)
        random_zones += bool(z.draw);
    const long per_zone = (count + random_zones - 1) / random_zones;
    static const std::vector<bits80> special = specials();

    for (const zone& z : op.zones) {
        std::vector<pair> fixed;
        if (!z.draw)
            for (bits80 a : special)
                for (bits80 b : op.binary ? special : std::vector<bits80>{a})
                    fixed.push_back({a, b});
        const long cases = z.draw ? per_zone : long(fixed.size());
        long differences = 0;
        for (long i = 0; i < cases; ++i) {
            const auto [a, b] = z.draw ? z.draw() : fixed[i];
            const outcome o = op.run(a, b);
            if (o.soft == o.hardware)
                continue;
            if (++differences <= 5) {
                std::printf("DIFFER %s [%s]", op.name, z.name);
                print_bits("a", key(a));
                if (op.binary)
                    print_bits("b", key(b));
                print_bits("soft", o.soft);
                print_bits("x87", o.hardware);
                std::printf("\n");
            }
        }
        std::printf("%-12s %-22s %11ld %11ld\n", op.name, z.name, cases, differences);
        std::fflush(stdout);
        total_differences += differences;
    }
}

// ---- zones ----

// Zones of a sum; the cancelling one takes the signs that make the
// operation subtract magnitudes.
std::vector<zone> sum_zones(bool subtract)
{
    return {
        {"equal exponents",
         [] {
             const int f = rng.between(0, max_field);
             return pair{value(f), value(f)};
         }},
        {"far exponents",
         [] {
             const int f = rng.between(1, max_field);
             const int d = rng.coin() ? rng.between(60, 70) : rng.between(2, 200);
             const bits80 a = value(f), b = value(clamp_field(f - d));
             return rng.coin() ? pair{a, b} : pair{b, a};
         }},
        {"near overflow",
         [] { return pair{value(max_field - 2, max_field), value(max_field - 70, max_field)}; }},
        {"subnormal range", [] { return pair{value(0, 66), value(0, 66)}; }},
        {"halfway",
         [] {
             // b's last bit is worth half a unit of a's last place.
             const int f = rng.between(1, max_field), d = rng.between(1, 64);
             const bits80 a = value(f);
             const int last = d - 1;
             const u64 sb = (rng() | u64(1) << last) & ~u64(0) << last;
             const bits80 b = make(rng.coin(), clamp_field(f - d), sb);
             return rng.coin() ? pair{a, b} : pair{b, a};
         }},
        {"cancellation",
         [subtract] {
             const int f = rng.between(1, max_field);
             const bits80 a = value(f);
             const u64 delta = rng() >> rng.between(0, 63) >> 1;  // 0 to 63 bits
             const u64 sb = rng.coin() ? a.significand + delta : a.significand - delta;
             bits80 b = make(subtract == bool(a.sign_exponent >> 15),
                             clamp_field(f + rng.between(-1, 1)), sb);
             return pair{a, b};
         }},
        {"specials", {}},
    };
}

// Result exponent fields of a product or quotient.
bits80 partner_for_product(bits80 a, int result_field)
{
    return value(clamp_field(result_field + bias - (a.sign_exponent & 0x7fff)));
}

bits80 partner_for_quotient(bits80 a, int result_field)
{
    return value(clamp_field((a.sign_exponent & 0x7fff) - result_field + bias));
}

// A significand of `length` bits, odd, shifted up to the integer bit.
u64 odd_significand(int length)
{
    const u64 m = (rng() | 1 | u64(1) << (length - 1)) & (~u64(0) >> (64 - length));
    return m << (64 - length);
}

// The zones of a product or quotient by the exponent field of its result,
// the partner drawn to give it; a is sometimes a denormal.
std::vector<zone> result_zones(bits80 (*partner)(bits80, int))
{
    const auto zone_of = [partner](int lo, int hi) {
        return [=] {
            const bits80 a = value(rng.coin() ? rng.between(0, 3) : rng.between(0, max_field));
            return pair{a, partner(a, rng.between(lo, hi))};
        };
    };
    return {
        {"normal range", zone_of(1, max_field)},
        {"near overflow", zone_of(max_field - 1, max_field + 1)},
        {"subnormal range", zone_of(-70, 2)},
    };
}

std::vector<zone> product_zones()
{
    std::vector<zone> zones = result_zones(partner_for_product);
    zones.insert(zones.end(), {
        {"halfway",
         [] {
             // Odd significands of 65 bits together: their product is a tie
             // in the normal range, and often in the subnormal one too.
             const int la = rng.between(1, 64), lb = 65 - la + rng.between(-1, 1);
             const int f = rng.between(1, max_field);
             const bits80 a = make(rng.coin(), f, odd_significand(la));
             const int r = rng.coin() ? rng.between(1, max_field) : rng.between(-66, 1);
             bits80 b = partner_for_product(a, r);
             b = make(rng.coin(), b.sign_exponent & 0x7fff, odd_significand(lb < 1 ? 1 : lb > 64 ? 64 : lb));
             return pair{a, b};
         }},
        {"specials", {}},
    });
    return zones;
}

std::vector<zone> quotient_zones()
{
    std::vector<zone> zones = result_zones(partner_for_quotient);
    zones.insert(zones.end(), {
        {"near halfway",
         [] {
             // a = b (c + 1/2) to the last bit, give or take two: the
             // quotient lies within a few 2^-64 units of a tie.
             const u64 sb = rng() | integer_bit, c = rng() | integer_bit;
             const u128 p = u128(sb) * c + (sb >> 1);
             const u64 sa = u64(p >> (p >> 127 ? 64 : 63)) + rng.between(-2, 2);
             const int f = rng.between(1, max_field);
             const int r = rng.coin() ? rng.between(1, max_field) : rng.between(-66, 1);
             const bits80 a = make(rng.coin(), f, sa);
             const bits80 b = partner_for_quotient(a, r);
             return pair{a, make(rng.coin(), b.sign_exponent & 0x7fff, sb)};
         }},
        {"exact quotients",
         [] {
             const int lb = rng.between(1, 63);
             const u64 sb = odd_significand(lb) >> (64 - lb), c = odd_significand(64 - lb) >> lb;
             const int f = rng.between(1, max_field);
             const bits80 a = make(rng.coin(), f, (sb * c) << std::countl_zero(sb * c));
             const bits80 b = partner_for_quotient(a, rng.between(-66, max_field));
             return pair{a, make(rng.coin(), b.sign_exponent & 0x7fff, sb << (64 - lb))};
         }},
        {"specials", {}},
    });
    return zones;
}

std::vector<zone> root_zones()
{
    return {
        {"normal range", [] { return pair{value(1, max_field), {}}; }},
        {"denormal operands", [] { return pair{value(0, 1), {}}; }},
        {"near halfway",
         [] {
             // n = s^2 + s lies just below the tie (s + 1/2)^2; its top 64
             // bits, give or take two, with the exponent's parity that
             // makes s the root's significand.
             const u64 s = rng() | integer_bit;
             const u128 n = u128(s) * s + s;
             const bool high = n >> 127;
             const u64 m = u64(n >> (high ? 64 : 63)) + rng.between(-2, 2);
             int f = rng.between(1, max_field - 1);
             if ((f % 2 == 0) != high)
                 ++f;
             return pair{make(rng.coin() && rng.coin(), f, m), {}};
         }},
        {"exact squares",
         [] {
             const int length = rng.between(1, 32);
             const u64 s = odd_significand(length) >> (64 - length);
             return pair{make(false, rng.between(1, max_field), (s * s) << std::countl_zero(s * s)), {}};
         }},
        {"specials", {}},
    };
}

// Zones of a store to a binary format whose smallest normal exponent has
// the extended field min_field and whose significand drops `dropped` bits.
std::vector<zone> store_zones(int min_field, int max_field_of, int dropped)
{
    return {
        {"normal range", [=] { return pair{value(min_field, max_field_of), {}}; }},
        {"near overflow",
         [=] {
             const u64 m = rng.coin() ? ~(rng() >> rng.between(dropped - 2, 63)) : rng();
             return pair{make(rng.coin(), max_field_of + rng.between(0, 1), m), {}};
         }},
        {"subnormal range", [=] { return pair{value(min_field - dropped - 67, min_field), {}}; }},
        {"halfway",
         [=] {
             // The bits below the kept ones are exactly one half, at the
             // precision of a normal or a subnormal result.
             const int f = rng.coin() ? rng.between(min_field, max_field_of)
                                      : rng.between(min_field + dropped - 63, min_field - 1);
             const int below = dropped + (f < min_field ? min_field - f : 0);
             const u64 m = (rng() & ~u64(0) << below) | u64(1) << (below - 1);
             return pair{make(rng.coin(), f, m), {}};
         }},
        {"whole range", [] { return pair{value(0, max_field), {}}; }},
        {"specials", {}},
    };
}

std::vector<zone> integer_store_zones()
{
    return {
        {"in range", [] { return pair{value(bias - 2, bias + 62), {}}; }},
        {"halfway",
         [] {
             const int f = rng.between(bias, bias + 62);
             const int point = 63 - (f - bias);  // bits below the integer point
             const u64 m = (rng() & ~u64(0) << point) | u64(1) << (point - 1);
             return pair{make(rng.coin(), f, m), {}};
         }},
        {"near the limits",
         [] {
             const u64 m = rng.coin() ? ~(rng() >> rng.between(1, 63)) : integer_bit | rng() >> rng.between(1, 63);
             return pair{make(rng.coin(), rng.between(bias + 62, bias + 64), m), {}};
         }},
        {"specials", {}},
    };
}

// Loads of the raw bits of another type, drawn into the significand.
std::vector<zone> load_zones(u64 mask, u64 exponent_mask)
{
    return {
        {"all bit patterns", [=] { return pair{bits80{rng() & mask, 0}, {}}; }},
        {"subnormals and specials",
         [=] {
             u64 u = rng() & mask & ~exponent_mask;
             if (rng.coin())
                 u |= exponent_mask;
             return pair{bits80{u, 0}, {}};
         }},
    };
}

std::vector<zone> integer_zones(u64 mask)
{
    return {{"all lengths", [=] { return pair{bits80{(rng() >> rng.between(0, 63)) & mask, 0}, {}}; }},
            {"all bit patterns", [=] { return pair{bits80{rng() & mask, 0}, {}}; }}};
}

// The relations ==, !=, <, <=, >, >= as six bits.
template <class T>
u128 relations(T a, T b)
{
    return (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5;
}

soft80 soft(bits80 b) { return b; }

template <class T>
outcome loaded(T v)
{
    return {key(soft80(v)), key(hard(v))};
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000000;
    const std::vector<operation> operations = {
        {"add", true, [](bits80 a, bits80 b) { return outcome{key(soft(a) + soft(b)), key(to_hard(a) + to_hard(b))}; }, sum_zones(false)},
        {"subtract", true, [](bits80 a, bits80 b) { return outcome{key(soft(a) - soft(b)), key(to_hard(a) - to_hard(b))}; }, sum_zones(true)},
        {"multiply", true, [](bits80 a, bits80 b) { return outcome{key(soft(a) * soft(b)), key(to_hard(a) * to_hard(b))}; }, product_zones()},
        {"divide", true, [](bits80 a, bits80 b) { return outcome{key(soft(a) / soft(b)), key(to_hard(a) / to_hard(b))}; }, quotient_zones()},
        {"sqrt", false, [](bits80 a, bits80) { return outcome{key(sqrt(soft(a))), key(sqrtl(to_hard(a)))}; }, root_zones()},
        {"compare", true, [](bits80 a, bits80 b) { return outcome{relations(soft(a), soft(b)), relations(to_hard(a), to_hard(b))}; }, sum_zones(true)},
        {"to double", false, [](bits80 a, bits80) { return outcome{key(double(soft(a))), key(double(to_hard(a)))}; }, store_zones(bias - 1022, bias + 1023, 11)},
        {"to float", false, [](bits80 a, bits80) { return outcome{key(float(soft(a))), key(float(to_hard(a)))}; }, store_zones(bias - 126, bias + 127, 40)},
        {"store int64", false, [](bits80 a, bits80) { return outcome{u64(store_int64(soft(a))), u64(xmath::nearest_int64(to_hard(a)))}; }, integer_store_zones()},
        {"trunc", false, [](bits80 a, bits80) { return outcome{key(trunc(soft(a))), key(truncl(to_hard(a)))}; }, integer_store_zones()},
        {"from double", false, [](bits80 a, bits80) { return loaded(std::bit_cast<double>(a.significand)); }, load_zones(~u64(0), u64(0x7ff) << 52)},
        {"from float", false, [](bits80 a, bits80) { return loaded(std::bit_cast<float>(std::uint32_t(a.significand))); }, load_zones(0xffffffff, 0x7f800000)},
        {"from int64", false, [](bits80 a, bits80) { return loaded(std::int64_t(a.significand)); }, integer_zones(~u64(0))},
        {"from uint64", false, [](bits80 a, bits80) { return loaded(a.significand); }, integer_zones(~u64(0))},
        {"from int32", false, [](bits80 a, bits80) { return loaded(std::int32_t(a.significand)); }, integer_zones(0xffffffff)},
    };
    std::printf("%-12s %-22s %11s %11s\n", "operation", "zone", "cases", "differences");
    for (const operation& op : operations)
        check(op, count);
    std::printf("%ld differences\n", total_differences);
    return total_differences ? 1 : 0;
}

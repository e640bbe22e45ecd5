// 256-bit floating-point arithmetic of the accurate phases (see mp.hpp).
#include "mp.hpp"

#include "round.hpp"

namespace xmath::crmath::detail {
namespace {

constexpr mp zero_mp = {{0, 0, 0, 0}, 0, false};

// Shifts the n-limb number left by k bits (0 <= k < 64 * n), in place.
void shift_left(u64* w, int n, int k)
{
    const int q = k >> 6, r = k & 63;
    for (int i = n - 1; i >= 0; --i) {
        const int j = i - q;
        u64 v = j >= 0 ? w[j] << r : 0;
        if (r != 0 && j - 1 >= 0)
            v |= w[j - 1] >> (64 - r);
        w[i] = v;
    }
}

// Shifts right by k bits (k >= 0), discarding what falls off the end.
void shift_right(u64* w, int n, int k)
{
    const int q = k >> 6, r = k & 63;
    for (int i = 0; i < n; ++i) {
        const int j = i + q;
        u64 v = j < n ? w[j] >> r : 0;
        if (r != 0 && j + 1 < n)
            v |= w[j + 1] << (64 - r);
        w[i] = v;
    }
}

int leading_zeros(const u64* w, int n)
{
    for (int i = n - 1; i >= 0; --i)
        if (w[i] != 0)
            return (n - 1 - i) * 64 + __builtin_clzll(w[i]);
    return 64 * n;
}

int cmp_mag(const u64* a, const u64* b, int n)
{
    for (int i = n - 1; i >= 0; --i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// The n-limb integer (n >= 4) as an mp of value w * 2^k, truncated.
mp normalise(const u64* w, int n, int k, bool neg)
{
    u64 t[8];
    for (int i = 0; i < n; ++i)
        t[i] = w[i];
    const int z = leading_zeros(t, n);
    if (z == 64 * n)
        return zero_mp;
    shift_left(t, n, z);
    mp r;
    for (int i = 0; i < 4; ++i)
        r.w[i] = t[n - 4 + i];
    r.e = k + 64 * n - 1 - z;
    r.neg = neg;
    return r;
}

}  // namespace

mp mp_from(u64 v, int k)
{
    const u64 w[4] = {0, 0, 0, v};
    return normalise(w, 4, k - 192, false);
}

mp mp_from(double d)
{
    const u64 b = as_bits(d);
    const int be = int(b >> 52 & 0x7ff);
    const u64 m = (b & ((u64(1) << 52) - 1)) | (be != 0 ? u64(1) << 52 : 0);
    mp r = mp_from(m, (be != 0 ? be : 1) - 1075);
    r.neg = b >> 63;
    return r;
}

mp mp_from(dd d) { return add(mp_from(d.hi), mp_from(d.lo)); }

mp mp_from(const unpacked& x)
{
    return {{0, 0, 0, x.m}, x.e, x.neg};
}

mp add(const mp& a, const mp& b)
{
    if (is_zero(a))
        return b;
    if (is_zero(b))
        return a;
    const mp* x = &a;
    const mp* y = &b;
    if (b.e > a.e || (b.e == a.e && cmp_mag(b.w, a.w, 4) > 0)) {
        x = &b;
        y = &a;
    }
    const long d = long(x->e) - y->e;
    if (d >= 320)
        return *x;
    // Five limbs: a guard limb below the larger operand's four.
    u64 xs[5] = {0, x->w[0], x->w[1], x->w[2], x->w[3]};
    u64 ys[5] = {0, y->w[0], y->w[1], y->w[2], y->w[3]};
    shift_right(ys, 5, int(d));
    u64 r[6];
    if (x->neg == y->neg) {
        u64 carry = 0;
        for (int i = 0; i < 5; ++i) {
            const u128 s = u128(xs[i]) + ys[i] + carry;
            r[i] = u64(s);
            carry = u64(s >> 64);
        }
        r[5] = carry;
    } else {
        u64 borrow = 0;
        for (int i = 0; i < 5; ++i) {
            const u128 s = u128(xs[i]) - ys[i] - borrow;
            r[i] = u64(s);
            borrow = u64(s >> 64) & 1;
        }
        r[5] = 0;
    }
    // r holds |x| +- |y| in units of 2^(x.e - 255 - 64).
    return normalise(r, 6, x->e - 319, x->neg);
}

mp sub(const mp& a, const mp& b) { return add(a, neg(b)); }

mp mul(const mp& a, const mp& b)
{
    if (is_zero(a) || is_zero(b))
        return zero_mp;
    u64 p[8] = {};
    for (int i = 0; i < 4; ++i) {
        u64 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u128 t = u128(a.w[i]) * b.w[j] + p[i + j] + carry;
            p[i + j] = u64(t);
            carry = u64(t >> 64);
        }
        p[i + 4] = carry;
    }
    // The product's leading bit is bit 511 or 510.
    return normalise(p, 8, a.e + b.e - 510, a.neg != b.neg);
}

mp sqr(const mp& a) { return mul(a, a); }

mp div(const mp& a, const mp& b)
{
    // y ~ 1/b by Newton's iteration y += y (1 - b y) from a double estimate
    // (53 bits, then 106, 212 and the full width), then the quotient with
    // one correction: q = a y, q += y (a - b q).
    mp bn = b;
    bn.neg = false;
    const int be = bn.e;
    bn.e = 0;   // 1 <= bn < 2
    mp y = mp_from(1.0 / to_double(bn));
    const mp one = mp_from(u64(1));
    for (int i = 0; i < 3; ++i)
        y = add(y, mul(y, sub(one, mul(bn, y))));
    y.e -= be;
    y.neg = b.neg;
    const mp q = mul(a, y);
    return add(q, mul(y, sub(a, mul(b, q))));
}

int cmp_abs(const mp& a, const mp& b)
{
    if (is_zero(a) || is_zero(b))
        return int(!is_zero(a)) - int(!is_zero(b));
    if (a.e != b.e)
        return a.e < b.e ? -1 : 1;
    return cmp_mag(a.w, b.w, 4);
}

double to_double(const mp& a)
{
    if (is_zero(a) || a.e < -1022)
        return a.neg ? -0.0 : 0.0;
    if (a.e > 1023)
        return a.neg ? -1.0 / 0.0 : 1.0 / 0.0;
    const double m = double(a.w[3] >> 11) * pow2(-52);   // 1 <= m < 2, exact
    return (a.neg ? -m : m) * pow2(a.e);
}

bool round80_units(const mp& a, u64 err, bits80& out)
{
    return round80_units(a.neg, a.e, a.w, 4, err, out);
}

bool round80(const mp& a, int rel_bits, bits80& out)
{
    // |a - v| < 2^-r |v| < 2^(256 - r) (1 + 2^(1 - r)) units, a below 2^256.
    return round80_units(a, (u64(1) << (256 - rel_bits)) + 1, out);
}

}  // namespace xmath::crmath::detail

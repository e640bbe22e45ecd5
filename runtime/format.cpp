// The free format of print_number and the pictures of print_using.
//
// Both round half up on the exact decimal value of the binary number, so a
// single 1048576.5 prints 1048577 where printf's ties-to-even would not.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "xmath/console.hpp"
#include "xmath/fault.hpp"

namespace xmath {
namespace {

// A non-negative value as 0.digits x 10^point; no digits is zero.
struct decimal {
    std::string digits;
    int point = 0;
};

// The exact decimal expansion of |v|. Every finite double has at most 767
// significant decimal digits, and the C library prints them exactly.
decimal exact(double v)
{
    decimal d;
    if (v == 0)
        return d;
    char buf[1024];
    const int n = std::snprintf(buf, sizeof buf, "%.800e", std::fabs(v));
    const std::string_view s(buf, n);
    const std::size_t e = s.find('e');
    d.digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.point = std::atoi(buf + e + 1) + 1;
    return d;
}

// Keeps the first n digits (n may be zero or negative), rounding half up.
void round_half_up(decimal& d, int n)
{
    if (n >= int(d.digits.size()))
        return;
    const bool up = n >= 0 && d.digits[n] >= '5';
    d.digits.resize(n > 0 ? n : 0);
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty())
        d.point = 0;
}

// d.ddd, the letter, the exponent's sign and at least two digits.
std::string exponent_form(const decimal& d, char letter)
{
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1)
        s += '.' + d.digits.substr(1);
    const int e = d.point - 1;
    const std::string digits = std::to_string(std::abs(e));
    return s + letter + (e < 0 ? '-' : '+') + (digits.size() < 2 ? "0" : "") + digits;
}

// Rounded to the precision's significant digits: 7 with "E" for singles,
// 16 with "D" for doubles.
decimal significant(double v, bool single)
{
    if (!std::isfinite(v))
        throw fault(fault_kind::overflow);
    decimal d = exact(v);
    round_half_up(d, single ? 7 : 16);
    return d;
}

std::string free_form(double v, bool single)
{
    const int n = single ? 7 : 16;
    const decimal d = significant(v, single);
    const std::string sign = v < 0 ? "-" : " ";
    if (d.digits.empty())
        return " 0";
    const int k = int(d.digits.size());
    const int p = d.point;
    if (p > n || k - p > n)
        return sign + exponent_form(d, single ? 'E' : 'D');
    if (p >= k)
        return sign + d.digits + std::string(p - k, '0');
    if (p <= 0)
        return sign + '.' + std::string(-p, '0') + d.digits;
    return sign + d.digits.substr(0, p) + '.' + d.digits.substr(p);
}

// A numeric field of the picture: a run of "#" with at most one ".". A "."
// belongs to a field only when a "#" follows it, so a full stop after a
// field stays text (it prints the same either way).
struct field {
    std::size_t begin = std::string_view::npos;
    std::size_t end = 0;
    int integer = 0;    // positions before the point
    int decimals = 0;
    bool point = false;
};

bool starts_field(std::string_view p, std::size_t i)
{
    return p[i] == '#' || (p[i] == '.' && i + 1 < p.size() && p[i + 1] == '#');
}

field next_field(std::string_view p, std::size_t from)
{
    field f;
    std::size_t i = from;
    while (i < p.size() && !starts_field(p, i))
        ++i;
    if (i == p.size())
        return f;
    f.begin = i;
    for (; i < p.size(); ++i) {
        if (p[i] == '#') {
            ++(f.point ? f.decimals : f.integer);
        } else if (p[i] == '.' && !f.point && i + 1 < p.size() && p[i + 1] == '#') {
            f.point = true;
        } else {
            break;
        }
    }
    f.end = i;
    return f;
}

// One value through one field. A value more than four positions too wide
// is written as "%" and the free format's exponent form at the value's
// precision, its sign only when negative ("%1.234568E+08").
std::string render(const field& f, using_value u)
{
    const bool neg = u.value < 0;
    decimal d = exact(u.value);
    round_half_up(d, d.point + f.decimals);

    const int k = int(d.digits.size());
    std::string integer;
    for (int i = 0; i < d.point; ++i)
        integer += i < k ? d.digits[i] : '0';
    std::string fraction;
    for (int j = 0; j < f.decimals; ++j) {
        const int i = d.point + j;
        fraction += i >= 0 && i < k ? d.digits[i] : '0';
    }

    // A field without decimals needs its "0" even where it does not fit.
    int used = int(neg) + int(integer.size());
    if (integer.empty() && (used < f.integer || f.decimals == 0)) {
        integer = "0";
        ++used;
    }
    std::string body = (neg ? "-" : "") + integer;
    if (f.point)
        body += '.' + fraction;
    if (used - f.integer > 4) {
        const decimal s = significant(u.value, u.single);
        return std::string("%") + (neg ? "-" : "") + exponent_form(s, u.single ? 'E' : 'D');
    }
    if (used > f.integer)
        return '%' + body;
    return std::string(f.integer - used, ' ') + body;
}

}  // namespace

std::string free_format(float value) { return free_form(value, true); }
std::string free_format(double value) { return free_form(value, false); }

// Each value takes the next field; past the last field the picture starts
// again and the output runs on. After the last value the text up to the
// next field is written.
std::string picture_format(std::string_view picture, std::initializer_list<using_value> values)
{
    std::string out;
    std::size_t pos = 0;
    for (const using_value& u : values) {
        if (!std::isfinite(u.value))
            throw fault(fault_kind::overflow);
        field f = next_field(picture, pos);
        if (f.begin == std::string_view::npos) {
            out += picture.substr(pos);
            pos = 0;
            f = next_field(picture, 0);
            // A picture without a field has nowhere to put the value.
            if (f.begin == std::string_view::npos)
                throw fault(fault_kind::illegal_function_call);
        }
        out += picture.substr(pos, f.begin - pos);
        out += render(f, u);
        pos = f.end;
    }
    const field f = next_field(picture, pos);
    out += picture.substr(pos, f.begin == std::string_view::npos ? f.begin : f.begin - pos);
    return out;
}

}  // namespace xmath

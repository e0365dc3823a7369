// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soft_functions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "bit_cast.h"
#include "double_double.h"
#include "extended_encoding.h"

namespace portcalc::calc {
namespace {

using encoding::Leading;
using encoding::U128;

constexpr U128 Join(std::uint64_t high, std::uint64_t low) { return (U128(high) << 64) | low; }

// A wide binary number: mantissa × 2^(exponent − 127), the mantissa's top
// bit set (or the mantissa zero for 0).
struct Wide {
    bool negative = false;
    int exponent = 0;
    U128 mantissa = 0;
};

Wide Normalized(bool negative, int exponent, U128 m)
{
    if (m == 0) {
        return {};
    }
    const int shift = 127 - Leading(m);
    return {negative, exponent - shift, m << shift};
}

// The top 128 bits of a 256-bit product.
U128 MulHigh(U128 a, U128 b)
{
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const U128 low = U128(a0) * b0;
    const U128 cross1 = U128(a1) * b0;
    const U128 cross0 = U128(a0) * b1;
    const U128 middle = (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross0);
    return U128(a1) * b1 + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
}

Wide Multiply(const Wide& a, const Wide& b)
{
    if (a.mantissa == 0 || b.mantissa == 0) {
        return {};
    }
    return Normalized(a.negative != b.negative, a.exponent + b.exponent + 1, MulHigh(a.mantissa, b.mantissa));
}

Wide Add(Wide a, Wide b)
{
    if (a.mantissa == 0) {
        return b;
    }
    if (b.mantissa == 0) {
        return a;
    }
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.mantissa < b.mantissa)) {
        std::swap(a, b);
    }
    const int shift = a.exponent - b.exponent;
    if (shift >= 127) {
        return a;
    }
    // One bit of headroom for the carry.
    const U128 x = a.mantissa >> 1;
    const U128 y = (b.mantissa >> 1) >> shift;
    return Normalized(a.negative, a.exponent + 1, a.negative == b.negative ? x + y : x - y);
}

Wide FromDouble(double d)
{
    // From the bits: frexp and ldexp cost more than all the rest here.
    const auto bits = bit_cast<std::uint64_t>(d);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {  // zero or subnormal: fraction × 2^-1074
        return fraction == 0 ? Wide{} : Normalized(negative, 127 - 1074, U128(fraction));
    }
    return Normalized(negative, biased - 1075 + 127, U128(fraction | (std::uint64_t{1} << 52)));
}

// 2^e exactly, where it is a normal double.
double PowerOfTwo(int e)
{
    if (e < -1022 || e > 1023) {
        return std::ldexp(1.0, e);
    }
    return bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// v × 2^e with one rounding at most (none while the result is normal).
double Scaled(double v, int e)
{
    const double p = PowerOfTwo(e);
    const double r = v * p;
    // Beyond the normal range the product may round twice; ldexp rounds once.
    return (e < -1022 || e > 1023 || std::fabs(r) < 0x1p-1022 || std::isinf(r)) ? std::ldexp(v, e) : r;
}

double ToDouble(const Wide& w)
{
    if (w.mantissa == 0) {
        return 0;
    }
    const double top = Scaled(static_cast<double>(static_cast<std::uint64_t>(w.mantissa >> 64)), w.exponent - 63);
    return w.negative ? -top : top;
}

Extended ToExtended(const Wide& w)
{
    if (w.mantissa == 0) {
        return {0, static_cast<std::uint16_t>(w.negative ? encoding::kSignBit : 0)};
    }
    return FromWide(w.negative, w.exponent, static_cast<std::uint64_t>(w.mantissa >> 64),
                    static_cast<std::uint64_t>(w.mantissa));
}

// 2/π, the bits after the binary point, and π/2 as a wide number.
constexpr std::array<std::uint64_t, 6> kTwoOverPi = {0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041,
                                                     0xFE5163ABDEBBC561, 0xB7246E3A424DD2E0, 0x06492EEA09D1921C};
constexpr Wide kHalfPi{false, 0, Join(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)};
constexpr Wide kPi{false, 1, Join(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)};

// Fixed point with 127 bits after the binary point: 1 is 2^127.
constexpr U128 kOne = U128(1) << 127;
U128 MulFixed(U128 a, U128 b) { return MulHigh(a, b) << 1; }

// 1/n! in that fixed point, n = 0 … 34.
const std::array<U128, 35>& InverseFactorials()
{
    static const std::array<U128, 35> table = [] {
        std::array<U128, 35> t{};
        U128 factorial = 1;
        for (unsigned n = 0; n < t.size(); ++n) {
            if (n > 1) {
                factorial *= n;
            }
            t[n] = kOne / factorial;
        }
        return t;
    }();
    return table;
}

// x = q·π/2 + r with |r| ≤ π/4, for 0 < |x|: x's magnitude times 2/π, to
// 448 bits, rounded to the nearest whole quarter turn.
struct Reduced {
    unsigned quadrant;
    Wide r;
};

Reduced Reduce(const Wide& x)
{
    if (x.exponent < -1) {  // below π/4 already
        return {0, x};
    }
    // |x| = mantissa × 2^(exponent − 127) with exponent ≤ 53: the product
    // mantissa × 2/π (two limbs times six) in eight limbs, most significant first.
    std::array<std::uint64_t, 8> product{};
    const std::uint64_t m[2] = {static_cast<std::uint64_t>(x.mantissa >> 64), static_cast<std::uint64_t>(x.mantissa)};
    for (int i = 1; i >= 0; --i) {
        U128 carry = 0;
        for (int j = 5; j >= 0; --j) {
            const std::size_t at = static_cast<std::size_t>(i + j + 1);
            const U128 sum = U128(m[i]) * kTwoOverPi[static_cast<std::size_t>(j)] + product[at] + carry;
            product[at] = static_cast<std::uint64_t>(sum);
            carry = sum >> 64;
        }
        product[static_cast<std::size_t>(i)] += static_cast<std::uint64_t>(carry);
    }
    // The product's binary point lies after bit 128 − (exponent + 1) from
    // the top, i.e. the whole part is the top exponent + 1 bits.
    const int whole = x.exponent + 1;  // 0 … 54 bits
    // Shift left by `whole` so the fraction starts at the top of limb 0.
    std::uint64_t integer = 0;
    std::array<std::uint64_t, 8> fraction = product;
    if (whole > 0) {
        const auto k = static_cast<unsigned>(whole);
        integer = fraction[0] >> (64 - k);
        for (std::size_t i = 0; i < fraction.size(); ++i) {
            fraction[i] = (fraction[i] << k) | (i + 1 < fraction.size() ? fraction[i + 1] >> (64 - k) : 0);
        }
    }
    bool negative = false;
    if ((fraction[0] >> 63) != 0) {  // half a turn or more: to the next quarter, from below
        ++integer;
        negative = true;
        std::uint64_t borrow = 0;
        for (std::size_t i = fraction.size(); i-- > 0;) {
            const std::uint64_t v = fraction[i];
            fraction[i] = 0 - v - borrow;
            borrow = (v != 0 || borrow != 0) ? 1 : 0;
        }
    }
    // The first 128 significant bits of the fraction.
    std::size_t first = 0;
    while (first < fraction.size() && fraction[first] == 0) {
        ++first;
    }
    if (first + 1 >= fraction.size()) {
        return {static_cast<unsigned>(integer & 3), {}};
    }
    const int lead = std::countl_zero(fraction[first]);
    U128 f = Join(fraction[first], fraction[first + 1]);
    if (lead > 0) {
        f = (f << lead) | (first + 2 < fraction.size() ? fraction[first + 2] >> (64 - lead) : 0);
    }
    const Wide turn{negative, -1 - lead - static_cast<int>(first) * 64, f};
    const Wide r = Multiply(turn, kHalfPi);
    return {static_cast<unsigned>(integer & 3), r};
}

struct CosSinWide {
    Wide cos;
    Wide sin;
};

// cos r and sin r for |r| ≤ π/4 by their series, 127 bits after the point;
// the sine as r times a factor near 1, so a small r keeps its digits.
CosSinWide Around(const Wide& r)
{
    const auto& inverse = InverseFactorials();
    const Wide square = Multiply(r, r);
    // r² < 1: its fixed-point value is the mantissa shifted right by −exponent.
    const int shift = -square.exponent;
    const U128 z = square.mantissa == 0 || shift >= 128 ? 0 : square.mantissa >> shift;
    U128 s = inverse[33];
    for (int n = 31; n >= 1; n -= 2) {
        s = inverse[static_cast<std::size_t>(n)] - MulFixed(z, s);
    }
    U128 c = inverse[34];
    for (int n = 32; n >= 0; n -= 2) {
        c = inverse[static_cast<std::size_t>(n)] - MulFixed(z, c);
    }
    return {Normalized(false, 0, c), Multiply(r, Normalized(false, 0, s))};
}

// The same to about 62 bits, in 64-bit fixed point with 63 bits after the
// point: enough for a double (a result within 2^-8 of a unit in the last
// place of a tie may round the other way), at a fraction of the cost. Only
// integer arithmetic, so the same bits on every processor.
CosSinWide AroundForDouble(const Wide& r)
{
    constexpr std::uint64_t kOne63 = std::uint64_t{1} << 63;
    // 1/n! for n = 0 … 20 (20! is the last factorial a 64-bit integer holds;
    // the terms beyond fall below 2^-68 for |r| ≤ π/4).
    static const std::array<std::uint64_t, 21> inverse = [] {
        std::array<std::uint64_t, 21> t{};
        std::uint64_t factorial = 1;
        for (std::size_t n = 0; n < t.size(); ++n) {
            if (n > 1) {
                factorial *= static_cast<std::uint64_t>(n);
            }
            t[n] = kOne63 / factorial;
        }
        return t;
    }();
    auto mul = [](std::uint64_t a, std::uint64_t b) { return static_cast<std::uint64_t>((U128(a) * b) >> 63); };
    const Wide square = Multiply(r, r);
    const int shift = -square.exponent;
    // r² < 1 in the wide fixed point (1 is 2^127), cut to 63 bits after the point.
    const auto z63 = static_cast<std::uint64_t>(square.mantissa == 0 || shift >= 128 ? 0 : (square.mantissa >> shift) >> 64);
    std::uint64_t s = inverse[19];
    for (int n = 17; n >= 1; n -= 2) {
        s = inverse[static_cast<std::size_t>(n)] - mul(z63, s);
    }
    std::uint64_t c = inverse[20];
    for (int n = 18; n >= 0; n -= 2) {
        c = inverse[static_cast<std::size_t>(n)] - mul(z63, c);
    }
    return {Normalized(false, 0, U128(c) << 64), Multiply(r, Normalized(false, 0, U128(s) << 64))};
}

CosSinWide CosSinOf(const Wide& x, bool forDouble = false)
{
    if (x.mantissa == 0) {
        return {Normalized(false, 0, kOne), x};
    }
    const Reduced reduced = Reduce({false, x.exponent, x.mantissa});
    const CosSinWide near = forDouble ? AroundForDouble(reduced.r) : Around(reduced.r);
    const Wide& c = near.cos;
    const Wide& s = near.sin;
    auto negated = [](Wide w) {
        w.negative = !w.negative;
        return w;
    };
    CosSinWide result;
    switch (reduced.quadrant) {
    case 0: result = {c, s}; break;
    case 1: result = {negated(s), c}; break;
    case 2: result = {negated(c), negated(s)}; break;
    default: result = {s, negated(c)}; break;
    }
    if (x.negative) {
        result.sin = negated(result.sin);
    }
    return result;
}

Wide FromExtended(Extended x)
{
    bool negative = false;
    int exponent = 0;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (!ToWide(x, negative, exponent, high, low)) {
        return {};
    }
    return {negative, exponent, Join(high, low)};
}

Wide Negated(Wide w)
{
    w.negative = !w.negative;
    return w;
}

}  // namespace

Extended SoftAtan2(Extended y, Extended x)
{
    const Wide wy = FromExtended(y);
    const Wide wx = FromExtended(x);
    ExtendedStatus ignored;
    Wide theta = FromDouble(std::atan2(ToDouble(y, ignored), ToDouble(x, ignored)));
    // Newton's steps on y·cos θ − x·sin θ = 0.
    for (int step = 0; step < 3; ++step) {
        const CosSinWide cs = CosSinOf(theta);
        const Wide f = Add(Multiply(wy, cs.cos), Negated(Multiply(wx, cs.sin)));
        const Wide slope = Add(Multiply(wx, cs.cos), Multiply(wy, cs.sin));
        theta = Add(theta, FromDouble(ToDouble(f) / ToDouble(slope)));
    }
    return ToExtended(theta);
}

Extended SoftAcosAsX87(double x)
{
    ExtendedStatus ignored;
    const Extended one = FromInt(1);
    const Extended e = FromDouble(x, ignored);
    Extended y = Sqrt(Mul(Sub(one, e, ignored), Add(one, e, ignored), ignored), ignored);
    y.signExponent &= encoding::kExponentBits;
    return SoftAtan2(y, e);
}

ExtendedCosSin SoftCosSin(double x)
{
    if (x == 0) {
        return {FromInt(1), {0, static_cast<std::uint16_t>(std::signbit(x) ? encoding::kSignBit : 0)}};
    }
    const CosSinWide both = CosSinOf(FromDouble(x));
    return {ToExtended(both.cos), ToExtended(both.sin)};
}

namespace {

// Rounded once to nearest-even on 53 bits (normal results only: the callers
// answer tiny arguments themselves).
double RoundedToDouble(const Wide& w)
{
    if (w.mantissa == 0) {
        return w.negative ? -0.0 : 0.0;
    }
    auto top = static_cast<std::uint64_t>(w.mantissa >> 64);
    if (static_cast<std::uint64_t>(w.mantissa) != 0) {
        top |= 1;  // far below the 53rd bit: it only breaks ties
    }
    // Converting 64 bits to double rounds to nearest-even; scaling is exact.
    const double magnitude = Scaled(static_cast<double>(top), w.exponent - 63);
    return w.negative ? -magnitude : magnitude;
}

// Below this the sine and the arcsine of x round to x itself.
constexpr double kSmallArgument = 0x1p-27;
// The reduction holds a whole part of up to 54 bits.
constexpr double kLargestArgument = 0x1p53;

}  // namespace

Extended SoftAcos(double x)
{
    if (x == 1) {
        return {};
    }
    if (x == -1) {
        return ToExtended(kPi);
    }
    // From the double's arccosine, Newton's steps on cos θ = x; each doubles
    // the correct bits, the correction itself needs few.
    const Wide target = FromDouble(x);
    Wide theta = FromDouble(std::acos(x));
    for (int step = 0; step < 3; ++step) {
        const CosSinWide cs = CosSinOf(theta);
        Wide difference = Add(cs.cos, {!target.negative, target.exponent, target.mantissa});
        const double correction = ToDouble(difference) / ToDouble(cs.sin);
        theta = Add(theta, FromDouble(correction));
    }
    return ToExtended(theta);
}

namespace {

// The plan evaluates the crank's sines and the ports' arcsines some thousand
// times a figure: below this argument they are found in double-double, at a
// fraction of the wide format's cost, as accurately (the reduction's error,
// k·2^-160 for k < 41, stays far below the nearest any double of the range
// comes to a multiple of π/2, about 2^-60).
constexpr double kQuickArgument = 64.0;

struct CosSinDd {
    dd::Number cos;
    dd::Number sin;
};

// cos and sin of j/64 for j = 0 … 51 (past π/4), from the wide format's
// 127 bits to double-double.
const std::array<CosSinDd, 52>& TableDd()
{
    static const std::array<CosSinDd, 52> table = [] {
        auto split = [](const Wide& w) {
            const double hi = RoundedToDouble(w);
            return dd::Number{hi, RoundedToDouble(Add(w, Negated(FromDouble(hi))))};
        };
        std::array<CosSinDd, 52> t{};
        for (std::size_t j = 0; j < t.size(); ++j) {
            const CosSinWide cs = CosSinOf(FromDouble(static_cast<double>(j) / 64));
            t[j] = {split(cs.cos), split(cs.sin)};
        }
        return t;
    }();
    return table;
}

// cos r and sin r for |r| ≤ π/4 (a hair beyond is as good) to about 2^-66
// relative: r = a + b with a = j/64 from the table and |b| ≤ 1/128, whose
// sine and cosine differ from b and 1 by less than 2^-15, so the series'
// tails need only doubles; the angle sum in double-double.
CosSinDd AroundDd(dd::Number r)
{
    const double j = std::nearbyint(r.hi * 64);
    const dd::Number b{r.hi - j / 64, r.lo};  // exact: r.hi and j/64 are close
    const double b2 = b.hi * b.hi;
    // sin b − b and cos b − 1, to b⁷ and b⁶: the next terms fall below 2^-70.
    const double sinRest = b.hi * b2 * (-1.0 / 6 + b2 * (1.0 / 120 - b2 * (1.0 / 5040)));
    const double cosRest = b2 * (-0.5 + b2 * (1.0 / 24 - b2 * (1.0 / 720)));
    const dd::Number sinB = dd::Add(b, sinRest);
    const CosSinDd& entry = TableDd()[static_cast<std::size_t>(std::fabs(j))];
    const dd::Number cosA = entry.cos;
    const dd::Number sinA = j < 0 ? dd::Negated(entry.sin) : entry.sin;
    // cos(a + b) = cos a·cos b − sin a·sin b, sin(a + b) = sin a·cos b + cos a·sin b.
    return {dd::Add(dd::Add(cosA, cosA.hi * cosRest), dd::Negated(dd::Multiply(sinA, sinB))),
            dd::Add(dd::Add(sinA, sinA.hi * cosRest), dd::Multiply(cosA, sinB))};
}

// cos x and sin x for |x| < kQuickArgument. x − k·π/2 with π/2 in four
// parts (fdlibm's): the first three hold 33 bits each, so their multiples
// by k are exact, and x − k·P1 is exact as the two are close.
CosSinDd CosSinQuick(double x)
{
    constexpr double kP1 = 0x1.921fb544p+0;
    constexpr double kP2 = 0x1.0b4611a6p-34;
    constexpr double kP3 = 0x1.3198a2ep-69;
    constexpr double kP3Tail = 0x1.b839a252049c1p-104;
    constexpr double kTwoOverPiRounded = 0x1.45f306dc9c883p-1;
    const double k = std::nearbyint(x * kTwoOverPiRounded);
    dd::Number r = dd::TwoSum(x - k * kP1, -(k * kP2));
    r = dd::Add(r, -(k * kP3));
    r = dd::Add(r, -(k * kP3Tail));
    const CosSinDd near = AroundDd(r);
    switch (static_cast<int>(k) & 3) {
    case 0: return near;
    case 1: return {dd::Negated(near.sin), near.cos};
    case 2: return {dd::Negated(near.cos), dd::Negated(near.sin)};
    default: return {near.sin, dd::Negated(near.cos)};
    }
}

}  // namespace

namespace portable {

double Sin(double x)
{
    if (!(std::fabs(x) < kLargestArgument)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (std::fabs(x) < kSmallArgument) {
        return x;
    }
    if (std::fabs(x) < kQuickArgument) {
        return CosSinQuick(x).sin.hi;
    }
    return RoundedToDouble(CosSinOf(FromDouble(x), true).sin);
}

HalfAngleSines SinesOfHalfAndWhole(double x)
{
    if (std::fabs(x) < kSmallArgument || !(std::fabs(x) < kLargestArgument)) {
        return {Sin(x / 2), Sin(x)};
    }
    if (std::fabs(x) < kQuickArgument) {
        const CosSinDd cs = CosSinQuick(x / 2);  // x / 2 is exact
        const dd::Number product = dd::Multiply(cs.sin, cs.cos);
        return {cs.sin.hi, 2 * product.hi};  // sin x = 2·sin(x/2)·cos(x/2)
    }
    Wide half = FromDouble(x);
    --half.exponent;  // exact
    const CosSinWide cs = CosSinOf(half, true);
    Wide whole = Multiply(cs.sin, cs.cos);
    ++whole.exponent;  // sin x = 2·sin(x/2)·cos(x/2)
    return {RoundedToDouble(cs.sin), RoundedToDouble(whole)};
}

namespace {

// √(1 − x²) for |x| ≤ 1, to about 100 bits: (1 − x) and (1 + x) are exact
// as double-double numbers, their product nearly so, and one Newton step
// corrects the double's square root.
dd::Number CoSide(double x)
{
    const dd::Number w = dd::Multiply(dd::TwoSum(1.0, -x), dd::TwoSum(1.0, x));
    const double estimate = std::sqrt(w.hi);
    if (estimate == 0) {
        return {};
    }
    const dd::Number square = dd::TwoProduct(estimate, estimate);
    const double residue = ((w.hi - square.hi) - square.lo) + w.lo;
    return dd::QuickTwoSum(estimate, residue / (2 * estimate));
}

// atan2(y, x) for y ≥ 0, |x| ≤ 1 on the unit circle: one Newton step on
// y·cos θ − x·sin θ = 0 from the double's atan2, whose slope x·cos θ + y·sin θ
// is 1, so the step is as good everywhere, near 0, π/2 and π alike. The
// step makes the result independent of the C library's last bit.
double AngleOnUnitCircle(dd::Number y, dd::Number x)
{
    const double theta = std::atan2(y.hi, x.hi);
    const CosSinDd cs = CosSinQuick(theta);
    const dd::Number f = dd::Add(dd::Multiply(y, cs.cos), dd::Negated(dd::Multiply(x, cs.sin)));
    return dd::Add(f, theta).hi;
}

}  // namespace

double Acos(double x)
{
    if (!(std::fabs(x) <= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 1) {
        return 0;
    }
    return AngleOnUnitCircle(CoSide(x), {x, 0.0});
}

double Asin(double x)
{
    if (!(std::fabs(x) <= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (std::fabs(x) < kSmallArgument) {
        return x;
    }
    // asin x = atan2(x, √(1 − x²)), the sign taken out so y ≥ 0 holds.
    const double angle = AngleOnUnitCircle({std::fabs(x), 0.0}, CoSide(x));
    return std::signbit(x) ? -angle : angle;
}

}  // namespace portable

}  // namespace portcalc::calc

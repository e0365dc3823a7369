// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended type against the x87 unit itself, bit for bit and
// flag for flag, on generated operands: random bit patterns, values near
// rounding ties, denormals and pseudo-denormals, unnormals, the largest and
// smallest values, infinities, NaNs and signed zeros. The counts are printed.
// PORTCALC_EXTENDED_CASES sets how many random operands (a long run).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "soft_extended.h"

namespace {

using portcalc::calc::Extended;
using portcalc::calc::ExtendedStatus;

static_assert(sizeof(long double) >= 10);

long double ToHardware(Extended x)
{
    long double v = 0;
    std::memcpy(&v, &x.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &x.signExponent, 2);
    return v;
}

Extended FromHardware(long double v)
{
    Extended x;
    std::memcpy(&x.significand, &v, 8);
    std::memcpy(&x.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return x;
}

void ClearX87() { asm volatile("fnclex"); }

std::uint8_t X87Flags()
{
    std::uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status));
    return static_cast<std::uint8_t>(status & 0x3F);
}

// The hardware's answer with its flags; the asm keeps the compiler from
// folding or moving the operation.
struct Answer {
    Extended value;
    std::uint8_t flags;
};

enum class Op { Add, Sub, Mul, Div, Sqrt };

Answer Hardware(Op op, Extended x, Extended y)
{
    long double a = ToHardware(x);
    long double b = ToHardware(y);
    asm volatile("" : "+m"(a), "+m"(b));
    ClearX87();
    long double r = 0;
    switch (op) {
    case Op::Add: asm volatile("faddp" : "=t"(r) : "0"(a), "u"(b) : "st(1)"); break;
    case Op::Sub: asm volatile("fsubrp" : "=t"(r) : "0"(b), "u"(a) : "st(1)"); break;
    case Op::Mul: asm volatile("fmulp" : "=t"(r) : "0"(a), "u"(b) : "st(1)"); break;
    case Op::Div: asm volatile("fdivrp" : "=t"(r) : "0"(b), "u"(a) : "st(1)"); break;
    case Op::Sqrt: asm volatile("fsqrt" : "=t"(r) : "0"(a)); break;
    }
    const std::uint8_t flags = X87Flags();
    return {FromHardware(r), flags};
}

Answer Software(Op op, Extended x, Extended y)
{
    ExtendedStatus status;
    Extended r;
    switch (op) {
    case Op::Add: r = portcalc::calc::Add(x, y, status); break;
    case Op::Sub: r = portcalc::calc::Sub(x, y, status); break;
    case Op::Mul: r = portcalc::calc::Mul(x, y, status); break;
    case Op::Div: r = portcalc::calc::Div(x, y, status); break;
    case Op::Sqrt: r = portcalc::calc::Sqrt(x, status); break;
    }
    return {r, status.flags};
}

std::string Show(Extended x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent, static_cast<unsigned long long>(x.significand));
    return text;
}

// Operands worth trying: every class of the format, and random ones.
std::vector<Extended> Specials()
{
    const std::uint64_t top = 0x8000'0000'0000'0000;
    std::vector<Extended> v = {
        {0, 0}, {0, 0x8000},                                   // ±0
        {top, 0x7FFF}, {top, 0xFFFF},                          // ±∞
        {0xC000'0000'0000'0000, 0x7FFF}, {0xC000'0000'0000'0001, 0xFFFF},  // quiet NaNs
        {0xA000'0000'0000'0000, 0x7FFF}, {0x8000'0000'0000'0001, 0xFFFF},  // signalling NaNs
        {0x4000'0000'0000'0000, 0x7FFF},                       // pseudo-NaN
        {1, 0}, {0x7FFF'FFFF'FFFF'FFFF, 0x8000},               // denormals
        {top, 0}, {top | 5, 0x8000},                           // pseudo-denormals
        {0x4000'0000'0000'0000, 0x3FFF},                       // unnormal
        {top, 1}, {~0ULL, 0x7FFE}, {~0ULL, 0xFFFE},            // smallest normal, largest
        {top, 0x3FFF}, {top | 1, 0x3FFF}, {~0ULL, 0x3FFE}, {top, 0xBFFF},  // near 1
        {top, 0x3FFF + 64}, {top | 1, 0x3FFF - 64},            // far apart
    };
    return v;
}

Extended RandomExtended(std::mt19937_64& random)
{
    Extended x{random(), static_cast<std::uint16_t>(random())};
    switch (random() % 8) {
    case 0: break;                                            // any bits at all
    case 1: x.signExponent = static_cast<std::uint16_t>((x.signExponent & 0x8000) | (random() % 80)); break;  // tiny
    case 2: x.signExponent = static_cast<std::uint16_t>((x.signExponent & 0x8000) | (0x7FFE - random() % 80)); break;
    default:                                                  // normal, near 1
        x.significand |= 0x8000'0000'0000'0000;
        x.signExponent = static_cast<std::uint16_t>((x.signExponent & 0x8000) | (0x3FFF - 40 + random() % 80));
        break;
    }
    return x;
}

// Pairs whose exact result lies on or next to a rounding tie: a product of
// two 32-bit significands shifted, sums that differ in the 65th bit.
std::pair<Extended, Extended> NearTie(std::mt19937_64& random)
{
    const std::uint64_t a = 0x8000'0000'0000'0000 | (random() & 0xFFFF'FFFF'0000'0000);
    const std::uint64_t b = 0x8000'0000'0000'0000 | ((random() & 0xFFFF'FFFF) << 31);
    const auto e = static_cast<std::uint16_t>(0x3FFF + random() % 3);
    switch (random() % 3) {
    case 0: return {{a, e}, {b, 0x3FFF}};
    case 1: return {{a | 1, e}, {0x8000'0000'0000'0000 | (random() & 3), static_cast<std::uint16_t>(e - 64)}};
    default: return {{a, e}, {b | 1, static_cast<std::uint16_t>(e - 1)}};
    }
}

std::size_t RandomCases()
{
    const char* asked = std::getenv("PORTCALC_EXTENDED_CASES");
    return asked != nullptr ? std::strtoull(asked, nullptr, 10) : 200000;
}

class SoftExtended : public ::testing::TestWithParam<Op> {};

TEST_P(SoftExtended, EqualsTheHardwareBitForBitAndFlagForFlag)
{
    const Op op = GetParam();
    std::mt19937_64 random(20261216 + static_cast<unsigned>(op));
    std::vector<std::pair<Extended, Extended>> cases;
    const std::vector<Extended> specials = Specials();
    for (const Extended& x : specials) {
        for (const Extended& y : specials) {
            cases.emplace_back(x, y);
        }
    }
    const std::size_t randomCases = RandomCases();
    for (std::size_t i = 0; i < randomCases; ++i) {
        cases.emplace_back(RandomExtended(random), RandomExtended(random));
        cases.push_back(NearTie(random));
    }
    std::size_t wrong = 0;
    for (const auto& [x, y] : cases) {
        const Answer hard = Hardware(op, x, y);
        const Answer soft = Software(op, x, y);
        if (hard.value != soft.value || hard.flags != soft.flags) {
            if (++wrong <= 10) {
                ADD_FAILURE() << Show(x) << " , " << Show(y) << ": hardware " << Show(hard.value) << " flags "
                              << int(hard.flags) << ", software " << Show(soft.value) << " flags " << int(soft.flags);
            }
        }
    }
    std::printf("%zu operand pairs compared, %zu differ\n", cases.size(), wrong);
    EXPECT_EQ(wrong, 0U);
}

std::string OpName(const ::testing::TestParamInfo<Op>& info)
{
    const char* const names[] = {"Add", "Sub", "Mul", "Div", "Sqrt"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtended, ::testing::Values(Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Sqrt),
                         OpName);

TEST(SoftExtendedConversions, DoubleBothWaysAsTheHardware)
{
    std::mt19937_64 random(7);
    std::size_t compared = 0;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < RandomCases(); ++i) {
        // From double: any bits.
        const double d = std::bit_cast<double>(random());
        volatile double in = d;
        ClearX87();
        long double loaded = in;
        asm volatile("" : "+m"(loaded));
        const std::uint8_t loadFlags = X87Flags();
        ExtendedStatus status;
        const Extended soft = portcalc::calc::FromDouble(d, status);
        wrong += soft != FromHardware(loaded) || status.flags != loadFlags;
        // To double: any extended, and ones near the double's own limits
        // (its subnormals, its smallest normal, its largest value).
        Extended x = RandomExtended(random);
        if (random() % 16 == 0) {
            // Just below the smallest normal double and the largest: they
            // round up across the boundary (tiny or not, finite or not).
            const std::uint64_t nearlyOne[] = {~0ULL, ~0ULL << 10, (~0ULL << 11) | 0x400, (~0ULL << 11) | 0x3FF};
            x = {nearlyOne[random() % 4], static_cast<std::uint16_t>((random() % 2 ? 0x8000 : 0) |
                                                                     (random() % 2 ? 16383 - 1023 : 16383 + 1023))};
        } else if (random() % 2 == 0) {
            const int limits[] = {16383 - 1022, 16383 - 1074, 16383 + 1023};
            x.significand |= 0x8000'0000'0000'0000;
            if (random() % 4 == 0) {
                x.significand |= 0x0000'0000'0000'07FFULL >> (random() % 3);  // at or near a tie
            }
            x.signExponent = static_cast<std::uint16_t>((x.signExponent & 0x8000) |
                                                        (limits[random() % 3] - 2 + static_cast<int>(random() % 4)));
        }
        long double v = ToHardware(x);
        asm volatile("" : "+m"(v));
        ClearX87();
        volatile double stored = static_cast<double>(v);
        const std::uint8_t storeFlags = X87Flags();
        ExtendedStatus narrowing;
        const double narrowed = portcalc::calc::ToDouble(x, narrowing);
        const double hardware = stored;
        if (std::bit_cast<std::uint64_t>(narrowed) != std::bit_cast<std::uint64_t>(hardware) ||
            narrowing.flags != storeFlags) {
            if (++wrong <= 10) {
                ADD_FAILURE() << Show(x) << ": hardware " << std::bit_cast<std::uint64_t>(hardware) << " flags "
                              << int(storeFlags) << ", software " << std::bit_cast<std::uint64_t>(narrowed) << " flags "
                              << int(narrowing.flags);
            }
        }
        compared += 2;
    }
    std::printf("%zu conversions compared, %zu differ\n", compared, wrong);
    EXPECT_EQ(wrong, 0U);
}

}  // namespace

namespace {

// Comparisons as FUCOMI and FCOMI set ZF, PF and CF, and integers as FISTP
// stores them, on every class pair and random operands.
TEST(SoftExtendedComparisons, AsTheHardwareComparesAndStoresIntegers)
{
    std::mt19937_64 random(19);
    std::vector<std::pair<Extended, Extended>> cases;
    for (const Extended& a : Specials()) {
        for (const Extended& b : Specials()) {
            cases.emplace_back(a, b);
        }
    }
    for (std::size_t i = 0; i < RandomCases(); ++i) {
        Extended a = RandomExtended(random);
        Extended b = i % 4 == 0 ? a : RandomExtended(random);
        if (i % 8 == 1) {
            b.significand ^= 1;  // one unit apart
        }
        if (i % 16 == 2) {  // integers and halves, near the ends of the range
            a.signExponent = static_cast<std::uint16_t>((a.signExponent & 0x8000) | (0x3FFF + random() % 66));
            a.significand |= 0x8000'0000'0000'0000;
        }
        cases.emplace_back(a, b);
    }
    std::size_t wrong = 0;
    for (const auto& [x, y] : cases) {
        for (const bool signaling : {false, true}) {
            long double a = ToHardware(x);
            long double b = ToHardware(y);
            asm volatile("" : "+m"(a), "+m"(b));
            ClearX87();
            std::uint8_t zf = 0, pf = 0, cf = 0;
            if (signaling) {
                asm volatile("fcomi %%st(1), %%st\n\tsetz %0\n\tsetp %1\n\tsetc %2"
                             : "=q"(zf), "=q"(pf), "=q"(cf) : "t"(a), "u"(b) : "cc");
            } else {
                asm volatile("fucomi %%st(1), %%st\n\tsetz %0\n\tsetp %1\n\tsetc %2"
                             : "=q"(zf), "=q"(pf), "=q"(cf) : "t"(a), "u"(b) : "cc");
            }
            const std::uint8_t flags = X87Flags();
            using portcalc::calc::Ordering;
            const Ordering hardware = pf ? Ordering::Unordered
                                      : zf ? Ordering::Equal
                                      : cf ? Ordering::Less
                                           : Ordering::Greater;
            ExtendedStatus status;
            const Ordering soft = portcalc::calc::Compare(x, y, status, signaling);
            if (soft != hardware || status.flags != flags) {
                if (++wrong <= 10) {
                    ADD_FAILURE() << Show(x) << " vs " << Show(y) << (signaling ? " fcomi" : " fucomi")
                                  << ": hardware " << int(hardware) << " flags " << int(flags) << ", software "
                                  << int(soft) << " flags " << int(status.flags);
                }
            }
        }
        long double v = ToHardware(x);
        asm volatile("" : "+m"(v));
        ClearX87();
        std::int64_t stored = 0;
        asm volatile("fistpll %0" : "=m"(stored) : "t"(v) : "st");
        const std::uint8_t flags = X87Flags();
        ExtendedStatus status;
        const std::int64_t soft = portcalc::calc::ToInt(x, status);
        if (soft != stored || status.flags != flags) {
            if (++wrong <= 10) {
                ADD_FAILURE() << Show(x) << " to integer: hardware " << stored << " flags " << int(flags)
                              << ", software " << soft << " flags " << int(status.flags);
            }
        }
    }
    std::printf("%zu pairs compared both ways and %zu values stored as integers, %zu differ\n", cases.size(),
                cases.size(), wrong);
    EXPECT_EQ(wrong, 0U);
}

TEST(SoftExtendedConversions, IntegersAsTheHardwareLoadsThem)
{
    std::mt19937_64 random(11);
    std::vector<std::int64_t> values = {0, 1, -1, INT64_MAX, INT64_MIN, 180, -360};
    for (int i = 0; i < 10000; ++i) {
        values.push_back(static_cast<std::int64_t>(random() >> (random() % 64)) * (random() % 2 ? 1 : -1));
    }
    for (const std::int64_t v : values) {
        volatile std::int64_t in = v;
        long double loaded = static_cast<long double>(in);
        asm volatile("" : "+m"(loaded));
        EXPECT_EQ(portcalc::calc::FromInt(v), FromHardware(loaded)) << v;
    }
}

}  // namespace

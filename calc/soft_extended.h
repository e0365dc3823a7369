// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "extended.h"

// The 80-bit extended format in software: sign, 15-bit biased exponent and a
// 64-bit significand with its integer bit explicit, exactly as the x87 unit
// stores it. Every operation rounds to nearest-even on the 64-bit
// significand (the precision the calculator sets) and records the faults it
// meets in flags of its own, at the same bits as the x87 status word, so a
// processor without that unit gives the same digits and the same faults.

namespace portcalc::calc {

Extended Add(Extended a, Extended b, ExtendedStatus& status);
Extended Sub(Extended a, Extended b, ExtendedStatus& status);
Extended Mul(Extended a, Extended b, ExtendedStatus& status);
Extended Div(Extended a, Extended b, ExtendedStatus& status);
Extended Sqrt(Extended a, ExtendedStatus& status);

// How two values compare; unordered when either is a NaN or an encoding the
// unit does not support.
enum class Ordering : std::uint8_t { Less, Equal, Greater, Unordered };
// As FUCOMI (quiet: only a signalling NaN or an unsupported encoding is an
// invalid operation) or FCOMI (signalling: any NaN is), which is what a
// compiler uses for == and for <, > respectively. Zeros of both signs are
// equal; a denormal operand is flagged.
Ordering Compare(Extended a, Extended b, ExtendedStatus& status, bool signaling);

// Rounded to nearest-even as FISTP to a 64-bit integer does; a NaN, an
// infinity or a value beyond the range is invalid and gives the "integer
// indefinite", −2^63.
std::int64_t ToInt(Extended value, ExtendedStatus& status);

// Exact, as loading a double onto the x87 stack is (a signalling NaN is made
// quiet, and a subnormal is a denormal operand).
Extended FromDouble(double value, ExtendedStatus& status);
// Rounded to nearest-even as storing to a double rounds; beyond the double
// range it is infinite with overflow.
double ToDouble(Extended value, ExtendedStatus& status);
Extended FromInt(std::int64_t value);

// value = (high·2^64 + low) × 2^(exponent − 127), high's top bit set:
// a wider result (the functions') rounded to the format, flags ignored.
Extended FromWide(bool negative, int exponent, std::uint64_t high, std::uint64_t low);
// The value's parts the same way; false for zero, infinities and NaNs.
bool ToWide(Extended value, bool& negative, int& exponent, std::uint64_t& high, std::uint64_t& low);

}  // namespace portcalc::calc

// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A value of the 80-bit extended format as the x87 unit stores it, and the
// faults its operations record: what the software arithmetic, its encoding
// and the text conversions all speak.

namespace portcalc::calc {

// The x87 status word's exception bits.
enum ExtendedFlag : std::uint8_t {
    kExtendedInvalid = 0x01,
    kExtendedDenormalOperand = 0x02,
    kExtendedZeroDivide = 0x04,
    kExtendedOverflow = 0x08,
    kExtendedUnderflow = 0x10,
    kExtendedInexact = 0x20,
};

struct Extended {
    std::uint64_t significand = 0;   // bit 63 is the integer bit
    std::uint16_t signExponent = 0;  // bit 15 the sign, bits 0-14 the biased exponent

    bool operator==(const Extended&) const = default;  // the same bits
};

// The sticky flags the operations raise; cleared only on request.
struct ExtendedStatus {
    std::uint8_t flags = 0;
};

}  // namespace portcalc::calc

// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "faults.h"
#include "soft_extended.h"

// The arithmetic the calculation runs on: the extended format in software,
// with sticky flags per thread as the x87 unit keeps them per thread. The
// same bits and the same faults on every processor, with or without flags
// of its own.

namespace portcalc::calc {

ExtendedStatus& SoftStatus();  // this thread's sticky flags

class SoftReal {
public:
    SoftReal() = default;
    explicit SoftReal(Extended bits) : bits_(bits) {}
    // As loading a double onto the x87 stack: exact.
    SoftReal(double value) : bits_(FromDouble(value, SoftStatus())) {}  // NOLINT: widening, as long double's

    Extended Bits() const { return bits_; }

    friend SoftReal operator+(SoftReal a, SoftReal b) { return SoftReal(Add(a.bits_, b.bits_, SoftStatus())); }
    friend SoftReal operator-(SoftReal a, SoftReal b) { return SoftReal(Sub(a.bits_, b.bits_, SoftStatus())); }
    friend SoftReal operator*(SoftReal a, SoftReal b) { return SoftReal(Mul(a.bits_, b.bits_, SoftStatus())); }
    friend SoftReal operator/(SoftReal a, SoftReal b) { return SoftReal(Div(a.bits_, b.bits_, SoftStatus())); }

private:
    Extended bits_;
};

// The calculation's number type and its fault checks; the x87 unit offers
// the same set for the tests that hold this one against the hardware.
struct SoftArithmetic {
    using Real = SoftReal;

    static void ClearStatus() { SoftStatus().flags = 0; }
    // Software operations run in program order; nothing to pin.
    template <typename T>
    static T Pinned(T v)
    {
        return v;
    }
    template <typename T>
    static T CheckedStep(T v)
    {
        const std::uint32_t flags = SoftStatus().flags & kFaultFlags;
        if (flags != 0) [[unlikely]] {
            ClearStatus();
            RaiseFault(flags);
        }
        return v;
    }
    static double Narrow(Real v) { return ToDouble(v.Bits(), SoftStatus()); }
    static Real FromExtended(Extended bits) { return Real(bits); }
    static Real SquareRoot(Real v) { return Real(Sqrt(v.Bits(), SoftStatus())); }
};

}  // namespace portcalc::calc

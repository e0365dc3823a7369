// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faults.h"

#include "errors.h"

namespace portcalc::calc {

void RaiseFault(std::uint32_t flags)
{
    if ((flags & kInvalidFlag) != 0) {
        throw EInvalidOp();
    }
    if ((flags & kZeroDivideFlag) != 0) {
        throw EZeroDivide();
    }
    throw EOverflow();
}

}  // namespace portcalc::calc

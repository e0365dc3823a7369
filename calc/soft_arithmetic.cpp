// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soft_arithmetic.h"

namespace portcalc::calc {

ExtendedStatus& SoftStatus()
{
    thread_local ExtendedStatus status;
    return status;
}

}  // namespace portcalc::calc

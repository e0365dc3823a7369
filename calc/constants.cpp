// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants.h"

namespace portcalc::calc {
namespace {

Extended Reciprocal(double d)
{
    ExtendedStatus ignored;
    return Div(FromInt(1), FromDouble(d, ignored), ignored);
}

}  // namespace

const ExtendedConstants& Constants()
{
    static const ExtendedConstants constants{Reciprocal(180.0), Reciprocal(3.141592654), Reciprocal(0.3937)};
    return constants;
}

}  // namespace portcalc::calc

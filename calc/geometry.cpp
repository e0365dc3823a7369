// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"

#include "geometry_steps.h"
#include "soft_arithmetic.h"

namespace portcalc::calc {

// Both conversions only pick the software arithmetic for the shared step templates; the formulas,
// the points of narrowing and the fault checks all live in those templates.
double GradZuKanal(double stroke, double conrod, double timing, double squish)
{
    return GradZuKanalIn<SoftArithmetic>(stroke, conrod, timing, squish);
}

double KanalZuGrad(double stroke, double conrod, double edge, double squish)
{
    return KanalZuGradIn<SoftArithmetic>(stroke, conrod, edge, squish);
}

}  // namespace portcalc::calc

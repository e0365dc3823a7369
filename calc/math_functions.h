// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// cos, sin, sqrt, acos and the square, each taking a double and returning an
// extended result, with the domain rules of the math error report.

namespace portcalc::calc {

struct CosSin {
    long double cos;
    long double sin;
};

long double Cos(double x);
long double Sin(double x);
// Both of one angle with one argument reduction; the same values, bit for
// bit, and the same reports (cos first) as Cos and Sin called in turn.
CosSin CosAndSin(double x);
long double Sqrt(double x);
long double Acos(double x);
long double Pow2(double x);  // pow(x, 2)

}  // namespace portcalc::calc

// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"

#include "fpu_faults.h"
#include "math_functions.h"

// The digits shown depend on which intermediates are extended and where they
// are narrowed to double; each step below is one such unit and closes with a
// fault check, so a fault stops the computation before anything later runs.

namespace portcalc::calc {

double GradZuKanal(double stroke, double conrod, double timing, double squish)
{
    ClearStatus();
    const long double H = Pinned(stroke);
    const long double L = Pinned(conrod);
    const long double T = Pinned(timing);
    const long double S = Pinned(squish);

    const long double r = H * 0.5L;
    const double angle = NarrowChecked(((180.0L - T * 0.5L) * kPi) * k1Over180);
    const CosSin cs = CosAndSin(angle);
    const long double c = CheckedStep(cs.cos);
    const long double X = CheckedStep((L - c * r) + r);
    const long double s = CheckedStep(cs.sin);
    const double y = NarrowChecked(s * r);
    const long double Y = CheckedStep(Pow2(y));
    const double q = NarrowChecked(L * L - Y);
    const long double R = CheckedStep(Sqrt(q));
    return NarrowChecked((X - R) + S);
}

double KanalZuGrad(double stroke, double conrod, double edge, double squish)
{
    ClearStatus();
    const long double H = Pinned(stroke);
    const long double L = Pinned(conrod);
    const long double P = Pinned(edge);
    const long double S = Pinned(squish);

    const double d = NarrowChecked(P - S);
    const long double r = H * 0.5L;
    const long double x = CheckedStep((r + L) - d);
    const long double A = CheckedStep(Pow2(NarrowChecked(x)));
    const long double B = CheckedStep(Pow2(static_cast<double>(r)) + A);
    const long double M = CheckedStep(Pow2(conrod));
    const long double numerator = CheckedStep(B - M);
    const long double denominator = CheckedStep(x * H);
    const double q = NarrowChecked(numerator / denominator);
    const long double phi = CheckedStep(Acos(q));
    return NarrowChecked((1.0L - phi * k1OverPi10) * 360.0L);
}

}  // namespace portcalc::calc

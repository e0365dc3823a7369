// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "constants.h"
#include "math_functions.h"

// The two conversions over an arithmetic A: the software extended type in
// the program, the x87 unit beside it in the tests.
//
// The digits shown depend on which intermediates are extended and where they
// are narrowed to double; each step below is one such unit and closes with a
// fault check, so a fault stops the computation before anything later runs.

namespace portcalc::calc {

template <typename A>
double NarrowChecked(typename A::Real v)
{
    return A::CheckedStep(A::Narrow(v));
}

// An entered value narrowed to double on its own, faulting with EOverflow
// when it is beyond the double range.
template <typename A>
double NarrowEntered(Extended entered)
{
    A::ClearStatus();
    return NarrowChecked<A>(A::Pinned(A::FromExtended(entered)));
}

template <typename A>
double GradZuKanalIn(double stroke, double conrod, double timing, double squish)
{
    using Real = typename A::Real;
    A::ClearStatus();
    const Real H = A::Pinned(Real(stroke));
    const Real L = A::Pinned(Real(conrod));
    const Real T = A::Pinned(Real(timing));
    const Real S = A::Pinned(Real(squish));
    const Real half = 0.5;
    const Real oneOver180 = A::FromExtended(Constants().oneOver180);

    const Real r = H * half;
    const double angle = NarrowChecked<A>(((Real(180.0) - T * half) * Real(kPi)) * oneOver180);
    const CosSinOf<A> cs = CosAndSin<A>(angle);
    const Real c = A::CheckedStep(cs.cos);
    const Real X = A::CheckedStep((L - c * r) + r);
    const Real s = A::CheckedStep(cs.sin);
    const double y = NarrowChecked<A>(s * r);
    const Real Y = A::CheckedStep(Pow2<A>(y));
    const double q = NarrowChecked<A>(L * L - Y);
    const Real R = A::CheckedStep(Sqrt<A>(q));
    return NarrowChecked<A>((X - R) + S);
}

template <typename A>
double KanalZuGradIn(double stroke, double conrod, double edge, double squish)
{
    using Real = typename A::Real;
    A::ClearStatus();
    const Real H = A::Pinned(Real(stroke));
    const Real L = A::Pinned(Real(conrod));
    const Real P = A::Pinned(Real(edge));
    const Real S = A::Pinned(Real(squish));
    const Real oneOverPi10 = A::FromExtended(Constants().oneOverPi10);

    const double d = NarrowChecked<A>(P - S);
    const Real r = H * Real(0.5);
    const Real x = A::CheckedStep((r + L) - Real(d));
    const Real Ax = A::CheckedStep(Pow2<A>(NarrowChecked<A>(x)));
    const Real B = A::CheckedStep(Pow2<A>(A::Narrow(r)) + Ax);
    const Real M = A::CheckedStep(Pow2<A>(conrod));
    const Real numerator = A::CheckedStep(B - M);
    const Real denominator = A::CheckedStep(x * H);
    const double q = NarrowChecked<A>(numerator / denominator);
    const Real phi = A::CheckedStep(Acos<A>(q));
    return NarrowChecked<A>((Real(1.0) - phi * oneOverPi10) * Real(360.0));
}

}  // namespace portcalc::calc

#include "geometry.h"

#include "fpu_faults.h"
#include "math_functions.h"

// The digits shown depend on which intermediates are extended and where they
// are narrowed to double; each step below is one such unit and closes with a
// fault check, so a fault stops the computation before anything later runs.

namespace portcalc {

using namespace geometry_constants;
using fpu::CheckedStep;
using fpu::NarrowChecked;
using fpu::Pinned;

double GradZuKanal(double stroke, double conrod, double timing, double squish)
{
    fpu::ClearStatus();
    const long double H = Pinned(stroke);
    const long double L = Pinned(conrod);
    const long double T = Pinned(timing);
    const long double S = Pinned(squish);

    const long double r = H * 0.5L;
    const double angle = NarrowChecked(((180.0L - T * 0.5L) * kPi) * k1Over180);
    const long double c = CheckedStep(math::Cos(angle));
    const long double X = CheckedStep((L - c * r) + r);
    const long double s = CheckedStep(math::Sin(angle));
    const double y = NarrowChecked(s * r);
    const long double Y = CheckedStep(math::Pow2(y));
    const double q = NarrowChecked(L * L - Y);
    const long double R = CheckedStep(math::Sqrt(q));
    return NarrowChecked((X - R) + S);
}

double KanalZuGrad(double stroke, double conrod, double edge, double squish)
{
    fpu::ClearStatus();
    const long double H = Pinned(stroke);
    const long double L = Pinned(conrod);
    const long double P = Pinned(edge);
    const long double S = Pinned(squish);

    const double d = NarrowChecked(P - S);
    const long double r = H * 0.5L;
    const long double x = CheckedStep((r + L) - d);
    const long double A = CheckedStep(math::Pow2(NarrowChecked(x)));
    const long double B = CheckedStep(math::Pow2(static_cast<double>(r)) + A);
    const long double M = CheckedStep(math::Pow2(conrod));
    const long double numerator = CheckedStep(B - M);
    const long double denominator = CheckedStep(x * H);
    const double q = NarrowChecked(numerator / denominator);
    const long double phi = CheckedStep(math::Acos(q));
    return NarrowChecked((1.0L - phi * k1OverPi10) * 360.0L);
}

}  // namespace portcalc

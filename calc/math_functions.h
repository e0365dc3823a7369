#pragma once

// cos, sin, sqrt, acos and the square, each taking a double and returning an
// extended result, with the domain rules of the math error report.

namespace portcalc::math {

long double Cos(double x);
long double Sin(double x);
long double Sqrt(double x);
long double Acos(double x);
long double Pow2(double x);  // pow(x, 2)

}  // namespace portcalc::math

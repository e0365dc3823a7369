// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "soft_functions.h"

namespace portcalc::plan {
namespace {

// ∫₀ˢ √(R² − x²) dx = (s·√(R² − s²) + R²·asin(s/R)) / 2, for 0 ≤ s ≤ R.
double QuarterDiscArea(double R, double s)
{
    const double root = std::sqrt(std::max(R * R - s * s, 0.0));
    return (s * root + R * R * calc::portable::Asin(std::min(s / R, 1.0))) / 2;
}

// One window of width w from its top down to u, its top corners rounded
// with R: the area its corners leave open.
double RoundedTopArea(double w, double R, double u)
{
    if (R <= 0) {
        return w * u;
    }
    if (u >= R) {
        // Both quarter circles are open: the rectangle between and beside them.
        return (w - 2 * R) * R + std::numbers::pi / 2 * R * R + w * (u - R);
    }
    // The corners' width from s = R − u to R: the quarter disc less its part below s.
    const double s = R - u;
    return (w - 2 * R) * u + 2 * (std::numbers::pi / 4 * R * R - QuarterDiscArea(R, s));
}

// What the lower corners take from a window of width w between the start
// of their rounding (h − R₂) and the depth u.
double LowerCornerLoss(double R2, double h, double u)
{
    const double s = std::min(u, h) - (h - R2);
    if (R2 <= 0 || s <= 0) {
        return 0;
    }
    // Each corner takes R₂ − √(R₂² − x²) at x below the start of its rounding.
    return 2 * (R2 * s - QuarterDiscArea(R2, s));
}

}  // namespace

double TopCornerEnd(const PortShape& shape) { return shape.cornerRadius; }

std::optional<double> BottomCornerStart(const PortShape& shape)
{
    if (!shape.height || shape.lowerCornerRadius <= 0) {
        return std::nullopt;
    }
    return *shape.height - shape.lowerCornerRadius;
}

double OpenArea(const PortShape& shape, double depth)
{
    double u = std::max(depth, 0.0);
    if (shape.height) {
        u = std::min(u, *shape.height);
    }
    const bool bridged = shape.bridge > 0;
    const double windows = bridged ? 2 : 1;
    const double w = bridged ? (shape.width - shape.bridge) / 2 : shape.width;
    double area = RoundedTopArea(w, shape.cornerRadius, u);
    if (shape.height) {
        area -= LowerCornerLoss(shape.lowerCornerRadius, *shape.height, u);
    }
    // cos θ as sin(90° − θ): the portable sine gives the same bits on every
    // processor, and the complement is exact in degrees.
    const double square =
        shape.upsweepDeg > 0 ? calc::portable::Sin((90 - shape.upsweepDeg) * std::numbers::pi / 180) : 1.0;
    return windows * area * square;
}

}  // namespace portcalc::plan

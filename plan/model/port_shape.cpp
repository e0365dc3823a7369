// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "soft_functions.h"

namespace portcalc::plan {

double OpenArea(const PortShape& shape, double depth)
{
    double u = std::max(depth, 0.0);
    if (shape.height) {
        u = std::min(u, *shape.height);
    }
    const double w = shape.width;
    const double R = shape.cornerRadius;
    if (R <= 0) {
        return w * u;
    }
    if (u >= R) {
        // Both quarter circles are open: the rectangle between and beside them.
        return (w - 2 * R) * R + std::numbers::pi / 2 * R * R + w * (u - R);
    }
    // ∫ √(R² − s²) ds = (s·√(R² − s²) + R²·asin(s/R)) / 2, from s = R − u to R.
    const double s = R - u;
    const double root = std::sqrt(std::max(R * R - s * s, 0.0));
    return (w - 2 * R) * u + std::numbers::pi / 2 * R * R - s * root - R * R * calc::portable::Asin(s / R);
}

}  // namespace portcalc::plan

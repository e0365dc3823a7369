// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace portcalc::plan {

// The window of one port as seen from the bore: chordal width w, the
// corners at the edge that opens first rounded with radius R, those at the
// far edge with R₂ (which needs a height), a bridge of width b down the
// middle, and the port's upsweep θ.
struct PortShape {
    double width = 0;
    double cornerRadius = 0;
    // How far below the upper edge the window ends; none: below anything the
    // crown uncovers.
    std::optional<double> height;
    double lowerCornerRadius = 0;
    double bridge = 0;
    double upsweepDeg = 0;
};

// The window's effective area from its upper edge down to depth u (clamped
// to 0 ... height). A bridge splits the window into two of width
// (w − b)/2, each with all four corners rounded:
//   A(u) = n · cos θ · ∫₀ᵘ width(t) dt, n = 2 with a bridge, else 1,
// width(t) the window's own width at t: reduced by 2R − 2√(R² − (R − t)²)
// within R of the top and by 2R₂ − 2√(R₂² − (t − h + R₂)²) within R₂ of the
// bottom. The upsweep's cosine projects the window onto the plane square
// to the gas's path: that is the area the gas passes through.
double OpenArea(const PortShape& shape, double depth);

// The depths below the upper edge where the area stops being one smooth
// function of the depth: the ends of the corners above and below.
// Quadrature splits its pieces there.
double TopCornerEnd(const PortShape& shape);
std::optional<double> BottomCornerStart(const PortShape& shape);

}  // namespace portcalc::plan

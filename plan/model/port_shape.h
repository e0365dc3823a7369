// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace portcalc::plan {

// The window of one port as seen from the bore: chordal width w, top corners
// rounded with radius R (0 ≤ R ≤ w/2), the lower edge optional.
struct PortShape {
    double width = 0;
    double cornerRadius = 0;
    // How far below the upper edge the window ends; none: below anything the
    // crown uncovers.
    std::optional<double> height;
};

// The window's area from its upper edge down to depth u:
//   A(u) = ∫₀ᵘ width(t) dt, width(t) = w − 2R + 2·√(R² − (R − t)²) for t < R,
// and w below the corners; u is clamped to 0 ... height.
double OpenArea(const PortShape& shape, double depth);

}  // namespace portcalc::plan

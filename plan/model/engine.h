// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The crank train of one cylinder, in double precision with the exact pi.
// Lengths in mm, angles in degrees of crank rotation after top dead centre,
// speed in rpm.
//
// Unlike the window's conversion, which divides by the ten-digit 3.141592654
// to match tuners' old tables, the plan uses the exact constant: its
// timings and edges round-trip to 1e-9 degrees from 60 to 300 degrees.

namespace portcalc::plan {

struct Engine {
    double bore = 0;    // B
    double stroke = 0;  // H
    double rod = 0;     // L, centre to centre
    // D: from the measuring reference (normally the cylinder's top face) down
    // to the piston crown at TDC; negative when the crown stands above it.
    double deck = 0;
    double rpm = 0;  // n
    // From the crown down to the skirt's lower edge, where known: it places a
    // piston-port inlet, measured from the skirt, on the cylinder wall.
    std::optional<double> skirt = std::nullopt;
    bool operator==(const Engine&) const = default;
};

// x(θ) = r + L − r·cos θ − √(L² − r²·sin² θ), r = H/2: how far the crown is
// below its TDC position at crank angle θ.
double PistonDrop(const Engine& engine, double crankDeg);

// The crank angle in [0, 180] at which the crown has dropped this far; the
// inverse of PistonDrop on the down stroke (cosine rule in the crank triangle).
// Near TDC and BDC small changes of the drop move the angle a lot.
double CrankAngleAtDrop(const Engine& engine, double drop);

// A port symmetric about BDC that is open for `timingDeg` opens at
// 180 − T/2; its upper edge is PistonDrop there plus the deck height.
double EdgeForTiming(const Engine& engine, double timingDeg);
double TimingForEdge(const Engine& engine, double edgeMm);

// π/4·B²·H, in mm³.
double SweptVolume(const Engine& engine);

// How long one degree of crank rotation lasts at the engine's speed, in s.
double SecondsPerDegree(const Engine& engine);

}  // namespace portcalc::plan

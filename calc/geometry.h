// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Crank-slider geometry of a two-stroke port. Lengths in mm, angles in
// degrees; a squish clearance of 0 means it is not included.

namespace portcalc::calc {

// Distance of the port's upper edge below TDC for a port timing T, with
// r = H/2 and a = 180 - T/2 (the crank angle at which the port opens):
//   (L - r·cos a + r) - sqrt(L² - (r·sin a)²) + S
double GradZuKanal(double stroke, double conrod, double timing, double squish);

// Port timing for a distance P of the port's upper edge below TDC, with
// d = P - S and x = r + L - d (cosine rule in the crank triangle):
//   (1 - acos((r² + x² - L²) / (x·H)) / 3.141592654) · 360
double KanalZuGrad(double stroke, double conrod, double edge, double squish);

}  // namespace portcalc::calc

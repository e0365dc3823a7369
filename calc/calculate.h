// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculation_view.h"
#include "number_text.h"

// The calculate command: from the entry texts, the squish option and the
// window state to a result text or a warning. It runs against a view so the
// window and the command-line twin share every step, including the clearing
// of the squish field and the order of checks and conversions.
//
// Glossary of the German names the window and its tables use:
//   Hub     stroke, in mm
//   Pleul   con-rod length, centre to centre, in mm
//   Steuer  the third entry: the port timing in degrees of crank angle, or,
//           converting the other way, the distance of the port's upper edge
//           below TDC in mm
//   Squish  the squish clearance, in mm ("Quetschspalte")
//   Sprache the window's language; Richtung the direction of the conversion

namespace portcalc::calc {

// Errors (rejected texts, floating-point faults) leave as error objects; the
// view keeps whatever was done before the failing step.
void RunCalculation(CalculationView& view, WindowState state, DecimalSeparator separator);

}  // namespace portcalc::calc
